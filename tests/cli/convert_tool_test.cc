/*
 * Tests for the fenwold-convert command line, mostly through the fixture's Tool helper, which
 * takes the tool's arguments and returns a ToolRun with the exit status and the text of standard
 * output and standard error. Each test writes case documents into the fixture's folder, runs the
 * tool and checks three things: the exit status constant, the exact or partial messages, and which
 * files exist afterwards. Some tests call RunConvertTool directly instead, which lets them supply
 * their own simulator, output streams and real-simulator options. The last test in the first
 * namespace drives CliUi on its own to check how a progress line is blanked before a message.
 */
#include "cli/convert_tool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <new>
#include <sstream>
#include <streambuf>

#include "cli/cli_ui.h"
#include "fenwold_version.h"
#include "sim/builtin_simulator.h"
#include "sim/utf8_path.h"
#include "tests/cli/tool_run.h"
#include "tests/convert/case_files.h"
#include "tests/datafile/sample_column.h"

namespace fenwold::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Json = nlohmann::json;

// A simulator for which memory runs out at the open.
class NoMemorySimulator : public sim::Simulator {
 public:
  // Every open fails as if allocation ran out, so the tool's handling of std::bad_alloc is reached
  // before any case data is read, both for a conversion and for --list.
  sim::Object Open(const std::string&) override { throw std::bad_alloc(); }
};

using testing::TwoColumns;

// With no -o, the output name is the case name with its extension replaced, so "small.hsc" is
// written as "small.trn" beside it. The one convertible column is chosen without -c, which the
// first message line reports.
TEST_F(ConvertToolTest, ConvertsToTheCaseNameWithTrnByDefault) {
  const std::string path = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  const ToolRun run = Tool({path});
  EXPECT_EQ(run.status, kExitSaved) << run.err;
  EXPECT_EQ(run.err,
            "Automatic selection of:  'T-1'\n"
            "File saved. Quit the Converter, and load the file into TARNO\n");
  EXPECT_THAT(testing::ReadFile(folder / "small.trn"), HasSubstr("CSM_ColName = T-1\r\n"));
}

// Names are UTF-8 on every platform, also where the system's narrow encoding
// (the ANSI code page on Windows) cannot hold their letters.
TEST_F(ConvertToolTest, NamesWithLettersBeyondTheAnsiCodePage) {
  // PathFromUtf8 and Utf8FromPath convert between UTF-8 strings and filesystem paths. The test
  // builds the folder from UTF-8 and hands the tool UTF-8 arguments, the form the tool's names
  // take on every platform.
  const std::filesystem::path dir = folder / PathFromUtf8("Kolonne-é漢");
  std::filesystem::create_directory(dir);
  const std::string case_path = testing::WriteCase(dir, "Fall-é漢.hsc", testing::SmallColumn());
  const std::string dir_path = Utf8FromPath(dir);
  // Two runs share the folder: one output name is derived from a UTF-8 case name, and the other is
  // given with -o. Each is checked by reading the written file back under its UTF-8 name.
  const struct {
    std::vector<std::string> args;
    const char* written;  // in `dir`
  } cases[] = {
      {{case_path}, "Fall-é漢.trn"},
      {{case_path, "-o", dir_path + "/Säule-漢.trn"}, "Säule-漢.trn"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.status, kExitSaved) << c.written << "\n" << run.err;
    EXPECT_THAT(testing::ReadFile(dir / PathFromUtf8(c.written)),
                HasSubstr("CSM_ColName = T-1\r\n"))
        << c.written;
  }
}

