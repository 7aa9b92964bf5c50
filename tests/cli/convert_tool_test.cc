#include "cli/convert_tool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/builtin_simulator.h"
#include "sim/utf8_path.h"
#include "tests/cli/tool_run.h"
#include "tests/convert/case_files.h"

namespace fenwold::cli {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

Json TwoColumns() {
  Json doc = testing::SmallColumn();
  Json t2 = doc["/Flowsheet/Operations/0"_json_pointer];
  t2["name"] = "T-2";
  t2["IsValid"] = false;
  doc["/Flowsheet/Operations"_json_pointer].push_back(t2);
  return doc;
}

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

// Names are UTF-8 on every platform, also where the system's narrow encoding
// (the ANSI code page on Windows) cannot hold their letters.
TEST_F(ConvertToolTest, NamesWithLettersBeyondTheAnsiCodePage) {
  const std::filesystem::path dir = folder / PathFromUtf8("Kolonne-é漢");
  std::filesystem::create_directory(dir);
  const std::string case_path = testing::WriteCase(dir, "Fall-é漢.hsc", testing::SmallColumn());
  const std::string dir_path = Utf8FromPath(dir);
  const struct {
    std::vector<std::string> args;
    const char* written;  // in `dir`
  } cases[] = {
      {{case_path}, "Fall-é漢.trn"},
      {{case_path, "-o", dir_path + "/Säule-漢.trn"}, "Säule-漢.trn"},
      {{case_path, "-o", dir_path + "/Säule-漢"}, "Säule-漢.TRN"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.status, kExitSaved) << c.written << "\n" << run.err;
    EXPECT_THAT(testing::ReadFile(dir / PathFromUtf8(c.written)),
                HasSubstr("CSM_ColName = T-1\r\n"))
        << c.written;
  }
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

// The case itself is never written over, also when the output's name comes
// from the case's: nothing is written and the case is intact.
TEST_F(ConvertToolTest, NeverWritesOverTheCase) {
  const std::string text = testing::SmallColumn().dump(1);
  const std::string hsc = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  const std::string trn = testing::WriteCase(folder, "named.trn", testing::SmallColumn());
  const std::vector<std::string> cases[] = {{hsc, "-o", hsc}, {trn}};
  for (const auto& args : cases) {
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.status, kExitEnded) << run.err;
    EXPECT_THAT(run.err, HasSubstr("The column data file was not saved.\n"));
    EXPECT_THAT(run.err, HasSubstr("it is the case file being converted"));
    EXPECT_THAT(run.err, ::testing::Not(HasSubstr("File saved")));
  }
  EXPECT_EQ(testing::ReadFile(hsc), text);
  EXPECT_EQ(testing::ReadFile(trn), text);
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
