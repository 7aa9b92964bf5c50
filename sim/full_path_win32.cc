#include <string_view>

#include "sim/full_path.h"

namespace fenwold {

std::filesystem::path FullPath(const std::filesystem::path& path) {
  // \\?\ as a prefix: the system takes what follows as it is written.
  if (std::wstring_view(path.native()).starts_with(LR"(\\?\)")) return path;
  return std::filesystem::absolute(path);
}

}  // namespace fenwold
