#include "sim/regular_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "sim/failure.h"
#include "sim/file_open.h"
#include "sim/large_memory.h"
#include "sim/utf8_path.h"

namespace fenwold {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void CannotRead(const std::string& reason) { throw Failure(reason); }

[[noreturn]] void TooLarge(const FileLimit& limit) {
  const std::uintmax_t mib = limit.max_bytes >> 20;
  CannotRead("it is larger than " +
             (mib > 0 ? std::to_string(mib) + " MiB" : std::to_string(limit.max_bytes) + " bytes") +
             ", the largest " + std::string(limit.kind) + " that is read");
}

}  // namespace

std::string ReadRegularFile(const std::string& path, const FileLimit& limit) {
  const std::filesystem::path name = PathFromUtf8(path);
  std::error_code error;
  std::uintmax_t size = 0;
  const std::filesystem::file_status status = std::filesystem::status(name, error);
  if (!error) {  // a path that cannot be looked at is left to the open below to explain
    if (std::filesystem::is_directory(status)) CannotRead("it is a folder");
    if (!std::filesystem::is_regular_file(status)) CannotRead(std::string(kNotRegularFile));
    size = std::filesystem::file_size(name, error);
    if (error) size = 0;
    if (size > limit.max_bytes) TooLarge(limit);
  }

  std::unique_ptr<std::FILE, FileCloser> file(OpenForReading(path));
  if (!file) CannotRead(std::strerror(errno));
  // What was opened is asked too: a name the system could not look at may
  // still open a FIFO or a device (a Unix FIFO under Wine).
  if (!IsRegularFile(file.get())) CannotRead(std::string(kNotRegularFile));
  // In one piece into a text of the file's size, so that a large file costs a
  // few page faults; then whatever the file grew by while being read.
  std::string text;
  if (size > 0) {
    text.reserve(static_cast<std::size_t>(size) + limit.padding);
    if (limit.huge_pages) sim::AdviseHugePages(text.data(), text.capacity());
    text.resize(static_cast<std::size_t>(size));
    text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  }
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    if (text.size() + got > limit.max_bytes) TooLarge(limit);  // it grew while being read
    text.append(buffer, got);
  }
  if (std::ferror(file.get())) CannotRead(std::strerror(errno));
  return text;
}

bool NothingAt(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status =
      std::filesystem::symlink_status(PathFromUtf8(path), error);
  return status.type() == std::filesystem::file_type::not_found;
}

bool HoldsBinaryData(std::string_view bytes) {
  for (const char c : bytes.substr(0, 1024)) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 && b != '\t' && b != '\n' && b != '\f' && b != '\r') return true;
  }
  return false;
}

}  // namespace fenwold