// Each case writes case.hsc, runs it with "-o out.trn" plus its extra arguments, and checks three
// things: the exit status, a part of standard error, and whether out.trn exists.
TEST_F(ConvertToolTest, ExitStatusTellsHowTheConversionEnded) {
  Json invalid = testing::SmallColumn();
  invalid["CaseValid"] = 0;
  Json none = testing::SmallColumn();
  none["/Flowsheet/Operations/0/VisibleTypeName"_json_pointer] = "Heater";
  // JSON index 0 is T-1 and index 2 is T-2. With T-1's type unreadable and T-2 marked valid, T-2
  // is converted, so "-c T-1" must end as a usage error with nothing saved.
  Json other_column = TwoColumns();  // T-1's type unreadable: T-2 is the one candidate
  other_column["/Flowsheet/Operations/0/VisibleTypeName"_json_pointer] = {{"$fail", "no type"}};
  other_column["/Flowsheet/Operations/2/IsValid"_json_pointer] = true;
  // JSON index 1 is E-1. The messages count operations from one, so its failed type read is listed
  // as "operation 2". T-1 is still converted, and the file is saved as incomplete.
  Json passed_over = TwoColumns();  // E-1 judged by T-1's type
  passed_over["/Flowsheet/Operations/1/VisibleTypeName"_json_pointer] = {{"$fail", "no type"}};
  // CountOnly gives the operations list a count of 40000, above the 32767 named in the case's
  // label. The count read then fails with an overflow, the conversion ends and nothing is saved.
  Json too_many = testing::CountOnly(testing::SmallColumn(), "/Flowsheet/Operations", 40000);
  too_many["/Flowsheet/FlowsheetBlockList"_json_pointer] = {{"$count", 2}};
  Json pump_arounds = testing::SmallColumn();
  Json& list =
      pump_arounds["/Flowsheet/Operations/0/ColumnFlowsheet/ColumnPumpAroundList"_json_pointer];
  // The list is replaced by 12 pump-arounds whose reads all fail. The count alone, 12 against the
  // file's 11, is what makes the save incomplete.
  list = Json::array();
  for (int i = 0; i < 12; ++i) list.push_back({{"$fail", "not read"}});
  Json components = testing::SmallColumn();
  Json& names = components
      ["/Flowsheet/Operations/0/ColumnFlowsheet/FluidCarrierList/0/FluidPackage/Components"_json_pointer];
  // This loop adds C2 to C101, which is 100 names. Together with the small column's own components
  // the count reaches 102, one above the 101 that the file holds.
  for (int i = 2; i < 102; ++i)
    names.push_back({{"name", std::string("C").append(std::to_string(i))}});
  Json incomplete = testing::SmallColumn();
  // Only the first stage's pressure read fails. The file is still saved, and the exit status marks
  // it as incomplete.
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
      {"-c names another column than the one converted",
       other_column,
       {"-c", "T-1"},
       kExitUsage,
       "The column converted is 'T-2', not 'T-1' as -c asks: nothing was saved.\n"},
      {"a failure passed over",
       passed_over,
       {"-c", "T-1"},
       kExitIncomplete,
       "- the type of operation 2: no type\n"},
      {"Count of Operations above 32767",
       too_many,
       {},
       kExitEnded,
       "Some data could not be read:\n- the number of operations in the flowsheet: overflow: "
       "Count of Operations = 40000"},
      {"12 pump-arounds",
       pump_arounds,
       {},
       kExitIncomplete,
       "The column data file was saved, but it is incomplete:\nthe column has 12 pump-arounds, "
       "and the file holds 11 at most.\nFile saved."},
      {"102 components",
       components,
       {},
       kExitIncomplete,
       "The column data file was saved, but it is incomplete:\nthe column has 102 components, "
       "and the file holds 101 at most.\nFile saved."},
  };
  for (const Case& k : cases) {
    std::vector<std::string> args = {testing::WriteCase(folder, "case.hsc", k.doc), "-o",
                                     (folder / "out.trn").string()};
    args.insert(args.end(), k.extra.begin(), k.extra.end());
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.status, k.status) << k.name << "\n" << run.err;
    EXPECT_THAT(run.err, HasSubstr(k.err)) << k.name;
    // The file must exist exactly for the two statuses that mean a save. It is removed afterwards
    // so that the next case starts without one.
    const bool saved = k.status == kExitSaved || k.status == kExitIncomplete;
    EXPECT_EQ(std::filesystem::exists(folder / "out.trn"), saved) << k.name;
    std::filesystem::remove(folder / "out.trn");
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
  // The name has no full stop, so the tool writes it with ".TRN" appended. The summary and the
  // read below both use out + ".TRN".
  const std::string out = (folder / "out").string();  // written as out.TRN
  const std::string summary =
      out + ".TRN: ok: column T-1, 2 stages, 2 components, 1 feed, 2 products, 0 pump-arounds\n";
  // A report is matched against the end of standard error, so the messages before it may vary. The
  // "@" placeholder stands for a line number known only once the file is written.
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
    // The "@" is replaced by the line of stage 2's temperature in the written file. If LineOf
    // finds that line at 40, the expected text becomes "out.TRN:40: warning: ...".
    if (const std::size_t at = report.find('@'); at != std::string::npos)
      report.replace(at, 1,
                     std::to_string(testing::LineOf(testing::ReadFile(out + ".TRN"),
                                                    "CSM_StgByStgTempPress =  2 ")));
    EXPECT_TRUE(run.err.ends_with(report)) << c.name << "\n" << run.err;
  }
}

