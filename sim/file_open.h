#ifndef FENWOLD_SIM_FILE_OPEN_H_
#define FENWOLD_SIM_FILE_OPEN_H_

// Opening a file for reading by its UTF-8 name, and telling what was opened.

#include <cstdio>
#include <string>

namespace fenwold {

// std::fopen(path, "rb"), with `path` in UTF-8 on every platform (on Windows
// the name is handed to the system wide, so that letters outside the ANSI
// code page name the right file). Null with errno set when it fails.
std::FILE* OpenForReading(const std::string& path);

// Whether the open `file` is a regular file (on Windows a disk file), not a
// device, a FIFO or pipe, or a socket. Asked of what was opened, not of the
// name: under Wine a Unix FIFO cannot be looked at by name, yet opens.
bool IsRegularFile(std::FILE* file);

}  // namespace fenwold

#endif  // FENWOLD_SIM_FILE_OPEN_H_
