#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>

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

// Every name and link of one file shares its volume and file index.
bool SameFile(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION info[2];
  const std::string* paths[2] = {&a, &b};
  for (int i = 0; i < 2; ++i) {
    const HANDLE file = ::CreateFileW(Wide(*paths[i]).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const BOOL got = ::GetFileInformationByHandle(file, &info[i]);
    ::CloseHandle(file);
    if (!got) return false;
  }
  return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
         info[0].nFileIndexHigh == info[1].nFileIndexHigh &&
         info[0].nFileIndexLow == info[1].nFileIndexLow;
}

constexpr const char* kNotRegular = "it is not a regular file, and only a regular file is replaced";

bool IsSpecial(const struct _stat64& st) {
  return !(st.st_mode & _S_IFREG) && !(st.st_mode & _S_IFDIR);
}

}  // namespace

void RefuseSpecialFile(const std::string& path) {
  struct _stat64 st;
  if (::_wstat64(Wide(path).c_str(), &st) == 0 && IsSpecial(st))
    throw Failure("cannot write " + path + ": " + kNotRegular);
}

FilePrintTarget::FilePrintTarget(std::string path, std::string keep)
    : path_(std::move(path)), final_(path_) {
  struct _stat64 st;
  const bool exists = ::_wstat64(Wide(final_).c_str(), &st) == 0;
  if (!exists && errno != ENOENT) Fail(errno);
  if (exists) {
    if (st.st_mode & _S_IFDIR) Fail(EISDIR);
    if (IsSpecial(st)) Refuse(kNotRegular);
    if (!keep.empty() && SameFile(keep, final_))
      Refuse(
          "it is the case file being converted; choose another name for the "
          "column data file");
    if (::_waccess(Wide(final_).c_str(), 2) != 0) Fail(errno);  // read-only
  }

  Stage();
  if (fd_ < 0) {
    const int error = errno;
    // The folder allows no new file, but the file may be written: write it in
    // place, as the system would with any program that empties and rewrites.
    Discard();
    if (!exists || error != EACCES) Fail(error);
    fd_ = ::_wopen(Wide(final_).c_str(), _O_WRONLY | _O_TRUNC | _O_BINARY | _O_NOINHERIT);
    if (fd_ < 0) Fail(errno);
    in_place_ = true;
  }
}

// Windows has no file without a name to link in later: the staging file always
// has a hidden name, a short one of fixed length, so that any name the folder
// can hold can also be staged. Binary mode: every byte goes out as written.
void FilePrintTarget::Stage() {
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
      temporary_.clear();
      return;
    }
  }
}

FilePrintTarget::~FilePrintTarget() { Discard(); }

void FilePrintTarget::Discard() {
  if (fd_ >= 0) ::_close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::_wremove(Wide(temporary_).c_str());
  temporary_.clear();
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
  // Replaces an existing file at once; with write-through it returns only
  // once the move is on the disk.
  if (!in_place_) {
    if (!::MoveFileExW(Wide(temporary_).c_str(), Wide(final_).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      system_failed_ = true;
      Refuse(SystemReason(::GetLastError()));
    }
    temporary_.clear();
  }
  Discard();
}

}  // namespace fenwold
