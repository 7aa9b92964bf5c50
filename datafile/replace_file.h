#ifndef FENWOLD_DATAFILE_REPLACE_FILE_H_
#define FENWOLD_DATAFILE_REPLACE_FILE_H_

// A whole file written at once, as safely as the column data file: through
// FilePrintTarget (file_target.h), so `path` changes from its old contents to
// `bytes` all at once, or not at all.

#include <string>
#include <string_view>

namespace fenwold {

// Replaces the file `path` with `bytes`. Throws Failure("cannot write <path>:
// <the system's reason>") and leaves an earlier file intact when it cannot.
void ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace fenwold

#endif  // FENWOLD_DATAFILE_REPLACE_FILE_H_
