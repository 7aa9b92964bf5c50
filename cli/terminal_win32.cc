#include <windows.h>

#include "cli/terminal.h"

namespace fenwold::cli {

// Only a console has a console mode; a redirected handle has none.
bool StandardErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

// Without a console GetConsoleOutputCP answers 0, and nothing is changed.
Utf8Console::Utf8Console() : previous_(GetConsoleOutputCP()) {
  if (previous_ != 0 && previous_ != CP_UTF8) SetConsoleOutputCP(CP_UTF8);
}

Utf8Console::~Utf8Console() { Restore(); }

void Utf8Console::Restore() const {
  if (previous_ != 0 && previous_ != CP_UTF8) SetConsoleOutputCP(previous_);
}

}  // namespace fenwold::cli
