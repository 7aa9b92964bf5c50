// The file target on every platform: the bytes as given (no text-mode
// translation of line ends or end-of-file marks), an existing file replaced
// as a whole, UTF-8 names with letters outside the Windows ANSI code page,
// either slash on Windows, and the case being converted never replaced.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datafile/file_target.h"
#include "sim/failure.h"
#include "sim/utf8_path.h"
#include "tests/convert/case_files.h"

namespace fenwold {
namespace {

namespace fs = std::filesystem;

void WriteAll(const std::string& path, const std::string& bytes, const std::string& keep = {}) {
  FilePrintTarget target(path, keep);
  PrintLine(target, {TextItem(bytes, Separator::kJoin)});
  target.Close();
}

std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    names.push_back(Utf8FromPath(e.path().filename()));
  return names;
}

TEST(FileTargetEverywhere, WritesTheBytesAsGivenAndReplacesAWholeFile) {
  const fs::path folder = testing::TestFolder() / PathFromUtf8("Kolonne-é漢");
  fs::create_directories(folder);
  const std::string dir = Utf8FromPath(folder);
  const std::string bytes = "line\r\nbare LF\nbare CR\r\x1a after the end-of-file mark\r\n";
  const struct {
    std::string name;
    const char* earlier;  // null: no file of that name yet
  } cases[] = {
      {"new.trn", nullptr},
      {"Säule-漢.trn", nullptr},
      {"Säule-漢.trn", "an earlier, longer file that must not shine through at its end"},
  };
  for (const auto& c : cases) {
    const fs::path path = folder / PathFromUtf8(c.name);
    if (c.earlier) std::ofstream(path, std::ios::binary) << c.earlier;
    WriteAll(dir + "/" + c.name, bytes);
    EXPECT_EQ(testing::ReadFile(path), bytes) << c.name;
  }
  EXPECT_THAT(Listing(folder), ::testing::UnorderedElementsAre("new.trn", "Säule-漢.trn"));
}

// The case being converted is refused before anything is created, by any
// name or link it is reached by, and stays as it was.
TEST(FileTargetEverywhere, NeverReplacesTheCaseByAnyOfItsNames) {
  const fs::path folder = testing::TestFolder();
  const std::string dir = Utf8FromPath(folder);
  std::ofstream(folder / "case.hsc", std::ios::binary) << "the case";
  const std::string kept = dir + "/case.hsc";
  std::vector<std::string> names = {kept, dir + "/./case.hsc", dir + "//case.hsc"};
  if (fs::path::preferred_separator == '\\') names.push_back(dir + "\\case.hsc");
  // Windows lets only privileged users make symbolic links, and not every
  // file system has hard links; elsewhere both always work.
  std::error_code no_link;
  fs::create_symlink(folder / "case.hsc", folder / "link.trn", no_link);
  if (!no_link) names.push_back(dir + "/link.trn");
  fs::create_hard_link(folder / "case.hsc", folder / "hard.trn", no_link);
  if (!no_link) names.push_back(dir + "/hard.trn");
  const std::vector<std::string> before = Listing(folder);
  for (const std::string& name : names) {
    try {
      WriteAll(name, "new contents", kept);
      ADD_FAILURE() << name << ": not refused";
    } catch (const Failure& f) {
      EXPECT_THAT(f.what(), ::testing::HasSubstr("cannot write " + name +
                                                 ": it is the case file being converted"))
          << name;
    }
    EXPECT_EQ(Listing(folder), before) << name;
  }
  EXPECT_EQ(testing::ReadFile(folder / "case.hsc"), "the case");
}

}  // namespace
}  // namespace fenwold
