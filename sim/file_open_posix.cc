/*
 * On POSIX the UTF-8 name goes to fopen as it is, and the kind of file is asked of the stream's
 * descriptor with fstat.
 */
#include <sys/stat.h>

#include "sim/file_open.h"

namespace fenwold {

std::FILE* OpenForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

bool IsRegularFile(std::FILE* file) {
  // A failing fstat counts as not a regular file.
  struct stat status {};
  return ::fstat(::fileno(file), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace fenwold
