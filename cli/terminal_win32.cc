#include <windows.h>

#include "cli/terminal.h"

namespace fenwold::cli {

// Only a console has a console mode; a redirected handle has none.
bool StandardErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

}  // namespace fenwold::cli
