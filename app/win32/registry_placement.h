#ifndef FENWOLD_APP_WIN32_REGISTRY_PLACEMENT_H_
#define FENWOLD_APP_WIN32_REGISTRY_PLACEMENT_H_

// A window's placement (app/shared/placement.h) in the per-user settings store
// of Windows: the registry key HKEY_CURRENT_USER\Software\Fenwold\Settings
// (the program's title, then the section), one text value (REG_SZ) a key.
//
// Reading never fails: a value that is missing, not text, or not a finite
// number gives its key's default. Writing creates the key when it is missing;
// a value that cannot be written is left as it was (the placement is a
// convenience, and closing the window must not fail on it).

#include <string>

#include "app/shared/placement.h"

namespace fenwold::app::win32 {

// L"Software\\Fenwold\\Settings", under HKEY_CURRENT_USER.
std::wstring SettingsKeyPath();

// Reads, and writes, the four values in the order left, top, width, height.
Placement ReadPlacement(const PlacementKeys& keys);
void WritePlacement(const PlacementKeys& keys, const Placement& placement);

}  // namespace fenwold::app::win32

#endif  // FENWOLD_APP_WIN32_REGISTRY_PLACEMENT_H_
