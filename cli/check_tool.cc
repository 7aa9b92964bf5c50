/*
 * Parses fenwold-check's command line with CLI11. Each file is then read strictly with
 * ReadColumnFileAt and gets one of two outputs: a report of its faults, or "ok" with a summary and
 * its warnings. With --csv, one file's profiles are written as CSV instead. CheckFile and
 * WriteCsvOfFile share WriteFaults and WriteWarnings and differ only in which stream gets the
 * report. RunCheckTool folds the per-file results into the worst status, and an output that cannot
 * be flushed turns the run into a fault status.
 */
#include "cli/check_tool.h"

#include <CLI/CLI.hpp>
#include <vector>

#include "datafile/column_check.h"
#include "datafile/column_file_reader.h"
#include "datafile/profile_csv.h"
#include "fenwold_version.h"

namespace fenwold::cli {

namespace {

// This is the help text shown after the options. It ends on a heading because ExitStatusLines
// appends the status table right after it.
constexpr const char* kFooter =
    R"(Each file is read as strictly as TARNO's column data files are written:
section order and headings, every key and count, CR LF line ends, numbers in
the print form. Its faults are listed one a line as FILE:LINE: message (a
fault met on many lines once, saying on how many; a fault of the whole file,
such as an empty file or one whose lines end in LF only, as FILE: message);
a file without faults gets "ok" and a summary, then its warnings: a stage at 0
among non-zero neighbours, compositions that do not sum to 1 within 1e-6, a
negative flow, a pressure profile that is not monotonic, a value that is not a
finite number.

With --csv, the stage profiles of the one FILE go to standard output as CSV
(UTF-8, a header row with the units, then a row per stage: temperature,
pressure, liquid and vapour flows, then the liquid (x) and vapour (y) mole
fraction of each component; a value that is not a finite number is an empty
field), and its faults or warnings to standard error. A file with faults
gives no CSV. With --csv=excel the CSV is the same, but begins with a UTF-8
byte order mark and its lines end with CR LF, as Excel reads it right
(without the mark, Excel garbles the degree sign and letters beyond ASCII).

Exit status (the worst over all files):
)";

void WriteFaults(const std::string& path, const std::vector<ColumnFileFault>& faults,
                 std::ostream& out) {
  for (const ColumnFileFault& fault : faults) {
    out << path;
    // A line of 0 marks a fault of the whole file, written as "PATH: message" without a line
    // number.
    if (fault.line > 0) out << ':' << fault.line;
    out << ": " << fault.message << '\n';
  }
}

// Writes each warning about `data` to `out`; returns kCheckOk or kCheckWarnings.
int WriteWarnings(const std::string& path, const ColumnFileData& data, std::ostream& out) {
  // Reached only for a file that read without faults; each warning carries its own line.
  const std::vector<ColumnWarning> warnings = CheckColumn(data);
  for (const ColumnWarning& warning : warnings)
    out << path << ':' << warning.line << ": warning: " << warning.message << '\n';
  return warnings.empty() ? kCheckOk : kCheckWarnings;
}

}  // namespace

int CheckFile(const std::string& path, std::ostream& out) {
  const ColumnFileReading reading = ReadColumnFileAt(path);
  // A file with faults gets no summary and no warnings; its status is faults whatever else it
  // holds.
  if (!reading.ok()) {
    WriteFaults(path, reading.faults, out);
    return kCheckFaults;
  }
  out << path << ": ok: " << ColumnSummary(reading.data) << '\n';
  return WriteWarnings(path, reading.data, out);
}

int WriteCsvOfFile(const std::string& path, std::ostream& out, std::ostream& err, CsvForm form) {
  const ColumnFileReading reading = ReadColumnFileAt(path);
  if (!reading.ok()) {
    WriteFaults(path, reading.faults, err);
    return kCheckFaults;
  }
  // The CSV is complete on `out` before any warning goes to `err`, so standard output holds
  // nothing but CSV.
  WriteProfilesCsv(reading.data.column, out, form);
  return WriteWarnings(path, reading.data, err);
}

int RunCheckTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                 const std::function<void()>& bytes_as_they_are) {
  CLI::App app{"Checks TARNO column data files (.trn) as Fenwold writes them.", "fenwold-check"};
  std::vector<std::string> files;
  // Empty without --csv; "true" for --csv alone (CLI11's value of a flag
  // given without one), "excel" for --csv=excel.
  std::string csv_form;
  // required(): without at least one FILE, CLI11 raises a parse error, which ends as kExitUsage
  // below.
  app.add_option("FILE", files, "a column data file (.trn)")->required();
  app.add_flag("--csv", csv_form,
               "write the stage profiles of FILE as CSV to standard output (one FILE only); "
               "--csv=excel: in the form for Excel")
      ->check(
          [](const std::string& value) -> std::string {
            // Any other value, such as --csv=foo, fails the check as a parse error. After parsing,
            // `csv_form` is therefore empty, "true" or "excel".
            return value == "true" || value == "excel" ? "" : "--csv takes no value but excel";
          },
          "", "csv form")
      ->option_text("[=excel]");
  app.set_version_flag("--version", std::string("fenwold-check ") + kVersion);
  app.footer(kFooter + ExitStatusLines(BatchTool::kCheck));
  app.allow_windows_style_options(false);  // a file name may start with "/"
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help or version text to `out` and errors to `err`. A return of 0 means
    // --help or --version was asked for, which ends as ok.
    return app.exit(e, out, err) == 0 ? kCheckOk : kExitUsage;
  }
  const bool csv = !csv_form.empty();
  // The CSV of two files would run together on one stream, so with --csv any count other than one
  // is refused.
  if (csv && files.size() != 1) {
    err << "--csv writes the profiles of one file; " << files.size() << " files were given\n"
        << "Run with --help for more information.\n";
    return kExitUsage;
  }
  // Faults outweigh warnings, warnings outweigh ok.
  const auto weight = [](int status) {
    // For example, statuses ok, faults, warnings over three files: faults (weight 2) replaces ok
    // (0), and the later warnings (1) does not replace faults.
    return status == kCheckFaults ? 2 : status == kCheckWarnings ? 1 : 0;
  };
  int status = kCheckOk;
  if (csv) {
    const CsvForm form = csv_form == "excel" ? CsvForm::kExcel : CsvForm::kPlain;
    // This must run before the first byte is written, the byte order mark included, or each CR LF
    // of the Excel form would reach the file as CR CR LF.
    if (form == CsvForm::kExcel && bytes_as_they_are) bytes_as_they_are();
    status = WriteCsvOfFile(files[0], out, err, form);
  } else {
    for (const std::string& file : files) {
      const int result = CheckFile(file, out);
      if (weight(result) > weight(status)) status = result;
    }
  }
  // A report that did not reach its reader (a full disk, a closed pipe) is
  // no report: the files count as not checked.
  if (!out.flush()) {
    // Whatever the files' own statuses were, an unwritten report makes the run end with faults.
    err << "cannot write the " << (csv ? "CSV" : "report") << " to standard output\n";
    return kCheckFaults;
  }
  return status;
}

}  // namespace fenwold::cli