// The case itself is never written over, also when the output's name comes
// from the case's: nothing is written and the case is intact.
TEST_F(ConvertToolTest, NeverWritesOverTheCase) {
  // This text is the expected content of both cases afterwards. The final comparisons use it to
  // show that neither run changed the case.
  const std::string text = testing::SmallColumn().dump(1);
  const std::string hsc = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  const std::string trn = testing::WriteCase(folder, "named.trn", testing::SmallColumn());
  // In the first case, -o names the case itself. In the second, the case already ends in ".trn",
  // so the output name derived from it is the case's own path.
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

// The working folder is named "run.1". An output of "out" has no full stop of its own, but its
// full path does, so no ".TRN" is added.
TEST_F(ConvertToolTest, OutputRuleLooksAtTheFullPath) {
  const std::string path = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  const std::filesystem::path dotted = folder / "run.1";
  std::filesystem::create_directory(dotted);
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(dotted);
  const ToolRun run = Tool({path, "-o", "out"});
  // The working directory is restored straight after the run, before any check, so that a failing
  // expectation cannot leave later tests inside "run.1".
  std::filesystem::current_path(was);
  EXPECT_EQ(run.status, kExitSaved) << run.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(dotted / "out"));  // the full path has a full stop
  EXPECT_FALSE(std::filesystem::exists(dotted / "out.TRN"));
}

TEST_F(ConvertToolTest, RunningOutOfMemoryEndsWithAMessage) {
  const std::string path = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  // The one simulator serves both runs. Each run must end with exactly the memory message, and no
  // output file may exist at the end.
  NoMemorySimulator simulator;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{path}, std::vector<std::string>{path, "--list"}}) {
    const ToolRun run = Tool(args, &simulator);
    EXPECT_EQ(run.status, kExitEnded) << args.size();
    EXPECT_EQ(run.err, "Not enough memory to go on: the conversion was stopped.\n");
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "small.trn"));
}

