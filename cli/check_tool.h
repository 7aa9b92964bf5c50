#ifndef FENWOLD_CLI_CHECK_TOOL_H_
#define FENWOLD_CLI_CHECK_TOOL_H_

// The checker fenwold-check: reads column data files strictly
// (datafile/column_file_reader.h) and reports, for each, its faults or "ok"
// with a one-line summary and the warnings of datafile/column_check.h.

#include <ostream>
#include <string>

#include "cli/exit_status.h"

namespace fenwold::cli {

// Checks the file at `path` and writes its report to `out`: each fault on a
// line of its own, "PATH:LINE: message" ("PATH: message" for a fault of the
// whole file: it is not there, cannot be read, is empty, holds binary data,
// its lines end in LF only), or "PATH: ok: <summary>" followed by each
// warning as "PATH:LINE: warning: message". Returns kCheckOk, kCheckWarnings
// or kCheckFaults.
int CheckFile(const std::string& path, std::ostream& out);

// Runs the tool on `argv` (argv[0] is the program name). Reports go to `out`,
// usage errors to `err`. Returns the exit status (cli/exit_status.h): the
// worst over all files, or kExitUsage.
int RunCheckTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_CHECK_TOOL_H_
