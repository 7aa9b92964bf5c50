#ifndef FENWOLD_SIM_REGULAR_FILE_H_
#define FENWOLD_SIM_REGULAR_FILE_H_

// Reading a whole file that the user named (a case document, a member file, a
// column data file) into memory, by its UTF-8 name, within a size limit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fenwold {

struct FileLimit {
  std::uintmax_t max_bytes;  // the largest file that is read
  std::string_view kind;     // what such a file is, for the message: "case document"
  std::size_t padding = 0;   // room to reserve past the end (a parser's reads)
  bool huge_pages = false;   // ask the system for huge pages for the bytes
};

// Returns every byte of the file at `path`. Refuses before reading anything a
// folder, anything but a regular file (a device, a FIFO or a socket could
// block or never end) and a file above limit.max_bytes, and refuses a file
// that grows past it while being read. Throws Failure with the reason alone,
// for the caller to name the file: "it is not a regular file (a device, a
// FIFO or a socket)", "it is larger than 24 MiB, the largest case document
// that is read", or the system's reason.
std::string ReadRegularFile(const std::string& path, const FileLimit& limit);

}  // namespace fenwold

#endif  // FENWOLD_SIM_REGULAR_FILE_H_