// A file that the simulator cannot open gets the fixed first line, then what
// is wrong with the file in plain words and what opens instead.
TEST_F(ConvertToolTest, OpenFailureSaysWhatIsWrongWithTheFile) {
#ifdef _WIN32
  // This sentence differs by platform. It is appended to the messages for empty files and for
  // files of another kind.
  const std::string opens =
      " The built-in simulator opens case documents only, such as the recordings that "
      "fenwold-convert CASE.hsc --record CASE.json writes; a case saved by HYSYS opens in HYSYS.";
#else
  const std::string opens =
      " On Linux Fenwold opens case documents only, such as the recording of a conversion made "
      "on Windows with fenwold-convert CASE.hsc --record CASE.json; a case saved by HYSYS opens "
      "only in HYSYS, on Windows.";
#endif
  const std::string neither =
      " of another kind, neither a case document nor a case saved by HYSYS.";
  // The file is written in binary mode so that the given bytes, line ends included, reach the file
  // unchanged.
  const auto write = [&](const char* name, const std::string& bytes) {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  };
  const std::string missing = (folder / "missing.hsc").string();
  const std::string empty = write("empty.hsc", "");
  const std::string blank = write("blank.hsc", " \r\n\r\n");
  const std::string t_text = write("t.hsc", "temperatures by stage\r\n1 85.2\r\n");
  const std::string renamed = write("report.hsc", "Column T-100: 24 stages\r\n");
  // The length is passed explicitly because the text holds zero bytes. Without it, the string
  // would stop at the first zero byte.
  const std::string binary = write("picture.hsc", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  const std::string saved = write("saved.hsc", std::string("SimulationCase10\0\x01", 18));
  const std::string cut =
      write("cut.hsc", "{\n  \"$format\": \"fenwold-case/1\",\n  \"CaseTitle\": ");
  const std::string no_comma =
      write("comma.hsc", "{\n  \"$format\": \"fenwold-case/1\"\n  \"CaseTitle\": \"x\"\n}\n");
  const struct {
    std::string path;
    std::string says;  // after the fixed first line
  } cases[] = {
      {missing, "There is no file \"" + missing + "\""},
      {folder.string(),
       "Case document \"" + folder.string() + "\": cannot be read: it is a folder"},
      {empty, "\"" + empty + "\" is empty: it holds no case." + opens},
      {blank, "\"" + blank + "\" is empty: it holds no case." + opens},
      {t_text, "\"" + t_text + "\" is not a case: it is a text file" + neither + opens},
      {renamed, "\"" + renamed + "\" is not a case: it is a text file" + neither + opens},
      {binary, "\"" + binary + "\" is not a case: it is a binary file" + neither + opens},
      {saved,
       "\"" + saved +
           "\" is not a case document of the built-in simulator: it is a case saved by HYSYS, "
           "which only HYSYS opens, and HYSYS runs only on Windows. Convert the case there with "
           "Fenwold, or record its conversion there (fenwold-convert CASE.hsc --record "
           "CASE.json): the recording converts here."},
      {cut, "Case document \"" + cut +
                "\" is damaged at line 3, column 16: the text ends there, in the middle of the "
                "document: the file is cut short"},
      {no_comma, "Case document \"" + no_comma +
                     "\" is damaged at line 3, column 3: a comma or a closing } is missing after "
                     "a member"},
  };
  // Every open failure starts with the same fixed first line. The plain-words reason follows on
  // the next line, and the whole of standard error is compared.
  for (const auto& c : cases) {
    const ToolRun run = Tool({c.path});
    EXPECT_EQ(run.status, kExitEnded) << c.path;
    EXPECT_EQ(run.err, " OLE Fault. HYSYS not installed/registered !\n" + c.says + "\n");
  }
}

// The listing goes to standard output as tab-separated name, type and convergence. It ends with
// kExitSaved although no column file is written.
TEST_F(ConvertToolTest, ListShowsConvertibleOperations) {
  const ToolRun run = Tool({testing::WriteCase(folder, "case.hsc", TwoColumns()), "--list"});
  EXPECT_EQ(run.status, kExitSaved) << run.err;
  EXPECT_EQ(run.out, "T-1\tDistillation\tconverged\nT-2\tDistillation\tnot converged\n");
}

TEST_F(ConvertToolTest, UsageErrors) {
  // With no arguments there is no case, so the call is a usage error. An unknown option is a usage
  // error even after a valid case name.
  EXPECT_EQ(Tool({}).status, kExitUsage);
  EXPECT_EQ(Tool({"a.hsc", "--bogus"}).status, kExitUsage);
  const ToolRun help = Tool({"--help"});
  EXPECT_EQ(help.status, 0);
  // The help ends with the converter's values of the tools' exit statuses,
  // each meaning's further lines under its first.
  EXPECT_TRUE(help.out.ends_with(
      "Exit status:\n"
      "  0  the column data file was saved, and every value was read\n"
      "  1  the conversion ended with a message; nothing was saved (the case could not\n"
      "     be opened, is not valid, has no convertible column, the column is not\n"
      "     converged, the simulator stopped answering, or the file could not be\n"
      "     written)\n"
      "  2  usage error, several convertible columns and no (or no matching) -c,\n"
      "     or the column converted would not be the one -c names (nothing saved)\n"
      "  3  the file was saved, but not everything could be read or written: some\n"
      "     data could not be read (each failure is listed, with its reason), or the\n"
      "     column does not fit the file's tables; the file is incomplete\n"
      "  4  the conversion ended as above, but the recording (--record) could not be\n"
      "     written\n"
      "  130  interrupted (Ctrl+C, the console closed, SIGTERM or SIGHUP); nothing was\n"
      "       saved, and a simulator the tool started was quit once it answered (ended,\n"
      "       and that said, if it did not answer within the wait limit; under Wine only\n"
      "       Ctrl+C reaches the Windows tool: a signal to end ends it at once)\n"))
      << help.out;
  // --version alone, even without a case: the product's one version.
  const ToolRun version = Tool({"--version"});
  // --version needs no case and ends with status 0. It prints the tool name followed by kVersion.
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("fenwold-convert ") + kVersion + "\n");
}

