/*
 * Registers the standard control classes and the progress bar class with the common controls
 * library.
 */
#include "app/win32/common_controls.h"

#include <commctrl.h>

namespace fenwold::app::win32 {

void LoadCommonControls() {
  const INITCOMMONCONTROLSEX controls = {sizeof controls,
                                         ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
}

}  // namespace fenwold::app::win32
