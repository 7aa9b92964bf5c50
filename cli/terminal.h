#ifndef FENWOLD_CLI_TERMINAL_H_
#define FENWOLD_CLI_TERMINAL_H_

// Whether the process's standard error is a terminal (a console on Windows),
// where a line rewritten in place is seen as it changes. False for a file, a
// pipe, or a closed stream.

namespace fenwold::cli {

bool StandardErrorIsTerminal();

// While it lives, a console the program writes to takes the program's text
// as UTF-8, so that names with letters beyond the console's code page print
// as they are (Windows; elsewhere terminals take UTF-8 already and it does
// nothing). The code page found is restored at the end: the console is left
// as the user had it.
class Utf8Console {
 public:
  Utf8Console();
  ~Utf8Console();
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

  // Restores the code page found now, as the end does: for a program that
  // ends at once (ExitProcess), from any thread. Doing so again is harmless.
  void Restore() const;

 private:
  unsigned previous_ = 0;  // 0: nothing to restore
};

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_TERMINAL_H_
