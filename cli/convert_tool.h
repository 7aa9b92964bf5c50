#ifndef FENWOLD_CLI_CONVERT_TOOL_H_
#define FENWOLD_CLI_CONVERT_TOOL_H_

// The batch tool fenwold-convert: the conversion command run from the command
// line, with the case file, the output file and the column given as arguments
// in place of the dialogs. Every message the command shows goes to `err`, one
// per box; listings go to `out`.

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "cli/exit_status.h"
#include "sim/object.h"

namespace fenwold::cli {

// What the tool offers only where the real simulator answers: the simulator
// itself, which converts cases saved by the simulator (a case document, such
// as a recording, still goes to the built-in simulator; --simulator
// builtin|com forces either), --member-map FILE (corrections to the member
// table, handed over before the simulator is used; throws Failure for a bad
// file) and --probe [--write-map FILE] (run on the case's full path; returns
// the exit status; see probe.h).
struct RealSimulatorOptions {
  sim::Simulator* simulator;
  std::function<void(const std::optional<std::string>& member_map)> use_member_map;
  // --timeout SECONDS: how long one call may go unanswered, or be refused as
  // busy, before the conversion ends.
  std::function<void(unsigned long milliseconds)> use_timeout;
  std::function<int(const std::string& case_path, const std::optional<std::string>& write_map,
                    std::ostream& out, std::ostream& err)>
      probe;
};

// Runs the tool on `argv` (argv[0] is the program name) against `simulator`
// (the built-in one), or the real one that `real` offers.
// Returns the exit status: one of fenwold-convert's in cli/exit_status.h, or
// what --probe returned.
int RunConvertTool(int argc, const char* const* argv, sim::Simulator& simulator, std::ostream& out,
                   std::ostream& err, const RealSimulatorOptions* real = nullptr);

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_CONVERT_TOOL_H_
