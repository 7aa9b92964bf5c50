#ifndef FENWOLD_CLI_ARGUMENTS_H_
#define FENWOLD_CLI_ARGUMENTS_H_

// The command line's arguments as UTF-8 strings, the program name first.

#include <string>
#include <vector>

namespace fenwold::cli {

// `argc` and `argv` are main's. On Windows they hold the arguments in the ANSI
// code page, which cannot hold every letter of a file name, so the arguments
// are taken from the wide command line instead; elsewhere they are argv as
// given.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_ARGUMENTS_H_
