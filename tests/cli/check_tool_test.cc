/*
 * Runs the checking tool in-process through RunCheckTool, with string streams as standard output
 * and standard error, and compares the exit status and both texts exactly. The fixture writes a
 * column's sections into a test folder, optionally with one text replaced to break the file. The
 * cases cover the per-file report lines and the worst-of exit status, files that are missing,
 * folders, empty, binary or LF-only, usage errors with help and version, the --csv profiles in
 * both forms, and a report that cannot be written.
 */
#include "cli/check_tool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "datafile/column_file.h"
#include "datafile/column_file_reader.h"
#include "datafile/profile_csv.h"
#include "fenwold_version.h"
#include "tests/convert/case_files.h"
#include "tests/datafile/sample_column.h"
#include "tests/support/memory_print_target.h"
#include "tests/test_paths.h"

namespace fenwold::cli {
namespace {

using fenwold::testing::LineOf;

std::string Read(const std::string& path) { return fenwold::testing::ReadFile(path); }

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// Prepends the program name as argv[0]. The pointers in argv point into `args`, which lives until
// RunCheckTool returns.
ToolRun Check(std::vector<std::string> args) {
  args.insert(args.begin(), "fenwold-check");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int status = RunCheckTool(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

class CheckToolTest : public ::testing::Test {
 protected:
  // Writes the file of `column` as `name`, with `from` replaced by `to`.
  std::string Write(const std::string& name, const ColumnRecord& column,
                    const std::string& from = "", const std::string& to = "") {
    // The sections are built in memory first so that one text can be replaced before the file is
    // saved. `from` must occur in those bytes.
    MemoryPrintTarget target;
    WriteColumnSections(target, fenwold::testing::MakeSummary(), column, 1, "Distillation");
    std::string bytes = target.contents();
    if (!from.empty()) bytes.replace(bytes.find(from), from.size(), to);
    const std::string path = (folder / name).string();
    // Binary mode writes the bytes exactly, keeping their CR LF line ends.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::filesystem::path folder = fenwold::testing::TestFolder();
};

// Each file gets its own report lines, in the order the files are given, and the status is the
// worst over all of them: faults above warnings above ok.
TEST_F(CheckToolTest, ReportsAndExitStatus) {
  // MakeColumn's compositions do not sum to 1: a quarter of .125 and of .5.
  ColumnRecord clean = fenwold::testing::MakeColumn(3, 8, 0, 0, 0);
  // Eight vapour fractions of .125 sum to 1, which leaves the negative vapour flow as the one
  // warning in warned.trn.
  for (int k = 0; k < 3; ++k)
    for (int c = 0; c < 8; ++c) clean.Stages.at(k).VapourComposition.at(c) = .125;
  const std::string ok = Write("ok.trn", clean);
  ColumnRecord negative = clean;
  negative.Stages.at(1).VapourFlow = -1;
  const std::string warned = Write("warned.trn", negative);
  // Claiming four stages in a three-stage file makes the reader look for a fourth heat duty. It is
  // reported on the line after the third.
  const std::string broken =
      Write("broken.trn", clean, "CSM_NumStages =  3 ", "CSM_NumStages =  4 ");
  const std::string missing = (folder / "missing.trn").string();

  const std::string ok_line = ok +
                              ": ok: column T-100, 3 stages, 8 components, 0 feeds, "
                              "0 products, 0 pump-arounds\n";
  // The line number is looked up in ok.trn, whose layout is the same, since warned.trn differs
  // from it only in one flow value.
  const std::string warned_lines =
      warned +
      ": ok: column T-100, 3 stages, 8 components, 0 feeds, 0 products, "
      "0 pump-arounds\n" +
      warned + ":" + std::to_string(LineOf(Read(ok), "CSM_StgByStgLFlowVFlow =  2 ")) +
      ": warning: stage 2: negative vapour flow -1\n";
  const std::string broken_line =
      broken + ":" + std::to_string(LineOf(Read(ok), "CSM_HeatDuty =  3 ") + 1) +
      ": expected \"CSM_HeatDuty = \" for stage 4 of 4 (CSM_NumStages), found an "
      "empty line\n";
  const struct {
    std::vector<std::string> files;
    int status;
    std::string out;
  } cases[] = {
      {{ok}, kCheckOk, ok_line},
      {{warned}, kCheckWarnings, warned_lines},
      {{broken}, kCheckFaults, broken_line},
      {{ok, warned}, kCheckWarnings, ok_line + warned_lines},
      {{broken, warned, ok}, kCheckFaults, broken_line + warned_lines + ok_line},
      {{missing},
       kCheckFaults,
       missing + ": the file is not there (it may have been deleted or moved)\n"},
  };
  // Standard error stays empty in every case: the whole report, warnings and faults included, goes
  // to standard output.
  for (const auto& c : cases) {
    const ToolRun run = Check(c.files);
    EXPECT_EQ(run.status, c.status) << run.out;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

// A file that is no column data file at all, or whose every line has the same
// fault, gets one line saying so.
TEST_F(CheckToolTest, EachBadFileGetsOneLine) {
  const ColumnRecord column = fenwold::testing::MakeColumn(3, 2, 1, 1, 1);
  const std::string good = Read(Write("good.trn", column));
  const auto write = [&](const char* name, const std::string& bytes) {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  };
  // Deletes the CR of each CR LF pair, giving a copy of the good file whose lines end in LF only.
  std::string lf = good;
  for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
  // Written and then removed, so the path names a file that is no longer there.
  const std::string deleted = Write("deleted.trn", column);
  std::filesystem::remove(deleted);
  const struct {
    std::string path;
    std::string out;  // after "PATH"
  } cases[] = {
      {deleted, ": the file is not there (it may have been deleted or moved)"},
      {folder.string(), ": the file cannot be read: it is a folder"},
      {write("empty.trn", ""), ": the file is empty"},
      {write("picture.trn", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)),
       ": the file holds binary data, not the text of a column data file"},
      {write("unix.trn", lf),
       ": the file's lines end in LF only; a column data file's lines end in CR LF"},
      {write("notes.trn", "notes\n"),
       ": the file's lines end in LF only; a column data file's lines end in CR LF\n" +
           (folder / "notes.trn").string() +
           ":1: expected \" 4.0 [ORVEL TRN Data File]\", found \"notes\""},
  };
  for (const auto& c : cases) {
    const ToolRun run = Check({c.path});
    EXPECT_EQ(run.status, kCheckFaults) << c.path;
    EXPECT_EQ(run.out, c.path + c.out + "\n");
  }
#ifndef _WIN32
  // A FIFO is refused before it is opened: reading it could wait for ever.
  const std::string fifo = (folder / "fifo.trn").string();
  // The FIFO must be made for the case to test anything; 0600 lets only the owner read and write
  // it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(Check({fifo}).out,
            fifo +
                ": the file cannot be read: it is not a regular file (a device, a FIFO or a "
                "socket)\n");
#endif
}

// No file, or an unknown option, is a usage error, while --help and --version end with the ok
// status.
TEST_F(CheckToolTest, UsageErrors) {
  EXPECT_EQ(Check({}).status, kExitUsage);
  EXPECT_EQ(Check({"--no-such-option", "a.trn"}).status, kExitUsage);
  const ToolRun help = Check({"--help"});
  EXPECT_EQ(help.status, kCheckOk);
  // The help ends with the checker's own values of the tools' exit statuses.
  EXPECT_TRUE(
      help.out.ends_with("Exit status (the worst over all files):\n"
                         "  0  every file is ok, without warnings\n"
                         "  1  some file has faults or cannot be read\n"
                         "  2  usage error (also --csv with more than one file)\n"
                         "  4  no faults, but warnings\n"))
      << help.out;
  const ToolRun version = Check({"--version"});
  EXPECT_EQ(version.status, kCheckOk);
  EXPECT_EQ(version.out, std::string("fenwold-check ") + kVersion + "\n");
}

// --csv: the profiles of the one file on standard output, and nothing else
// there; its report, when it has something to say, on standard error.
TEST_F(CheckToolTest, CsvOfOneFile) {
  const std::string example =
      std::string(fenwold::testing::TestDataFolder()) + "/examples/debutanizer.trn";
  // The expected CSV is built from the example by the same ProfilesCsv the tool uses, so the
  // tool's output must match it byte for byte.
  const ColumnFileReading reading = ReadColumnFileAt(example);
  ASSERT_TRUE(reading.ok());
  const std::string csv = ProfilesCsv(reading.data.column);
  ASSERT_TRUE(csv.starts_with("Stage,Temperature (\u00B0C),")) << csv;
  ASSERT_EQ(std::count(csv.begin(), csv.end(), '\n'), 25);  // the header and 24 stages
  const std::string excel = ProfilesCsv(reading.data.column, CsvForm::kExcel);

  // Halves in both phases, so that the negative flow is the one warning.
  ColumnRecord negative = fenwold::testing::MakeColumn(3, 2, 0, 0, 0);
  // Two liquid fractions of .5 sum to 1, just as the vapour ones do.
  for (int k = 0; k < 3; ++k)
    for (int c = 0; c < 2; ++c) negative.Stages.at(k).LiquidComposition.at(c) = .5;
  negative.Stages.at(1).VapourFlow = -1;
  const std::string warned = Write("warned.trn", negative);
  const std::string broken =
      Write("broken.trn", negative, "CSM_NumStages =  3 ", "CSM_NumStages =  4 ");
  // The broken file's plain report is taken first, because with --csv the same text must appear on
  // standard error.
  const ToolRun broken_report = Check({broken});
  ASSERT_EQ(broken_report.status, kCheckFaults);

  // With --csv, the option may come before or after the file. Standard output gets only the CSV,
  // or nothing when the file has faults, and any report goes to standard error.
  const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {"an example", {"--csv", example}, kCheckOk, csv, ""},
      {"the option after the file", {example, "--csv"}, kCheckOk, csv, ""},
      {"warnings",
       {"--csv", warned},
       kCheckWarnings,
       ProfilesCsv(negative),
       warned + ":" + std::to_string(LineOf(Read(warned), "CSM_StgByStgLFlowVFlow =  2 ")) +
           ": warning: stage 2: negative vapour flow -1\n"},
      {"faults", {"--csv", broken}, kCheckFaults, "", broken_report.out},
      {"a missing file",
       {"--csv", (folder / "missing.trn").string()},
       kCheckFaults,
       "",
       (folder / "missing.trn").string() +
           ": the file is not there (it may have been deleted or moved)\n"},
      {"two files",
       {"--csv", example, warned},
       kExitUsage,
       "",
       "--csv writes the profiles of one file; 2 files were given\n"
       "Run with --help for more information.\n"},
      {"the form for Excel", {"--csv=excel", example}, kCheckOk, excel, ""},
      {"the form for Excel, warnings",
       {warned, "--csv=excel"},
       kCheckWarnings,
       ProfilesCsv(negative, CsvForm::kExcel),
       warned + ":" + std::to_string(LineOf(Read(warned), "CSM_StgByStgLFlowVFlow =  2 ")) +
           ": warning: stage 2: negative vapour flow -1\n"},
      {"the form for Excel, faults", {"--csv=excel", broken}, kCheckFaults, "", broken_report.out},
      {"a form it does not know",
       {"--csv=Word", example},
       kExitUsage,
       "",
       "--csv: --csv takes no value but excel\nRun with --help for more information.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = Check(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

// Both forms of a small file, byte for byte; standard output is made to take
// bytes as they are before the form for Excel is written, and only for it.
TEST_F(CheckToolTest, BothFormsOfTheCsvOfASmallFile) {
  const std::string small =
      std::string(fenwold::testing::TestDataFolder()) + "/cli/small_column.trn";
  // The expected header and rows of the two-stage file, which are the same in both forms. Only the
  // line ends and the leading bytes of the excel form differ.
  const std::string header =
      "Stage,Temperature (\u00B0C),Pressure (kPa),Liquid flow (kgmole/s),Vapour flow (kgmole/s),"
      "x Propane,x n-Butane,y Propane,y n-Butane";
  const std::string stage1 = "1,40,1000,0.5,0.25,0.75,0.25,0.875,0.125";
  const std::string stage2 = "2,90,1020,0.25,0.25,0.25,0.75,0.5,0.5";
  const struct {
    const char* option;
    std::string out;
    int made_bytes;  // times standard output was made to take bytes as they are
  } cases[] = {
      {"--csv", header + "\n" + stage1 + "\n" + stage2 + "\n", 0},
      {"--csv=excel", "\xEF\xBB\xBF" + header + "\r\n" + stage1 + "\r\n" + stage2 + "\r\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    const char* argv[] = {"fenwold-check", c.option, small.c_str()};
    std::ostringstream out, err;
    int made_bytes = 0;
    // The callback runs when the tool makes standard output take bytes as they are. It must run
    // before anything has been written, and only for the excel form.
    const int status = RunCheckTool(3, argv, out, err, [&] {
      EXPECT_EQ(out.str(), "") << "made to take bytes after writing";
      ++made_bytes;
    });
    EXPECT_EQ(status, kCheckOk);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(made_bytes, c.made_bytes);
  }
}

// A report that did not reach its reader (a full disk, a closed pipe) is no
// report: the files count as not checked.
TEST_F(CheckToolTest, AReportThatCannotBeWrittenIsAFailure) {
  // A buffer whose overflow always fails. With no put area to fill, every write reaches overflow,
  // so the stream fails at its first output.
  struct FullBuffer : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }
  } full;
  std::ostream out(&full);
  std::ostringstream err;
  const std::string path = Write("column.trn", fenwold::testing::MakeColumn(3, 8, 0, 0, 0));
  const char* argv[] = {"fenwold-check", path.c_str()};
  // The file itself is fine, but a report that cannot be written still gives the faults status and
  // a message on standard error.
  EXPECT_EQ(RunCheckTool(2, argv, out, err), kCheckFaults);
  EXPECT_EQ(err.str(), "cannot write the report to standard output\n");
  std::ostream csv_out(&full);
  const char* csv_argv[] = {"fenwold-check", "--csv", path.c_str()};
  // Standard error is cleared so the CSV run is judged only on its own messages, which must end
  // with the CSV write error.
  err.str("");
  EXPECT_EQ(RunCheckTool(3, csv_argv, csv_out, err), kCheckFaults);
  EXPECT_TRUE(err.str().ends_with("\ncannot write the CSV to standard output\n")) << err.str();
}

}  // namespace
}  // namespace fenwold::cli
