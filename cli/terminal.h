#ifndef FENWOLD_CLI_TERMINAL_H_
#define FENWOLD_CLI_TERMINAL_H_

// Whether the process's standard error is a terminal (a console on Windows),
// where a line rewritten in place is seen as it changes. False for a file, a
// pipe, or a closed stream.

namespace fenwold::cli {

bool StandardErrorIsTerminal();

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_TERMINAL_H_
