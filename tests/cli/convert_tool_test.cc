#include "cli/convert_tool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/cli/tool_run.h"
#include "tests/convert/case_files.h"
#include "tests/datafile/sample_column.h"

namespace fenwold::cli {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

using testing::Tool;
using testing::ToolRun;

Json TwoColumns() {
  Json doc = testing::SmallColumn();
  Json t2 = doc["/Flowsheet/Operations/0"_json_pointer];
  t2["name"] = "T-2";
  t2["IsValid"] = false;
  doc["/Flowsheet/Operations"_json_pointer].push_back(t2);
  return doc;
}

class ConvertToolTest : public ::testing::Test {
 protected:
  std::filesystem::path folder = testing::TestFolder();
};

TEST_F(ConvertToolTest, ConvertsToTheCaseNameWithTrnByDefault) {
  const std::string path = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  const ToolRun run = Tool({path});
  EXPECT_EQ(run.status, kExitSaved) << run.err;
  EXPECT_EQ(run.err,
            "Automatic selection of:  'T-1'\n"
            "File saved. Quit the Converter, and load the file into TARNO\n");
  EXPECT_THAT(testing::ReadFile(folder / "small.trn"), HasSubstr("CSM_ColName = T-1\r\n"));
}

TEST_F(ConvertToolTest, OutputWithoutAnyFullStopGetsTrnInUpperCase) {
  const std::string path = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  const std::filesystem::path dir = folder / "out_dir";
  std::filesystem::create_directory(dir);
  const ToolRun run = Tool({path, "-o", (dir / "result").string()});
  EXPECT_EQ(run.status, kExitSaved) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir / "result.TRN"));
}

TEST_F(ConvertToolTest, ExitStatusTellsHowTheConversionEnded) {
  Json invalid = testing::SmallColumn();
  invalid["CaseValid"] = 0;
  Json none = testing::SmallColumn();
  none["/Flowsheet/Operations/0/VisibleTypeName"_json_pointer] = "Heater";
  Json incomplete = testing::SmallColumn();
  incomplete
      ["/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/Pressure"_json_pointer] =
          {{"$fail", "no pressure"}};
  struct Case {
    const char* name;
    Json doc;
    std::vector<std::string> extra;
    int status;
    const char* err;  // a part of standard error
  } cases[] = {
      {"invalid", invalid, {}, kExitEnded, "Simulation is not valid.\n"},
      {"no candidate",
       none,
       {},
       kExitEnded,
       "No convertable units found.\nOnly the following unit types may be converted:-\n\n"
       "Distillation\nColumn Sub-Flowsheet\nRefluxed Absorber\n\n"},
      {"several, no -c", TwoColumns(), {}, kExitUsage, "choose one with -c:\n  T-1\n  T-2\n"},
      {"several, unknown -c",
       TwoColumns(),
       {"-c", "T-9"},
       kExitUsage,
       "No convertible column is named 'T-9'"},
      {"several, -c picks", TwoColumns(), {"-c", "T-1"}, kExitSaved, "File saved."},
      {"several, -c not converged",
       TwoColumns(),
       {"-c", "T-2"},
       kExitEnded,
       "Column is not converged.\n"},
      {"incomplete", incomplete, {}, kExitIncomplete, "no pressure"},
  };
  for (const Case& k : cases) {
    std::vector<std::string> args = {testing::WriteCase(folder, "case.hsc", k.doc), "-o",
                                     (folder / "out.trn").string()};
    args.insert(args.end(), k.extra.begin(), k.extra.end());
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.status, k.status) << k.name << "\n" << run.err;
    EXPECT_THAT(run.err, HasSubstr(k.err)) << k.name;
  }
}

// --check reads the file just written back and reports on it. A stage
// profile read that fails at the first stage's pressure leaves the second
// stage at 0, which the check flags.
TEST_F(ConvertToolTest, CheckReportsOnTheFileWritten) {
  Json no_pressure = testing::SmallColumn();
  no_pressure
      ["/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/Pressure"_json_pointer] =
          {{"$fail", "no pressure"}};
  const std::string out = (folder / "out").string();  // written as out.TRN
  const std::string summary =
      out + ".TRN: ok: column T-1, 2 stages, 2 components, 1 feed, 2 products, 0 pump-arounds\n";
  const struct {
    const char* name;
    Json doc;
    std::vector<std::string> flags;
    int status;
    std::string report;  // the end of standard error; @ for the line of stage 2's temperature
  } cases[] = {
      {"clean", testing::SmallColumn(), {"--check"}, kExitSaved, summary},
      {"warned",
       no_pressure,
       {"--check"},
       kExitIncomplete,
       summary + out +
           ".TRN:@: warning: stage 2: the temperature is 0 while its neighbours' are not\n"},
      {"without --check", testing::SmallColumn(), {}, kExitSaved, "into TARNO\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {testing::WriteCase(folder, "case.hsc", c.doc), "-o", out};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.err;
    std::string report = c.report;
    if (const std::size_t at = report.find('@'); at != std::string::npos)
      report.replace(at, 1,
                     std::to_string(testing::LineOf(testing::ReadFile(out + ".TRN"),
                                                    "CSM_StgByStgTempPress =  2 ")));
    EXPECT_TRUE(run.err.ends_with(report)) << c.name << "\n" << run.err;
  }
}

TEST_F(ConvertToolTest, OpenFailureGivesTheSimulatorsReason) {
  const std::string path = (folder / "missing.hsc").string();
  const ToolRun run = Tool({path});
  EXPECT_EQ(run.status, kExitEnded);
  EXPECT_THAT(run.err, HasSubstr(" OLE Fault. HYSYS not installed/registered !\n"));
  EXPECT_THAT(run.err, HasSubstr("missing.hsc"));
}

TEST_F(ConvertToolTest, ListShowsConvertibleOperations) {
  const ToolRun run = Tool({testing::WriteCase(folder, "case.hsc", TwoColumns()), "--list"});
  EXPECT_EQ(run.status, kExitSaved) << run.err;
  EXPECT_EQ(run.out, "T-1\tDistillation\tconverged\nT-2\tDistillation\tnot converged\n");
}

TEST_F(ConvertToolTest, UsageErrors) {
  EXPECT_EQ(Tool({}).status, kExitUsage);
  EXPECT_EQ(Tool({"a.hsc", "--bogus"}).status, kExitUsage);
  const ToolRun help = Tool({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, HasSubstr("Exit status:"));
}

}  // namespace
}  // namespace fenwold::cli
