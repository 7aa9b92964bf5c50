#ifndef FENWOLD_SIM_REGULAR_FILE_H_
#define FENWOLD_SIM_REGULAR_FILE_H_

// Reading a whole file that the user named (a case document, a member file, a
// column data file) into memory, by its UTF-8 name, within a size limit; and
// telling a name that leads nowhere, and bytes that are no text, so that a
// message can say what the file is.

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

// The reason ReadRegularFile gives for what is no regular file.
inline constexpr std::string_view kNotRegularFile =
    "it is not a regular file (a device, a FIFO or a socket)";

// Returns every byte of the file at `path`. Refuses before reading anything a
// folder, anything but a regular file (a device, a FIFO or a socket could
// block or never end) and a file above limit.max_bytes, and refuses a file
// that grows past it while being read. What the name leads to is asked
// again of the file opened, before a byte is read: a name that cannot be
// looked at may still open a FIFO or a device. Throws Failure with the
// reason alone, for the caller to name the file: kNotRegularFile, "it is
// larger than 24 MiB, the largest case document that is read", or the
// system's reason.
std::string ReadRegularFile(const std::string& path, const FileLimit& limit);

// Whether nothing is at `path`: no file, folder or other entry has this name
// (it was deleted or moved, or the name is mistyped). False when the system
// cannot tell.
bool NothingAt(const std::string& path);

// Whether `bytes`, a file's first bytes at least, hold binary data: a control
// character that no text holds (any below code 32 but tab, line feed, form
// feed and carriage return) among the first 1,024.
bool HoldsBinaryData(std::string_view bytes);

}  // namespace fenwold

#endif  // FENWOLD_SIM_REGULAR_FILE_H_
