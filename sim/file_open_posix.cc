#include "sim/file_open.h"

namespace fenwold {

std::FILE* OpenForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

}  // namespace fenwold
