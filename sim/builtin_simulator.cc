#include "sim/builtin_simulator.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "sim/case_reader.h"
#include "sim/failure.h"
#include "sim/large_memory.h"

namespace fenwold::sim {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void CannotRead(const std::string& path) {
  throw Failure("case document \"" + path + "\": cannot be read: " + std::strerror(errno));
}

// Reads the file in one piece into a text of its size (asking for huge pages,
// so that a large document costs a few page faults), then whatever it grew by
// while being read.
std::string ReadWholeFile(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) CannotRead(path);
  std::string text;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > 0 && size < text.max_size()) {
    text.reserve(static_cast<std::size_t>(size));
    AdviseHugePages(text.data(), text.capacity());
    text.resize(static_cast<std::size_t>(size));
    text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  }
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, got);
  if (std::ferror(file.get())) CannotRead(path);
  return text;
}

}  // namespace

std::string Call::ToString() const {
  std::string text = object + " " + op;
  if (!arg.empty()) text += " " + arg;
  return text;
}

std::shared_ptr<BuiltinCase> OpenCaseText(std::string_view json, std::string_view source) {
  return ReadCaseDocument(std::string(json), source);
}

std::shared_ptr<BuiltinCase> OpenCaseFile(const std::string& path) {
  return ReadCaseDocument(ReadWholeFile(path), path);
}

Object BuiltinSimulator::Open(const std::string& path) {
  std::shared_ptr<BuiltinCase> opened = OpenCaseFile(path);
  opened_.push_back(opened);
  last_ = opened;
  return opened->Root();
}

}  // namespace fenwold::sim
