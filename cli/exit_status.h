#ifndef FENWOLD_CLI_EXIT_STATUS_H_
#define FENWOLD_CLI_EXIT_STATUS_H_

// The exit statuses of the batch tools fenwold-convert and fenwold-check: one
// enum for both, and one table of what each value means to each tool, from
// which both --help texts take their "Exit status" lines. README.md says the
// same in its own words.

#include <string>

namespace fenwold::cli {

// The names say what a value means to the tool named; kExitStatuses says it
// in full.
enum ExitStatus : int {
  // fenwold-convert
  kExitSaved = 0,
  kExitEnded = 1,
  kExitUsage = 2,  // fenwold-check too
  kExitIncomplete = 3,
  kExitNotRecorded = 4,
  kExitInterrupted = 130,  // as shells report an interrupted program
  // fenwold-check, the worst over all files
  kCheckOk = 0,
  kCheckFaults = 1,
  kCheckWarnings = 4,
};

// What each value means to each tool, as its --help says it: broken into the
// lines of the help text; null where the tool never returns the value.
struct ExitStatusMeaning {
  ExitStatus status;
  const char* convert;
  const char* check;
};

inline constexpr ExitStatusMeaning kExitStatuses[] = {
    {kExitSaved, "the column data file was saved, and every value was read",
     "every file is ok, without warnings"},
    {kExitEnded,
     "the conversion ended with a message; nothing was saved (the case could not\n"
     "be opened, is not valid, has no convertible column, the column is not\n"
     "converged, the simulator stopped answering, or the file could not be\n"
     "written)",
     "some file has faults or cannot be read"},
    {kExitUsage,
     "usage error, several convertible columns and no (or no matching) -c,\n"
     "or the column converted would not be the one -c names (nothing saved)",
     "usage error (also --csv or --html with more than one file, or both)"},
    {kExitIncomplete,
     "the file was saved, but not everything could be read or written: some\n"
     "data could not be read (each failure is listed, with its reason), or the\n"
     "column does not fit the file's tables; the file is incomplete",
     nullptr},
    {kExitNotRecorded,
     "the conversion ended as above, but the recording (--record) could not be\n"
     "written",
     "no faults, but warnings"},
    {kExitInterrupted,
     "interrupted (Ctrl+C, the console closed, SIGTERM or SIGHUP); nothing was\n"
     "saved, and a simulator the tool started was quit once it answered (ended,\n"
     "and that said, if it did not answer within the wait limit; under Wine only\n"
     "Ctrl+C reaches the Windows tool: a signal to end ends it at once)",
     nullptr},
};

enum class BatchTool { kConvert, kCheck };

// The lines of `tool`'s --help that follow its "Exit status" heading: each
// value the tool returns, in order, as "  <value>  <meaning>", the meaning's
// further lines indented under its first; no line break after the last.
std::string ExitStatusLines(BatchTool tool);

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_EXIT_STATUS_H_
