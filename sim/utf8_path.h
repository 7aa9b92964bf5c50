#ifndef FENWOLD_SIM_UTF8_PATH_H_
#define FENWOLD_SIM_UTF8_PATH_H_

// File names are UTF-8 throughout the program. A std::filesystem::path made
// from a std::string reads it in the system's narrow encoding, which on
// Windows is the ANSI code page: a name with letters outside it would name
// another file or none. These two convert explicitly, on every platform.

#include <filesystem>
#include <string>
#include <string_view>

namespace fenwold {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace fenwold

#endif  // FENWOLD_SIM_UTF8_PATH_H_
