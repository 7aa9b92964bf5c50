#ifndef FENWOLD_TESTS_APP_WIN32_WIN32_TEST_SUPPORT_H_
#define FENWOLD_TESTS_APP_WIN32_WIN32_TEST_SUPPORT_H_

// Helpers of the Win32 window tests: the program's settings in the tests'
// registry, a window's texts, and a hook that acts on a modal dialog or box
// once its own message loop runs.

#include <windows.h>

#include <functional>
#include <string>

#include "app/win32/registry_placement.h"
#include "app/win32/wide.h"

namespace fenwold::app::win32::testing {

// The text of value `name` in the settings key, or "(absent)".
inline std::string Stored(const wchar_t* name) {
  wchar_t text[256];
  DWORD bytes = sizeof text;
  if (RegGetValueW(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), name, RRF_RT_REG_SZ, nullptr, text,
                   &bytes) != ERROR_SUCCESS)
    return "(absent)";
  return Utf8(text);
}

inline void Store(const wchar_t* name, const wchar_t* text) {
  RegSetKeyValueW(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), name, REG_SZ, text,
                  static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
}

inline void ClearSettings() { RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKeyPath().c_str()); }

inline std::string TextOf(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return Utf8(text);
}

inline std::string ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return Utf8(name);
}

inline RECT OuterRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

inline SIZE OuterSize(HWND window) {
  const RECT r = OuterRect(window);
  return {r.right - r.left, r.bottom - r.top};
}

inline SIZE ClientSize(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return {r.right, r.bottom};
}

// The control `id` of `dialog` in the dialog's client coordinates.
inline RECT ControlRect(HWND dialog, int id) {
  RECT r = OuterRect(GetDlgItem(dialog, id));
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Runs `act` on the next dialog window (class #32770) of this thread that is
// owned, directly or not, by `owner` and shown and enabled while a modal
// loop (a dialog's, a message box's, the progress window's) takes this
// thread's messages (`owner` null: a dialog of its own, owned by none). `act`
// must end that dialog, or call WhenShown again for the next one. Looks again
// at each tick until there is one.
void WhenShown(HWND owner, std::function<void(HWND)> act);

// Forgets every hook still waiting (a chain of hooks that confirms boxes
// until the command under test has ended).
void CancelWhenShown();

// A plain visible owner window for the dialogs and boxes under test, in the
// middle of the screen. Ending it forgets every hook still waiting.
struct Owner {
  Owner() {
    window = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300,
                             400, 233, nullptr, nullptr, nullptr, nullptr);
  }
  ~Owner() {
    CancelWhenShown();
    DestroyWindow(window);
  }
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  HWND window;
};

// Presses `key` in `window` as the keyboard would: down and up, through the
// thread's message queue, so that a dialog's dialog manager sees it.
void PressKey(HWND window, UINT key);

// Handles this thread's messages until there are none left.
void TakeEvents();

}  // namespace fenwold::app::win32::testing

#endif  // FENWOLD_TESTS_APP_WIN32_WIN32_TEST_SUPPORT_H_
