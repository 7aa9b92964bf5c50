/*
 * Runs dialogs with no controls from an in-memory template, placing them relative to their owner,
 * and closes a window's owned windows. Dialogs handle kEndFromOwner through EndWhenOwnerAsks,
 * which signals through the message result so that CloseOwnedWindows can tell them from windows
 * that need WM_CLOSE.
 */
#include "app/win32/dialog.h"

#include <algorithm>
#include <vector>

namespace fenwold::app::win32 {

namespace {

// DLGTEMPLATE with no controls: style, extended style, no items, place and
// size 0 (set when the dialog initialises), no menu, the default class, then
// the caption; WORD-aligned, and DWORD-aligned as a whole.
std::vector<WORD> Template(DWORD style, DWORD ex_style, const std::wstring& caption) {
  // The header plus two zero words for the menu and window class; position and size start zero.
  // With DLGTEMPLATE 18 bytes this is 11 words.
  std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD) + 2, 0);
  auto* head = reinterpret_cast<DLGTEMPLATE*>(words.data());
  head->style = style;
  head->dwExtendedStyle = ex_style;
  // The caption ends the template, so the style is expected to carry no DS_SETFONT, whose font
  // fields would follow.
  words.insert(words.end(), caption.begin(), caption.end());
  words.push_back(0);
  // For "About": 11 + 5 + 1 = 17 words, padded to 18.
  if (words.size() % 2 != 0) words.push_back(0);
  return words;
}

bool OwnedBy(HWND window, HWND owner) {
  // The whole owner chain is followed, so a box owned by a box owned by `owner` counts too.
  for (HWND up = GetWindow(window, GW_OWNER); up != nullptr; up = GetWindow(up, GW_OWNER)) {
    if (up == owner) return true;
  }
  return false;
}

struct Owned {
  HWND owner;
  std::vector<HWND> windows;  // topmost first
};

BOOL CALLBACK CollectOwned(HWND window, LPARAM lparam) {
  auto* owned = reinterpret_cast<Owned*>(lparam);
  if (IsWindowVisible(window) && OwnedBy(window, owned->owner)) owned->windows.push_back(window);
  // TRUE keeps the enumeration going over every top-level window of the thread.
  return TRUE;
}

}  // namespace

INT_PTR RunModal(HWND owner, DWORD style, DWORD ex_style, const std::wstring& caption,
                 DLGPROC procedure, void* param) {
  // The template lives until DialogBoxIndirectParamW returns, which is when the dialog has ended.
  const std::vector<WORD> words = Template(style, ex_style, caption);
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                 reinterpret_cast<const DLGTEMPLATE*>(words.data()), owner,
                                 procedure, reinterpret_cast<LPARAM>(param));
}

HWND CreateModeless(HWND owner, DWORD style, DWORD ex_style, const std::wstring& caption,
                    DLGPROC procedure, void* param) {
  const std::vector<WORD> words = Template(style, ex_style, caption);
  return CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                    reinterpret_cast<const DLGTEMPLATE*>(words.data()), owner,
                                    procedure, reinterpret_cast<LPARAM>(param));
}

bool EndWhenOwnerAsks(HWND dialog, UINT message) {
  if (message != kEndFromOwner) return false;
  EndDialog(dialog, kDialogEndedByOwner);
  // Sets the value SendMessageW returns to the sender, which CloseOwnedWindows compares with
  // kEndedByOwner.
  SetWindowLongPtrW(dialog, DWLP_MSGRESULT, kEndedByOwner);
  return true;
}

void CloseOwnedWindows(HWND owner) {
  Owned owned{owner, {}};
  EnumThreadWindows(GetCurrentThreadId(), CollectOwned, reinterpret_cast<LPARAM>(&owned));
  for (HWND window : owned.windows) {
    // Closing one window may already have destroyed a later one in the list, such as a box it
    // owned.
    if (!IsWindow(window)) continue;
    // A window that does not answer kEndedByOwner gets WM_CLOSE instead.
    if (SendMessageW(window, kEndFromOwner, 0, 0) != kEndedByOwner)
      SendMessageW(window, WM_CLOSE, 0, 0);
  }
}

void CentreOn(HWND window, HWND owner, SIZE size) {
  RECT around{};
  GetWindowRect(owner, &around);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& area = monitor.rcWork;
  const int area_left = area.left, area_top = area.top;
  const int area_right = area.right, area_bottom = area.bottom;
  const int width = size.cx, height = size.cy;
  int left = (around.left + around.right - width) / 2;
  int top = (around.top + around.bottom - height) / 2;
  // Clamped to the work area of the monitor nearest the owner; when the window is wider than the
  // area, the left edge wins, so an owner spanning 0..400 and a width of 600 give -100, then the
  // area's left.
  left = std::max(area_left, std::min(left, area_right - width));
  top = std::max(area_top, std::min(top, area_bottom - height));
  SetWindowPos(window, nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace fenwold::app::win32
