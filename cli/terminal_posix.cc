#include <unistd.h>

#include "cli/terminal.h"

namespace fenwold::cli {

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace fenwold::cli
