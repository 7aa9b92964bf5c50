/*
 * Converts between UTF-8 and UTF-16 with the Windows code-page calls: the first call measures, the
 * second fills a string of that length.
 */
#include "app/win32/wide.h"

#include <windows.h>

namespace fenwold::app::win32 {

std::wstring Wide(std::string_view utf8) {
  // An empty input returns at once, since a length of zero is an error to these calls.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  std::string utf8(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                      nullptr, nullptr);
  return utf8;
}

}  // namespace fenwold::app::win32
