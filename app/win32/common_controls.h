#ifndef FENWOLD_APP_WIN32_COMMON_CONTROLS_H_
#define FENWOLD_APP_WIN32_COMMON_CONTROLS_H_

// The common controls the program's windows use (the progress bar among the
// standard ones), in version 6 through the program's manifest. Once per
// process, before the first window is made.

#include <windows.h>

namespace fenwold::app::win32 {

void LoadCommonControls();

}  // namespace fenwold::app::win32

#endif  // FENWOLD_APP_WIN32_COMMON_CONTROLS_H_
