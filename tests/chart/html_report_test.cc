// The HTML report, as fenwold-check --html writes it: a page of the column
// that is well-formed, references nothing outside itself, and escapes every
// text from the file.
#include "chart/html_report.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "chart/markup_text.h"
#include "chart/profile_set.h"
#include "cli/check_tool.h"
#include "cli/exit_status.h"
#include "datafile/column_check.h"
#include "datafile/column_file_reader.h"
#include "tests/chart/xml_check.h"
#include "tests/test_paths.h"

namespace fenwold::chart {
namespace {

using testing::Count;
using testing::OutsideReferences;
using testing::XmlFault;

// Appends the name to the examples folder under the test data folder, so "debutanizer.trn" becomes
// "<folder>/examples/debutanizer.trn".
std::string Example(const char* name) {
  return std::string(testing::TestDataFolder()) + "/examples/" + name;
}

TEST(HtmlReportTest, TheCheckerWritesAPageOfTheColumnThatNeedsNothingElse) {
  std::ostringstream out, err;
  const std::string path = Example("gas-plant-T-101.trn");
  const char* argv[] = {"fenwold-check", "--html", path.c_str()};
  // The argc of 3 matches the three argv entries. If the run fails, the checker's error stream is
  // printed to show why.
  ASSERT_EQ(cli::RunCheckTool(3, argv, out, err), cli::kCheckOk) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string page = out.str();
  // An rfind from position 0 only matches at offset 0, so this holds exactly when the page starts
  // with the doctype and then the html tag.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html", 0), 0u);
  EXPECT_EQ(XmlFault(page), "");
  EXPECT_EQ(OutsideReferences(page), std::vector<std::string>{});
  // Each plot is one inline svg element, so the opening and closing tags are both counted against
  // kNumPlots.
  EXPECT_EQ(Count(page, "<svg"), kNumPlots);
  EXPECT_EQ(Count(page, "</svg>"), kNumPlots);
  // Clip ids are unique over the page.
  std::set<std::string> ids;
  // Captures the value of every id attribute. A repeated value makes set::insert return false in
  // .second, and the test reports that id.
  const std::regex id(R"re(id="([^"]+)")re");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), id); it != std::sregex_iterator();
       ++it)
    EXPECT_TRUE(ids.insert((*it)[1].str()).second) << (*it)[1].str();

  // The file is read again here so that the expected names, counts and summary come from the same
  // data the checker read.
  const ColumnFileReading reading = ReadColumnFileAt(path);
  ASSERT_TRUE(reading.ok());
  const ColumnRecord& column = reading.data.column;
  // The summary is looked for in escaped form, because the page escapes text taken from the file.
  EXPECT_NE(page.find(MarkupEscaped(ColumnSummary(reading.data))), std::string::npos);
  for (const char* title : {"Temperature", "Pressure", "Liquid and vapour flows",
                            "Liquid mole fractions", "Vapour mole fractions"})
    EXPECT_NE(page.find(std::string(">") + title + "</text>"), std::string::npos) << title;
  // Every stream with its stage, every stage a row of the profiles table.
  for (Integer i = 0; i < column.NumFeeds; ++i)
    EXPECT_NE(page.find("<td>Feed</td><td>" + MarkupEscaped(column.Feeds.at(i).Name) +
                        "</td><td class=\"n\">" + std::to_string(column.FeedStage.at(i)) + "<"),
              std::string::npos);
  for (Integer i = 0; i < column.NumProducts; ++i)
    EXPECT_NE(page.find("<td>Product</td><td>" + MarkupEscaped(column.Products.at(i).Name) + "<"),
              std::string::npos);
  EXPECT_NE(page.find("Checker warnings (0)"), std::string::npos);
  EXPECT_NE(page.find("<th>x " + MarkupEscaped(column.ComponentNames.at(0)) + "</th>"),
            std::string::npos);
  // There is a row for stage NumStages and none for NumStages + 1, so the table ends at the
  // column's last stage.
  EXPECT_NE(page.find("<tr><td class=\"n\">" + std::to_string(column.NumStages) + "</td>"),
            std::string::npos);
  EXPECT_EQ(page.find("<tr><td class=\"n\">" + std::to_string(column.NumStages + 1) + "</td>"),
            std::string::npos);
  // "</html>\n" is 8 characters long, so the page must end with the closing tag and a single
  // newline.
  EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
}

TEST(HtmlReportTest, NamesAndWarningsFromTheFileAreEscapedAndMissingValuesLeftEmpty) {
  ColumnFileReading reading = ReadColumnFileAt(Example("debutanizer.trn"));
  ASSERT_TRUE(reading.ok());
  ColumnFileData& data = reading.data;
  // These names are given angle brackets, an ampersand, quotes and a script tag, so the test can
  // check that each one is escaped where it is written.
  data.column.Name = "T<1>";
  data.column.ComponentNames.at(0) = "A&B</td><script>x</script>";
  data.column.Feeds.at(0).Name = "\"Feed\" 'one'";
  // Index 1 is stage 2 in the table, and that row's temperature cell must come out empty.
  data.column.Stages.at(1).Temperature = NAN;
  const std::vector<ColumnWarning> warnings = {{12, "a value <NAN> & more"}};
  std::ostringstream out;
  // The report is written directly here, so a made-up warning and a path with angle brackets can
  // be passed in.
  WriteHtmlReport("dir/<file>.trn", data, warnings, out);
  const std::string page = out.str();
  EXPECT_EQ(XmlFault(page), "");
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(OutsideReferences(page), std::vector<std::string>{});
  // None of the raw strings may appear anywhere in the page. The loop below then requires each
  // one's escaped form.
  for (const char* raw : {"T<1>", "<file>", "A&B", "\"Feed\"", "<NAN>"})
    EXPECT_EQ(page.find(raw), std::string::npos) << raw;
  for (const char* escaped :
       {"Column T&lt;1&gt; - dir/&lt;file&gt;.trn",
        "A&amp;B&lt;/td&gt;&lt;script&gt;x&lt;/script&gt;", "&quot;Feed&quot; &#39;one&#39;",
        "line 12: a value &lt;NAN&gt; &amp; more", "Checker warnings (1)"})
    EXPECT_NE(page.find(escaped), std::string::npos) << escaped;
  // Stage 2's temperature is an empty cell in the table: the row of stage 2
  // goes straight from the stage to an empty cell.
  EXPECT_NE(page.find("<tr><td class=\"n\">2</td><td class=\"n\"></td>"), std::string::npos);
}

TEST(HtmlReportTest, UsageAndFaults) {
  const std::string path = Example("debutanizer.trn");
  {
    std::ostringstream out, err;
    // Two file arguments with --html are a usage error, and the message states how many files were
    // given.
    const char* argv[] = {"fenwold-check", "--html", path.c_str(), path.c_str()};
    EXPECT_EQ(cli::RunCheckTool(4, argv, out, err), cli::kExitUsage);
    EXPECT_NE(err.str().find("--html writes the report of one file; 2 files were given"),
              std::string::npos);
  }
  {
    std::ostringstream out, err;
    // Asking for --html together with --csv is also a usage error.
    const char* argv[] = {"fenwold-check", "--html", "--csv", path.c_str()};
    EXPECT_EQ(cli::RunCheckTool(4, argv, out, err), cli::kExitUsage);
  }
  {
    std::ostringstream out, err;
    const std::string missing = path + ".missing";
    const char* argv[] = {"fenwold-check", "--html", missing.c_str()};
    // A missing file counts as a fault, not a usage error. Nothing is written to out, and err
    // names the missing path.
    EXPECT_EQ(cli::RunCheckTool(3, argv, out, err), cli::kCheckFaults);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(missing), std::string::npos);
  }
}

}  // namespace
}  // namespace fenwold::chart
