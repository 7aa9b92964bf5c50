#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "datafile/file_target.h"
#include "sim/failure.h"

namespace fenwold {

namespace {

// The folder part of `path` with its trailing slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The signals that end a program by default and that a user sends to stop a
// conversion (Ctrl+C, kill, a closed terminal).
constexpr int kEnding[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kNumEnding = sizeof kEnding / sizeof kEnding[0];

// The one staging file a signal must remove: its name within the folder open
// as g_pending_folder. Only async-signal-safe calls touch them from the
// handler.
char g_pending[NAME_MAX + 1];
int g_pending_folder = -1;
volatile std::sig_atomic_t g_has_pending = 0;
bool g_slot_taken = false;
struct sigaction g_previous[kNumEnding];
bool g_replaced[kNumEnding];

extern "C" void RemovePendingAndEnd(int signal) {
  if (g_has_pending) ::unlinkat(g_pending_folder, g_pending, 0);
  g_has_pending = 0;
  ::signal(signal, SIG_DFL);
  ::raise(signal);  // delivered as the handler returns: the program ends as it would have
}

// Holds back the ending signals while a staging file changes its name, so
// that the name a handler would remove is always the one on disk.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kEnding) sigaddset(&set, s);
    ::sigprocmask(SIG_BLOCK, &set, &saved_);
  }
  ~EndingSignalsHeld() { ::sigprocmask(SIG_SETMASK, &saved_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

// Takes the slot and handles each ending signal whose action is still the
// default one (a signal the program ignores or handles itself is left alone).
// False when another target holds the slot.
bool TakeSignalSlot() {
  if (g_slot_taken) return false;
  g_slot_taken = true;
  g_has_pending = 0;
  struct sigaction ours {};
  ours.sa_handler = RemovePendingAndEnd;
  sigemptyset(&ours.sa_mask);
  for (int s : kEnding) sigaddset(&ours.sa_mask, s);
  for (std::size_t i = 0; i < kNumEnding; ++i) {
    struct sigaction current {};
    ::sigaction(kEnding[i], nullptr, &current);
    g_replaced[i] = !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL;
    if (g_replaced[i]) ::sigaction(kEnding[i], &ours, &g_previous[i]);
  }
  return true;
}

void ReleaseSignalSlot() {
  for (std::size_t i = 0; i < kNumEnding; ++i)
    if (g_replaced[i]) ::sigaction(kEnding[i], &g_previous[i], nullptr);
  g_has_pending = 0;
  g_slot_taken = false;
}

// Call with the ending signals held.
void SetPending(int folder, const std::string& name) {
  g_has_pending = 0;
  if (name.size() >= sizeof g_pending) return;
  std::memcpy(g_pending, name.c_str(), name.size() + 1);
  g_pending_folder = folder;
  g_has_pending = 1;
}

// Runs make(name) on fresh names ".fenwold-XXXXXX.tmp" (a short name of fixed
// length, so that any folder that can hold a file can also hold the staging
// file) until it succeeds or fails other than for an existing name. Returns 0
// or the error.
template <typename F>
int WithFreshName(std::string& name, F make) {
  const std::string stem = ".fenwold-";
  const auto seed = static_cast<unsigned long>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid());
  for (unsigned long attempt = 0;; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%06lx.tmp", (seed + attempt * 7919) & 0xFFFFFF);
    name = stem + suffix;
    if (make(name)) return 0;
    if (errno != EEXIST || attempt == 100) return errno;
  }
}

constexpr const char* kNotRegular = "it is not a regular file, and only a regular file is replaced";

bool IsSpecial(const struct stat& st) { return !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode); }

}  // namespace

void RefuseSpecialFile(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && IsSpecial(st))
    throw Failure("cannot write " + path + ": " + kNotRegular);
}

FilePrintTarget::FilePrintTarget(std::string path, std::string keep)
    : path_(std::move(path)), final_(path_) {
  struct stat st;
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
  const bool exists = ::stat(final_.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) Fail(errno);
  if (exists) {
    if (S_ISDIR(st.st_mode)) Fail(EISDIR);
    // A device, FIFO or socket would be replaced by a regular file.
    if (IsSpecial(st)) Refuse(kNotRegular);
    struct stat kept;
    if (!keep.empty() && ::stat(keep.c_str(), &kept) == 0 && kept.st_dev == st.st_dev &&
        kept.st_ino == st.st_ino)
      Refuse("it is the case file being converted; choose another name for the column data file");
    if (::access(final_.c_str(), W_OK) != 0) Fail(errno);
  }

  Stage();
  if (fd_ < 0) {
    const int error = errno;
    // The folder allows no new file, but the file may be written: write it in
    // place, as the system would with any program that empties and rewrites.
    if (!exists || (error != EACCES && error != EPERM)) {
      Discard();
      Fail(error);
    }
    Discard();
    fd_ = ::open(final_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd_ < 0) Fail(errno);
    in_place_ = true;
    return;
  }
  if (exists && ::fchmod(fd_, st.st_mode & 07777) != 0) {
    const int error = errno;
    Discard();  // the destructor does not run for a constructor that throws
    Fail(error);
  }
}

// Creates the staging file in the folder of final_, named within the folder
// (folder_fd_): fd_ >= 0 on success, else fd_ < 0 and errno set.
void FilePrintTarget::Stage() {
  owns_signals_ = TakeSignalSlot();
  const std::string folder = FolderOf(final_);
  folder_fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd_ < 0) return;
  // An anonymous file is linked through its /proc name at Close.
  if (::access("/proc/self/fd", X_OK) == 0) {
    fd_ = ::openat(folder_fd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    anonymous_ = fd_ >= 0;
    if (anonymous_) return;
  }
  EndingSignalsHeld held;
  const int error = WithFreshName(temporary_, [&](const std::string& name) {
    fd_ = ::openat(folder_fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd_ >= 0;
  });
  if (error != 0) {
    temporary_.clear();
    errno = error;
    return;
  }
  if (owns_signals_) SetPending(folder_fd_, temporary_);
}

FilePrintTarget::~FilePrintTarget() { Discard(); }

void FilePrintTarget::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) {
    EndingSignalsHeld held;
    ::unlinkat(folder_fd_, temporary_.c_str(), 0);
    temporary_.clear();
    g_has_pending = 0;
  }
  if (owns_signals_) ReleaseSignalSlot();
  owns_signals_ = false;
  if (folder_fd_ >= 0) ::close(folder_fd_);
  folder_fd_ = -1;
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
  if (anonymous_) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    EndingSignalsHeld held;
    const int error = WithFreshName(temporary_, [&](const std::string& name) {
      return ::linkat(AT_FDCWD, self.c_str(), folder_fd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
    if (error != 0) {
      temporary_.clear();
      Fail(error);
    }
    if (owns_signals_) SetPending(folder_fd_, temporary_);
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail(errno);
  if (!in_place_) {
    EndingSignalsHeld held;
    const std::string name = final_.substr(FolderOf(final_).size());
    if (::renameat(folder_fd_, temporary_.c_str(), folder_fd_, name.c_str()) != 0) Fail(errno);
    temporary_.clear();
    g_has_pending = 0;
  }
  Discard();
}

}  // namespace fenwold
