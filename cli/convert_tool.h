#ifndef FENWOLD_CLI_CONVERT_TOOL_H_
#define FENWOLD_CLI_CONVERT_TOOL_H_

// The batch tool fenwold-convert: the conversion command run from the command
// line, with the case file, the output file and the column given as arguments
// in place of the dialogs. Every message the command shows goes to `err`, one
// per box; listings go to `out`.

#include <ostream>

#include "sim/object.h"

namespace fenwold::cli {

// Exit statuses.
inline constexpr int kExitSaved = 0;       // saved, and every value was read
inline constexpr int kExitEnded = 1;       // the conversion ended with a message, nothing saved
inline constexpr int kExitUsage = 2;       // bad arguments, or a column must be chosen with -c
inline constexpr int kExitIncomplete = 3;  // saved, but some data could not be read

// Runs the tool on `argv` (argv[0] is the program name) against `simulator`.
// Returns the exit status.
int RunConvertTool(int argc, const char* const* argv, sim::Simulator& simulator, std::ostream& out,
                   std::ostream& err);

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_CONVERT_TOOL_H_
