#ifndef FENWOLD_APP_WIN32_DIALOG_H_
#define FENWOLD_APP_WIN32_DIALOG_H_

// The program's own dialogs: the window system's dialog manager (modal loop,
// Tab, Enter and Escape) over an empty template, with the controls made in
// code at their places in twips. A dialog's procedure finds its state through
// DWLP_USER, set from the parameter at WM_INITDIALOG.
//
// A window that owns dialogs closes them when it unloads (CloseOwnedWindows):
// each of the program's dialogs ends at kEndFromOwner, whatever else it
// refuses, and answers kEndedByOwner; any other window is sent WM_CLOSE.

#include <windows.h>

#include <string>

namespace fenwold::app::win32 {

inline constexpr UINT kEndFromOwner = WM_APP + 1;
inline constexpr LRESULT kEndedByOwner = 0x454e44;
// What a modal dialog of the program returns when its owner ended it.
inline constexpr INT_PTR kDialogEndedByOwner = 0;

// Runs a modal dialog of `style` and `ex_style` with `caption`, owned by
// `owner` (disabled meanwhile), with `procedure` and `param`; returns what the
// dialog ended with (EndDialog), or -1 when it could not be made.
INT_PTR RunModal(HWND owner, DWORD style, DWORD ex_style, const std::wstring& caption,
                 DLGPROC procedure, void* param);

// Makes the same dialog modeless; null when it could not be made.
HWND CreateModeless(HWND owner, DWORD style, DWORD ex_style, const std::wstring& caption,
                    DLGPROC procedure, void* param);

// The state a dialog procedure keeps in DWLP_USER: set at WM_INITDIALOG from
// its parameter, then read back.
template <typename T>
T* DialogState(HWND dialog, UINT message, LPARAM lparam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lparam);
  return reinterpret_cast<T*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// For a dialog procedure: ends a modal dialog at kEndFromOwner with
// kDialogEndedByOwner and answers kEndedByOwner. True when it handled
// `message`.
bool EndWhenOwnerAsks(HWND dialog, UINT message);

// Closes every visible window that `owner` owns, directly or through another,
// from the most recently shown (the topmost) to the earliest.
void CloseOwnedWindows(HWND owner);

// Places `window` (its outer rectangle `size` big) centred on `owner`'s outer
// rectangle, kept within the work area of the owner's monitor.
void CentreOn(HWND window, HWND owner, SIZE size);

}  // namespace fenwold::app::win32

#endif  // FENWOLD_APP_WIN32_DIALOG_H_