// Arguments that name nothing, or that a listing would ignore, are usage
// errors said on standard error; nothing is read or written.
TEST_F(ConvertToolTest, EmptyNamesAndOptionsAListingIgnoresAreUsageErrors) {
  // Each case names a real case file except the first, and out.trn is a valid output path. So any
  // refusal comes from the argument checks alone.
  const std::string path = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  const std::string out = (folder / "out.trn").string();
  const struct {
    const char* label;
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {"an empty case", {""}, "CASE: must not be empty"},
      {"an empty output", {path, "-o", ""}, "must not be empty"},
      {"an empty recording", {path, "--record", ""}, "must not be empty"},
      {"an empty column", {path, "-c", ""}, "--column: must not be empty"},
      {"--list with -o", {path, "--list", "-o", out}, "excludes"},
      {"--list with -c", {path, "--list", "-c", "T-1"}, "excludes"},
      {"--list with --check", {path, "--list", "--check"}, "excludes"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.status, kExitUsage) << c.label;
    EXPECT_THAT(run.err, HasSubstr(c.says)) << c.label << ": " << run.err;
    // Standard output stays empty even for the --list cases, so the refusal happens before any
    // listing is printed.
    EXPECT_EQ(run.out, "") << c.label;
  }
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_FALSE(std::filesystem::exists(folder / "small.trn"));
}

// A stream that takes nothing, as a full disk or a closed pipe.
class FullBuffer : public std::streambuf {
 protected:
  // Returning eof from overflow makes every write that needs buffer space fail. The ostream then
  // sets badbit, which the tool must notice after writing the listing.
  int overflow(int) override { return traits_type::eof(); }
};

TEST_F(ConvertToolTest, AListingThatCannotBeWrittenIsAFailure) {
  const std::string path = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  const char* argv[] = {"fenwold-convert", path.c_str(), "--list"};
  FullBuffer full;
  std::ostream out(&full);
  std::ostringstream err;
  sim::BuiltinSimulator simulator;
  // The argument count of 3 matches argv. Since the listing cannot be written, the run ends as a
  // failure rather than with the listing's usual kExitSaved.
  EXPECT_EQ(RunConvertTool(3, argv, simulator, out, err), kExitEnded);
  EXPECT_THAT(err.str(), HasSubstr("cannot write the listing of " + path));
}

// Thousands of failures make a message a person can still read: the first
// ones, then how many more.
TEST_F(ConvertToolTest, LongListsOfFailuresAreCutWithACount) {
  // There are 30 operations whose type reads all fail. Twenty are listed, so the count line reads
  // "... and 10 more".
  Json broken = Json::array();
  for (int k = 0; k < 30; ++k)
    broken.push_back(
        {{"name", "V-" + std::to_string(k)}, {"VisibleTypeName", {{"$fail", "gone"}}}});
  // No column at all: the tool lists what it passed over after the message.
  Json none = testing::SmallColumn();
  none["/Flowsheet/Operations"_json_pointer] = broken;
  // A column before them: the warning before the save lists them.
  Json column = testing::SmallColumn();
  // The broken operations are appended after the small column's two operations. Every listed
  // number therefore moves up by two, and the twentieth failure becomes "operation 22".
  for (const Json& operation : broken)
    column["/Flowsheet/Operations"_json_pointer].push_back(operation);
  const struct {
    const char* label;
    Json doc;
    const char* last_listed;  // the twentieth failure, then the count of the rest
    const char* left_out;     // the first failure not listed
  } cases[] = {
      {"no column", none, "- the type of operation 20: gone\n... and 10 more\n", "operation 21:"},
      // The small column's case holds two operations before the broken ones.
      {"a column", column, "- the type of operation 22: gone\n... and 10 more\n", "operation 23:"},
  };
  for (const auto& c : cases) {
    const ToolRun run =
        Tool({testing::WriteCase(folder, "many.hsc", c.doc), "-o", (folder / "many.trn").string()});
    // The twentieth failure must be present and the twenty-first absent, which pins the cut to
    // exactly twenty entries.
    EXPECT_THAT(run.err, HasSubstr(c.last_listed)) << c.label << ": " << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr(c.left_out))) << c.label;
  }
}

// Progress is shown only when asked for (on a terminal), as one line that is
// blanked out before the next message.
TEST(CliUiTest, ProgressLineIsClearedBeforeAMessage) {
  std::ostringstream err;
  // CliUi writes to err only. The test builds it with no progress line enabled, so the first
  // ShowProgress call must write nothing.
  CliUi ui("case.hsc", "out.trn", std::nullopt, err);
  const Progress stage{"the stage profiles", "stage", 10, 40};
  ui.ShowProgress(stage);
  EXPECT_EQ(err.str(), "");
  ui.SetProgressLine(true);
  ui.ShowProgress(stage);
  ui.ShowMessage("Column is not converged.");
  const std::string line = "Reading the stage profiles: stage 10 of 40";
  // The progress line is written after a carriage return. Before the message, it is overwritten
  // with as many spaces as it has characters, and a further carriage return puts the message at
  // the start of the line.
  EXPECT_EQ(err.str(),
            "\r" + line + "\r" + std::string(line.size(), ' ') + "\rColumn is not converged.\n");
}

}  // namespace
}  // namespace fenwold::cli

