/*
 * On Windows the UTF-8 name is widened for _wfopen, and the kind of file is asked of the system
 * handle under the C stream.
 */
#include <io.h>
#include <windows.h>

#include "sim/file_open.h"
#include "sim/utf8_path.h"

namespace fenwold {

std::FILE* OpenForReading(const std::string& path) {
  return ::_wfopen(PathFromUtf8(path).c_str(), L"rb");
}

bool IsRegularFile(std::FILE* file) {
  // An invalid handle counts as not regular; FILE_TYPE_DISK excludes character devices, pipes and
  // sockets.
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file)));
  return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_DISK;
}

}  // namespace fenwold
