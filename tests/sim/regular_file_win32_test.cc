// Names a user may give on Windows that lead to no regular file: a named pipe
// (a Unix FIFO under Wine opens as one) or a device. Every reader refuses
// them as not regular files, whatever the system says of the name itself,
// rather than reading nothing and reporting the empty text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "datafile/column_file_reader.h"
#include "sim/builtin_simulator.h"
#include "sim/case_file.h"
#include "sim/failure.h"
#include "sim/member_map.h"
#include "tests/sim/case_test_util.h"

namespace fenwold {
namespace {

using sim::testing::FailureOf;
using ::testing::HasSubstr;

// A named pipe waiting for a client, for as long as it lives.
class Pipe {
 public:
  explicit Pipe(const std::string& name) : name_(R"(\\.\pipe\)" + name) {
    const std::wstring wide(name_.begin(), name_.end());
    handle_ = CreateNamedPipeW(wide.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1,
                               4096, 4096, 0, nullptr);
  }
  ~Pipe() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  bool made() const { return handle_ != INVALID_HANDLE_VALUE; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

TEST(RegularFilesOnly, PipesAndDevicesAreRefusedByEveryReader) {
  const struct {
    const char* label;
    std::function<std::string(const std::string& path)> reason;
  } readers[] = {
      {"case document",
       [](const std::string& path) { return FailureOf([&] { sim::OpenCaseFile(path); }); }},
      {"member file",
       [](const std::string& path) { return FailureOf([&] { sim::MemberMap::FromFile(path); }); }},
      {"column data file",
       [](const std::string& path) {
         const ColumnFileReading reading = ReadColumnFileAt(path);
         return reading.faults.size() == 1 && reading.faults[0].line == 0
                    ? path + ": " + reading.faults[0].message
                    : std::string("(not refused at line 0)");
       }},
  };
  int n = 0;
  for (const auto& reader : readers) {
    const Pipe pipe("fenwold-regular-file-" + std::to_string(GetCurrentProcessId()) + "-" +
                    std::to_string(++n));
    ASSERT_TRUE(pipe.made()) << reader.label;
    for (const std::string& path : {pipe.name(), std::string("NUL")}) {
      const std::string reason = reader.reason(path);
      EXPECT_THAT(reason, HasSubstr(path)) << reader.label;
      EXPECT_THAT(reason, HasSubstr("it is not a regular file")) << reader.label << ": " << path;
    }
  }
}

}  // namespace
}  // namespace fenwold
