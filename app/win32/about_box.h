#ifndef FENWOLD_APP_WIN32_ABOUT_BOX_H_
#define FENWOLD_APP_WIN32_ABOUT_BOX_H_

// The About box frmAbout (app/shared/about_box.h): the maker's logo, the fixed
// texts and OK, a fixed dialog frame without minimize or maximize button and
// not in the task bar, its outer size (frame and title bar included) 4680 x
// 3990 twips, centred on its owner. OK is the default and the cancel button:
// Enter, Escape and the close box close it as OK does. The box has no state.

#include <windows.h>

namespace fenwold::app::win32 {

// Control identifiers, in the order of the shared table's labels.
inline constexpr int kAboutPictureId = 101;
inline constexpr int kAboutFirstLabelId = 110;  // lblTitl; Label1 is 111, ... Label6 116

// Shows the About box modally over `owner` (disabled until it closes) at
// `dpi`: the owner's when none is given. Returns when it has closed.
void ShowAbout(HWND owner, UINT dpi = 0);

}  // namespace fenwold::app::win32

#endif  // FENWOLD_APP_WIN32_ABOUT_BOX_H_
