#ifndef FENWOLD_DATAFILE_FILE_TARGET_H_
#define FENWOLD_DATAFILE_FILE_TARGET_H_

// A PrintTarget that replaces a file as a whole or not at all.
//
// Every byte goes to a file beside `path` that no one sees until Close: an
// anonymous file of the same folder where the file system offers one, else a
// hidden ".fenwold-XXXXXX.tmp". Close flushes and syncs it, links it into the
// folder and renames it over `path`: only then does `path` change, and it
// changes at once from the old contents to the complete new ones. A target
// destroyed without a successful Close removes what it staged, and so does a
// SIGINT, SIGTERM or SIGHUP that would end the program (the signal then ends
// it as it would have), so a failure or a kill at any point leaves an
// existing file of that name intact and no partial file behind.
//
// One exception: when the folder allows no new file but `path` is an
// existing file that may be written, the file is emptied and written anew in
// place. A failure after that leaves it incomplete, and the message says so.
//
// The new file gets the permissions of the file it replaces, or those of a
// newly created file (0666 less the umask). When `path` is a symbolic link,
// the file it points to is replaced (created when it does not exist yet) and
// the link kept. Only a regular file is ever replaced: a folder, a device, a
// FIFO or a socket (or a link to one) is refused, and so is `keep`, a file
// that must never be replaced (the case being converted), by whatever name or
// link it is reached.
//
// On Windows (file_target_win32.cc) `path` is UTF-8 and either slash
// separates; the bytes are written in binary mode, exactly as given. The
// staging file always has the hidden name, and Close replaces `path` with
// MoveFileExW (write-through) after flushing; a conversion ended from outside
// may leave that staging file behind, never a partial `path`. `path` itself
// is replaced, and the new file gets the folder's default permissions.
//
// Every failure throws Failure("cannot write <path>: <the reason>"), with
// `path` as given.

#include <string>
#include <string_view>

#include "datafile/print_line.h"

namespace fenwold {

// Throws the refusal of FilePrintTarget when `path` names an existing device,
// FIFO or socket (or a link to one): a name the user chose for such a thing
// is not taken as the name of a new file either.
void RefuseSpecialFile(const std::string& path);

class FilePrintTarget : public PrintTarget {
 public:
  // Checks `path` and creates the staging file. Fails when `path` names
  // something other than a regular file, is the same file as `keep`, may not
  // be written, or when no staging file can be created.
  explicit FilePrintTarget(std::string path, std::string keep = {});
  ~FilePrintTarget() override;

  // Finishes the file: everything written is in `path` after it returns.
  void Close();

  // True when a write to the file system has failed (as opposed to a failure
  // of what was being written).
  bool SystemFailed() const { return system_failed_; }

 protected:
  void WriteToSink(std::string_view bytes) override;

 private:
  void Stage();
  void Discard();
  [[noreturn]] void Fail(int error);
  [[noreturn]] void Refuse(const std::string& reason);

  std::string path_;       // as given, for messages
  std::string final_;      // the file to replace: `path`, or where its link points
  std::string temporary_;  // the staging file's name while it has one
  int fd_ = -1;
  // Where the system has them (not Windows): the folder of `final_`, open, so
  // that the staging file is named within it and its name need only fit a
  // file name, not a path: any file name the folder can hold can be staged.
  int folder_fd_ = -1;
  bool anonymous_ = false;     // staged without a name until Close
  bool in_place_ = false;      // writing `final_` itself
  bool owns_signals_ = false;  // the ending signals remove this target's staging file
  bool system_failed_ = false;
};

}  // namespace fenwold

#endif  // FENWOLD_DATAFILE_FILE_TARGET_H_
