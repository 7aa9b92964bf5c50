#ifndef FENWOLD_CLI_CHECK_TOOL_H_
#define FENWOLD_CLI_CHECK_TOOL_H_

// The checker fenwold-check: reads column data files strictly
// (datafile/column_file_reader.h) and reports, for each, its faults or "ok"
// with a one-line summary and the warnings of datafile/column_check.h; or,
// with --csv, writes the stage profiles of one file as CSV
// (datafile/profile_csv.h), and with --csv=excel in the form for Excel.

#include <functional>
#include <ostream>
#include <string>

#include "cli/exit_status.h"
#include "datafile/profile_csv.h"

namespace fenwold::cli {

// Checks the file at `path` and writes its report to `out`: each fault on a
// line of its own, "PATH:LINE: message" ("PATH: message" for a fault of the
// whole file: it is not there, cannot be read, is empty, holds binary data,
// its lines end in LF only), or "PATH: ok: <summary>" followed by each
// warning as "PATH:LINE: warning: message". Returns kCheckOk, kCheckWarnings
// or kCheckFaults.
int CheckFile(const std::string& path, std::ostream& out);

// Reads the file at `path` and writes the CSV of its profiles in `form` to
// `out`, its warnings to `err` as CheckFile words them. A file with faults (or
// one that cannot be read) writes nothing to `out`, its faults to `err`.
// Returns kCheckOk, kCheckWarnings or kCheckFaults.
int WriteCsvOfFile(const std::string& path, std::ostream& out, std::ostream& err,
                   CsvForm form = CsvForm::kPlain);

// Runs the tool on `argv` (argv[0] is the program name). Reports go to `out`,
// usage errors to `err`; with --csv (or --csv=excel) the CSV goes to `out`,
// the file's report to `err`, and more than one file is a usage error.
// `bytes_as_they_are`, when given, is called before the CSV for Excel is
// written: it makes `out` pass the bytes on unchanged (standard output of a
// Windows program in text mode writes CR LF for each LF, so CR CR LF for the
// CR LF of that form). Returns the exit status (cli/exit_status.h): the worst
// over all files, or kExitUsage.
int RunCheckTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                 const std::function<void()>& bytes_as_they_are = {});

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_CHECK_TOOL_H_
