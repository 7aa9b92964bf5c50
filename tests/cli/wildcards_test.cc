// File names with wildcards as the Windows tools expand them (on every
// platform: the expansion itself reads only the folder).

#include "cli/wildcards.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim/utf8_path.h"
#include "tests/convert/case_files.h"

namespace fenwold::cli {
namespace {

TEST(WildcardsTest, MatchesAsWindowsComparesFileNames) {
  const struct {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"column.trn", "*.trn", true},
      {"COLUMN.TRN", "*.trn", true},  // letter case aside
      {"column.trn", "*.TRN", true},
      {"column.trnx", "*.trn", false},
      {"column.trn.bak", "*.trn", false},
      {".trn", "*.trn", true},  // "*" takes none too
      {"T-100.trn", "T-10?.trn", true},
      {"T-10.trn", "T-10?.trn", false},  // "?" takes exactly one
      {"T-1é.trn", "T-1?.trn", true},    // one letter, two bytes in UTF-8
      {"Säule.trn", "s?ULE.TRN", true},
      {"a-b-c", "a*c", true},
      {"a-b-c", "a*b*c*", true},
      {"a-b-d", "a*c", false},
      {"abc", "abc", true},
      {"abc", "ab", false},
      {"", "*", true},
      {"", "?", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " / " << c.pattern;
}

class ExpandWildcardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"b-column.trn", "A-column.TRN", "c-column.trn.bak", "notes.txt"})
      std::ofstream(folder / PathFromUtf8(name)) << "x";
    std::filesystem::create_directory(folder / "folder.trn");
  }

  // `pattern` in the test's folder.
  std::string In(const std::string& pattern) const { return Utf8FromPath(folder) + "/" + pattern; }

  std::filesystem::path folder = testing::TestFolder();
};

TEST_F(ExpandWildcardsTest, NamesTheMatchingFilesInAlphabeticalOrder) {
  // Files only, not folders; the folder as written in the argument.
  EXPECT_EQ(ExpandWildcards(In("*.trn")),
            (std::vector<std::string>{In("A-column.TRN"), In("b-column.trn")}));
  EXPECT_EQ(
      ExpandWildcards(In("?-column.*")),
      (std::vector<std::string>{In("A-column.TRN"), In("b-column.trn"), In("c-column.trn.bak")}));
}

TEST_F(ExpandWildcardsTest, AnArgumentThatNamesNoFileByPatternIsKeptAsGiven) {
  for (const std::string& argument : {
           In("*.hsc"),                               // matches nothing
           In("b-column.trn"),                        // no wildcard
           In("missing.trn"),                         // no wildcard, and no file
           In("no-such-folder/*.trn"),                // a folder that is not there
           In("*/b-column.trn"),                      // a wildcard in a folder's name
           std::string(R"(\\?\C:\cases\plant.hsc)"),  // the \\?\ form has no wildcard
       })
    EXPECT_EQ(ExpandWildcards(argument), std::vector<std::string>{argument}) << argument;
}

}  // namespace
}  // namespace fenwold::cli