namespace fenwold::cli {
namespace {

// A simulator that only notes what it was asked to open.
class NotingSimulator : public sim::Simulator {
 public:
  // The path is recorded before the throw, and the Failure ends every conversion. Each case
  // therefore ends with kExitEnded, and "opened" tells which simulator was asked.
  sim::Object Open(const std::string& path) override {
    opened.push_back(path);
    throw Failure("not opened here");
  }
  std::vector<std::string> opened;
};

// Where the real simulator is offered, a case document (a recording above
// all) still converts with the built-in simulator, and what the simulator
// saved goes to it; --simulator forces either. What only the real simulator
// answers is refused for a case document.
TEST_F(ConvertToolTest, CaseDocumentsGoToTheBuiltInSimulatorAndSavedCasesToTheReal) {
  const std::string document = testing::WriteCase(folder, "recording.hsc", testing::SmallColumn());
  const std::string saved = (folder / "saved.hsc").string();
  std::ofstream(saved, std::ios::binary) << std::string("SimulationCase10\0\x01", 18);
  const struct {
    std::vector<std::string> args;
    bool real;
    // The tool takes --timeout in seconds, and the callback receives milliseconds: "--timeout 5"
    // arrives as 5000.
    unsigned long timeout = 0;  // the wait limit handed over, in ms; 0: none
  } cases[] = {
      {{document}, false},
      {{saved}, true},
      {{saved, "--timeout", "5"}, true, 5000},
      {{document, "--simulator", "com"}, true},
      {{saved, "--simulator", "builtin"}, false},
      {{(folder / "missing.hsc").string()}, false},  // the built-in one says it is missing
  };
  for (const auto& c : cases) {
    NotingSimulator builtin, real;
    int member_maps = 0;
    unsigned long timeout = 0;
    // The options give the tool the real simulator along with three callbacks. The first counts
    // member-map calls, the second keeps the wait limit, and the third only returns 0.
    const RealSimulatorOptions options{&real,
                                       [&](const std::optional<std::string>&) { ++member_maps; },
                                       [&](unsigned long milliseconds) { timeout = milliseconds; },
                                       [](const std::string&, const std::optional<std::string>&,
                                          std::ostream&, std::ostream&) { return 0; }};
    std::vector<const char*> argv{"fenwold-convert"};
    for (const std::string& a : c.args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    EXPECT_EQ(
        RunConvertTool(static_cast<int>(argv.size()), argv.data(), builtin, out, err, &options),
        kExitEnded)
        << c.args.front() << "\n"
        << err.str();
    // Exactly one of the two simulators is asked to open, and only once. The other is never asked.
    EXPECT_EQ((c.real ? real : builtin).opened.size(), 1u) << c.args.front();
    EXPECT_TRUE((c.real ? builtin : real).opened.empty()) << c.args.front();
    // The member-map callback runs only on the real simulator's path. A case sent to the built-in
    // simulator skips it.
    EXPECT_EQ(member_maps, c.real ? 1 : 0) << c.args.front();
    EXPECT_EQ(timeout, c.timeout) << c.args.front();
  }
  NotingSimulator builtin, real;
  const RealSimulatorOptions options{&real, [](const std::optional<std::string>&) {},
                                     [](unsigned long) {},
                                     [](const std::string&, const std::optional<std::string>&,
                                        std::ostream&, std::ostream&) { return 0; }};
  // The case document goes to the built-in simulator. --probe is an option for the real simulator
  // alone, so this run is a usage error.
  const char* argv[] = {"fenwold-convert", document.c_str(), "--probe"};
  std::ostringstream out, err;
  EXPECT_EQ(RunConvertTool(3, argv, builtin, out, err, &options), kExitUsage);
  EXPECT_THAT(err.str(),
              HasSubstr("--probe, --member-map and --timeout are for the simulator itself"));
}

}  // namespace
}  // namespace fenwold::cli
