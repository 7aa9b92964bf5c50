#ifndef FENWOLD_APP_WIN32_PICK_DIALOG_H_
#define FENWOLD_APP_WIN32_PICK_DIALOG_H_

// The selection dialog `pick`: the candidate column operations in the combo
// box `sel_list` (a text field with a drop-down list, entries in the order
// given, the field empty at first), confirmed with `okbt`. Client area 4965 x
// 2910 twips; the frame `Frame1` with `Label1` in it; `sel_list` has the
// focus, then `okbt` in tab order. The dialog knows nothing of the simulator.
//
// There is no cancel: no system menu or close button, no minimize or
// maximize button, and Escape does nothing. okbt is neither the default nor
// the cancel button: Enter in the list does not press it; Enter or Space
// press it when it has the focus.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace fenwold::app::win32 {

// Control identifiers.
inline constexpr int kPickFrameId = 201;
inline constexpr int kPickLabelId = 202;
inline constexpr int kPickListId = 203;
inline constexpr int kPickOkId = 204;

// Shows the dialog modally over `owner` with `names` (UTF-8) and returns what
// OK handed back (PickedName, app/shared/pick_result.h): the entry at the
// selected position; at position -1 (no entry selected, also when the user
// has typed into the text field since) the typed text when it is an entry's
// name exactly, else the empty text. Nothing when the owner ended it (the
// program is unloading).
std::optional<std::string> ShowPick(HWND owner, const std::vector<std::string>& names);

}  // namespace fenwold::app::win32

#endif  // FENWOLD_APP_WIN32_PICK_DIALOG_H_
