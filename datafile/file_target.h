#ifndef FENWOLD_DATAFILE_FILE_TARGET_H_
#define FENWOLD_DATAFILE_FILE_TARGET_H_

// A PrintTarget that replaces a file as a whole or not at all.
//
// Opening creates a temporary file beside `path` (same folder, a hidden name
// ".fenwold-" + a unique suffix + ".tmp"); every byte goes there. Close
// flushes, syncs and closes it and renames it over `path`: only then does
// `path` change, and it changes at once from the old contents to the complete
// new ones. A target destroyed without a successful Close removes its
// temporary file, so a failure at any point leaves an existing file of that
// name intact and no partial file behind.
//
// The new file gets the permissions of the file it replaces, or those of a
// newly created file (0666 less the umask). When `path` is a symbolic link,
// the file it points to is replaced (created when it does not exist yet) and
// the link kept.
//
// Every failure throws Failure("cannot write <path>: <the system's reason>"),
// with `path` as given.

#include <string>
#include <string_view>

#include "datafile/print_line.h"

namespace fenwold {

class FilePrintTarget : public PrintTarget {
 public:
  // Creates the temporary file. Fails when `path` names a folder, when an
  // existing file of that name may not be written, or when the temporary file
  // cannot be created.
  explicit FilePrintTarget(std::string path);
  ~FilePrintTarget() override;

  // Finishes the file: everything written is in `path` after it returns.
  void Close();

 protected:
  void WriteToSink(std::string_view bytes) override;

 private:
  [[noreturn]] void Fail(int error) const;

  std::string path_;       // as given, for messages
  std::string final_;      // the file to replace: `path`, or where its link points
  std::string temporary_;  // empty once renamed or removed
  int fd_ = -1;
};

}  // namespace fenwold

#endif  // FENWOLD_DATAFILE_FILE_TARGET_H_
