#include "sim/case_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "sim/case_reader.h"
#include "sim/failure.h"
#include "sim/file_open.h"
#include "sim/large_memory.h"
#include "sim/utf8_path.h"

namespace fenwold::sim {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
  throw Failure("case document \"" + path + "\": " + reason);
}

[[noreturn]] void CannotRead(const std::string& path) {
  Refuse(path, std::string("cannot be read: ") + std::strerror(errno));
}

[[noreturn]] void TooLarge(const std::string& path) {
  Refuse(path, "cannot be read: it is larger than " + std::to_string(kMaxCaseDocumentBytes >> 20) +
                   " MiB, the largest case document that is opened");
}

}  // namespace

std::string ReadCaseFile(const std::string& path) {
  const std::filesystem::path name = PathFromUtf8(path);
  std::error_code error;
  std::uintmax_t size = 0;
  const std::filesystem::file_status status = std::filesystem::status(name, error);
  if (!error) {  // a path that cannot be looked at is left to the open below to explain
    if (std::filesystem::is_directory(status)) Refuse(path, "cannot be read: it is a folder");
    if (!std::filesystem::is_regular_file(status))
      Refuse(path, "cannot be read: it is not a regular file (a device, a FIFO or a socket)");
    size = std::filesystem::file_size(name, error);
    if (error) size = 0;
    if (size > kMaxCaseDocumentBytes) TooLarge(path);
  }

  std::unique_ptr<std::FILE, FileCloser> file(OpenForReading(path));
  if (!file) CannotRead(path);
  // In one piece into a text of the file's size, asking for huge pages, so
  // that a large document costs a few page faults; then whatever the file grew
  // by while being read.
  std::string text;
  if (size > 0) {
    text.reserve(static_cast<std::size_t>(size) + kCaseDocumentPadding);  // the parser's room
    AdviseHugePages(text.data(), text.capacity());
    text.resize(static_cast<std::size_t>(size));
    text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  }
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    if (text.size() + got > kMaxCaseDocumentBytes) TooLarge(path);  // it grew while being read
    text.append(buffer, got);
  }
  if (std::ferror(file.get())) CannotRead(path);
  return text;
}

}  // namespace fenwold::sim
