#include <unistd.h>

#include "cli/terminal.h"

namespace fenwold::cli {

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

// Terminals here take UTF-8 as they are set up; nothing to change.
Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;
void Utf8Console::Restore() const {}

}  // namespace fenwold::cli
