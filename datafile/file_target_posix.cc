#include "datafile/file_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sim/failure.h"

namespace fenwold {

namespace {

// The folder part of `path` with its trailing slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

FilePrintTarget::FilePrintTarget(std::string path) : path_(std::move(path)), final_(path_) {
  struct stat st;
  bool exists = false;
  // Replace what a link points to, not the link; a link to a file that does
  // not exist yet creates that file. The chain is followed as the system
  // would, up to its own limit of hops.
  for (int hops = 0; ::lstat(final_.c_str(), &st) == 0 && S_ISLNK(st.st_mode); ++hops) {
    char target[PATH_MAX];
    const ssize_t n = ::readlink(final_.c_str(), target, sizeof target);
    if (hops == 40) Fail(ELOOP);
    if (n < 0) Fail(errno);
    if (static_cast<std::size_t>(n) == sizeof target) Fail(ENAMETOOLONG);
    const std::string link_target(target, static_cast<std::size_t>(n));
    final_ = !link_target.empty() && link_target.front() == '/' ? link_target
                                                                : FolderOf(final_) + link_target;
  }
  if (::stat(final_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) Fail(EISDIR);
    if (::access(final_.c_str(), W_OK) != 0) Fail(errno);
    exists = true;
  } else if (errno != ENOENT) {
    Fail(errno);
  }

  // A short temporary name of fixed length, so that any name the folder can
  // hold can also be written.
  const std::string stem = FolderOf(final_) + ".fenwold-";
  const auto seed = static_cast<unsigned long>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid());
  for (unsigned long attempt = 0; fd_ < 0; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%06lx.tmp", (seed + attempt * 7919) & 0xFFFFFF);
    temporary_ = stem + suffix;
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
      const int error = errno;
      temporary_.clear();
      Fail(error);
    }
  }
  if (exists && ::fchmod(fd_, st.st_mode & 07777) != 0) {
    const int error = errno;
    ::close(fd_);  // the destructor does not run for a constructor that throws
    ::unlink(temporary_.c_str());
    Fail(error);
  }
}

FilePrintTarget::~FilePrintTarget() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void FilePrintTarget::WriteToSink(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void FilePrintTarget::Close() {
  Flush();
  if (::fsync(fd_) != 0) Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail(errno);
  if (::rename(temporary_.c_str(), final_.c_str()) != 0) Fail(errno);
  temporary_.clear();
}

void FilePrintTarget::Fail(int error) const {
  throw Failure("cannot write " + path_ + ": " + std::strerror(error));
}

}  // namespace fenwold
