#include "sim/builtin_simulator.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "sim/case_reader.h"
#include "sim/failure.h"

namespace fenwold::sim {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void CannotRead(const std::string& path) {
  throw Failure("case document \"" + path + "\": cannot be read: " + std::strerror(errno));
}

std::string ReadWholeFile(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) CannotRead(path);
  std::string text;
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
