#ifndef FENWOLD_APP_WIN32_WIDE_H_
#define FENWOLD_APP_WIN32_WIDE_H_

// Texts are UTF-8 inside the program and UTF-16 at every call into Windows
// (the wide calls only), so that any name a user or the file system has
// passes unchanged.

#include <string>
#include <string_view>

namespace fenwold::app::win32 {

// Invalid UTF-8 becomes U+FFFD; invalid UTF-16 likewise.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace fenwold::app::win32

#endif  // FENWOLD_APP_WIN32_WIDE_H_
