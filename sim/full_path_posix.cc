/*
 * On POSIX every path is made absolute against the current folder; no form is kept as written.
 */
#include "sim/full_path.h"

namespace fenwold {

std::filesystem::path FullPath(const std::filesystem::path& path) {
  return std::filesystem::absolute(path);
}

}  // namespace fenwold
