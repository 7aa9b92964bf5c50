#ifndef FENWOLD_CLI_ARGUMENTS_H_
#define FENWOLD_CLI_ARGUMENTS_H_

// The command line's arguments as UTF-8 strings, the program name first, and
// the files a file argument names, as each platform's users expect.

#include <string>
#include <vector>

namespace fenwold::cli {

// `argc` and `argv` are main's. On Windows they hold the arguments in the ANSI
// code page, which cannot hold every letter of a file name, so the arguments
// are taken from the wide command line instead, and "/?" is "--help", as
// Windows programs take it (no file name holds "?"); elsewhere they are argv
// as given.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The files a CASE or FILE argument names. On Windows, whose command
// interpreter hands wildcards to the program as typed, a last part with "*"
// or "?" names the files it matches (ExpandWildcards, wildcards.h), or, when
// it matches none, the argument as given; elsewhere the shell has expanded
// them, and the argument is the one file it names.
std::vector<std::string> FilesNamed(const std::string& argument);

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_ARGUMENTS_H_
