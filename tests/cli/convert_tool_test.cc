#include "cli/convert_tool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "sim/builtin_simulator.h"
#include "tests/convert/case_files.h"
#include "tests/datafile/child_process.h"

namespace fenwold::cli {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

ToolRun Tool(std::vector<std::string> args) {
  args.insert(args.begin(), "fenwold-convert");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  sim::BuiltinSimulator simulator;
  std::ostringstream out, err;
  const int status =
      RunConvertTool(static_cast<int>(argv.size()), argv.data(), simulator, out, err);
  return {status, out.str(), err.str()};
}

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

// The case itself, by any name, and a FIFO are refused: nothing is written
// and the case is intact.
TEST_F(ConvertToolTest, NeverWritesOverTheCaseOrASpecialFile) {
  const std::string text = testing::SmallColumn().dump(1);
  const std::string hsc = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  const std::string trn = testing::WriteCase(folder, "named.trn", testing::SmallColumn());
  std::filesystem::create_symlink(hsc, folder / "link.trn");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  const struct {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{hsc, "-o", hsc}, "it is the case file being converted"},
      {{hsc, "-o", (folder / "link.trn").string()}, "it is the case file being converted"},
      {{trn}, "it is the case file being converted"},  // the default output is the case
      {{hsc, "-o", (folder / "pipe").string()}, "it is not a regular file"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.status, kExitEnded) << run.err;
    EXPECT_THAT(run.err, HasSubstr("The column data file was not saved.\n"));
    EXPECT_THAT(run.err, HasSubstr(c.reason));
    EXPECT_THAT(run.err, ::testing::Not(HasSubstr("File saved")));
  }
  EXPECT_EQ(testing::ReadFile(hsc), text);
  EXPECT_EQ(testing::ReadFile(trn), text);
  EXPECT_FALSE(std::filesystem::exists(folder / "pipe.TRN"));
}

// An existing output file in a folder where the user may create no file is
// written all the same, as the user could write that file.
TEST_F(ConvertToolTest, SavesOverAFileInAFolderTheUserCannotWrite) {
  const std::string hsc = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  const std::filesystem::path out_dir = folder / "locked";
  std::filesystem::create_directory(out_dir);
  const std::string out = (out_dir / "out.trn").string();
  std::ofstream(out) << "earlier";
  const testing::Unprivileged user = testing::UnprivilegedUser();
  if (!user.available) GTEST_SKIP() << user.why;
  ASSERT_EQ(::chown(out.c_str(), user.uid, user.gid), 0);
  std::filesystem::permissions(
      out_dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                   std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  const int status = testing::InChildAs(user, [&] {
    if (::access(out_dir.c_str(), W_OK) == 0) return 77;
    return Tool({hsc, "-o", out}).status;
  });
  std::filesystem::permissions(out_dir, std::filesystem::perms::owner_all);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
    GTEST_SKIP() << "the folder stays writable for " << user.why;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitSaved) << status;
  EXPECT_THAT(testing::ReadFile(out), HasSubstr("CSM_ColName = T-1\r\n"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out_dir), {}), 1);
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
