// Files a user names that are no regular file (a FIFO with no writer would
// block for ever, a device such as /dev/zero never ends), or that are larger
// than their kind allows: every reader refuses them before reading, naming
// the file and the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

// What each reader says when it cannot read `path`.
const struct Reader {
  const char* label;
  std::function<std::string(const std::string& path)> reason;
  std::uintmax_t limit;
  const char* too_large;
} kReaders[] = {
    {"case document",
     [](const std::string& path) { return FailureOf([&] { sim::OpenCaseFile(path); }); },
     sim::kMaxCaseDocumentBytes, "larger than 24 MiB, the largest case document that is read"},
    {"member file",
     [](const std::string& path) { return FailureOf([&] { sim::MemberMap::FromFile(path); }); },
     sim::kMaxMemberFileBytes, "larger than 1 MiB, the largest member file that is read"},
    {"column data file",
     [](const std::string& path) {
       const ColumnFileReading reading = ReadColumnFileAt(path);
       return reading.faults.size() == 1 && reading.faults[0].line == 0
                  ? path + ": " + reading.faults[0].message
                  : std::string("(not refused at line 0)");
     },
     kMaxColumnFileBytes, "larger than 512 MiB, the largest column data file that is read"},
};

TEST(RegularFilesOnly, FifosDevicesAndOversizedFilesAreRefusedBeforeReading) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("fenwold-special-files-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string large = (dir / "large").string();
  { std::ofstream(large.c_str()); }
  for (const Reader& reader : kReaders) {
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
      const std::string reason = reader.reason(path);
      EXPECT_THAT(reason, HasSubstr(path)) << reader.label;
      EXPECT_THAT(reason, HasSubstr("it is not a regular file")) << reader.label << ": " << path;
    }
    std::filesystem::resize_file(std::filesystem::path(large), 0);
    std::filesystem::resize_file(std::filesystem::path(large), reader.limit + 1);  // sparse
    EXPECT_THAT(reader.reason(large), HasSubstr(reader.too_large)) << reader.label;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fenwold
