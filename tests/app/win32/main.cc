// The Win32 window tests: a registry of their own, so that no test reads or
// writes the user's real settings. HKEY_CURRENT_USER is mapped, for this
// process, onto a key made for the run and removed at its end.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/win32/common_controls.h"

int main(int argc, char** argv) {
  fenwold::app::win32::LoadCommonControls();
  const std::wstring scratch = L"Software\\Fenwold-tests-" + std::to_wstring(GetCurrentProcessId());
  HKEY user = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, scratch.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &user, nullptr) != ERROR_SUCCESS ||
      RegOverridePredefKey(HKEY_CURRENT_USER, user) != ERROR_SUCCESS) {
    fprintf(stderr, "no registry of the tests' own: not run\n");
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegCloseKey(user);
  RegDeleteTreeW(HKEY_CURRENT_USER, scratch.c_str());
  return result;
}
