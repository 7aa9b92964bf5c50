#include "sim/file_open.h"
#include "sim/utf8_path.h"

namespace fenwold {

std::FILE* OpenForReading(const std::string& path) {
  return ::_wfopen(PathFromUtf8(path).c_str(), L"rb");
}

}  // namespace fenwold
