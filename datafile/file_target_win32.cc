#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>

#include "datafile/file_target.h"
#include "sim/failure.h"
#include "sim/utf8_path.h"

namespace fenwold {

namespace {

// The folder part of `path` with its trailing separator ("" for a bare name);
// either slash separates, and "C:name" lies in the folder "C:".
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  if (slash != std::string::npos) return path.substr(0, slash + 1);
  if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
  return std::string();
}

std::wstring Wide(const std::string& utf8) { return PathFromUtf8(utf8).wstring(); }

// The system's text for a Windows error code, in UTF-8.
std::string SystemReason(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD n = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring reason = n > 0 ? std::wstring(text, n) : L"error " + std::to_wstring(error);
  if (text) ::LocalFree(text);
  while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' ||
                             reason.back() == L' ' || reason.back() == L'.'))
    reason.pop_back();
  return Utf8FromPath(std::filesystem::path(reason));
}

}  // namespace

FilePrintTarget::FilePrintTarget(std::string path) : path_(std::move(path)), final_(path_) {
  struct _stat64 st;
  if (::_wstat64(Wide(final_).c_str(), &st) == 0) {
    if (st.st_mode & _S_IFDIR) Fail(EISDIR);
    if (::_waccess(Wide(final_).c_str(), 2) != 0) Fail(errno);  // read-only
  } else if (errno != ENOENT) {
    Fail(errno);
  }

  // A short temporary name of fixed length, so that any name the folder can
  // hold can also be written. Binary mode: every byte goes out as written.
  const std::string stem = FolderOf(final_) + ".fenwold-";
  const auto seed = static_cast<unsigned long>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ ::GetCurrentProcessId());
  for (unsigned long attempt = 0; fd_ < 0; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%06lx.tmp", (seed + attempt * 7919) & 0xFFFFFF);
    temporary_ = stem + suffix;
    fd_ = ::_wopen(Wide(temporary_).c_str(),
                   _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
      const int error = errno;
      temporary_.clear();
      Fail(error);
    }
  }
}

FilePrintTarget::~FilePrintTarget() {
  if (fd_ >= 0) ::_close(fd_);
  if (!temporary_.empty()) ::_wremove(Wide(temporary_).c_str());
}

void FilePrintTarget::WriteToSink(std::string_view bytes) {
  while (!bytes.empty()) {
    const int n = ::_write(fd_, bytes.data(),
                           static_cast<unsigned>(std::min<std::size_t>(bytes.size(), INT_MAX)));
    if (n < 0) Fail(errno);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void FilePrintTarget::Close() {
  Flush();
  if (::_commit(fd_) != 0) Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::_close(fd) != 0) Fail(errno);
  // Replaces an existing file at once; the write-through returns only once the
  // move is on the disk.
  if (!::MoveFileExW(Wide(temporary_).c_str(), Wide(final_).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    throw Failure("cannot write " + path_ + ": " + SystemReason(::GetLastError()));
  temporary_.clear();
}

void FilePrintTarget::Fail(int error) const {
  throw Failure("cannot write " + path_ + ": " + std::strerror(error));
}

}  // namespace fenwold
