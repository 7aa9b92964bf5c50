#ifndef FENWOLD_CLI_WILDCARDS_H_
#define FENWOLD_CLI_WILDCARDS_H_

// File names with wildcards, as a Windows user types them: cmd hands
// `fenwold-check *.trn` to the program as it is, and each program expands the
// pattern itself (arguments.h says where the tools do).

#include <string>
#include <string_view>
#include <vector>

namespace fenwold::cli {

// Whether `name` matches `pattern`, both UTF-8 file names without folder: "*"
// stands for any run of characters (none too), "?" for one character, and
// letters A to Z match in either case, as Windows compares file names.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The files that `argument` names, a path whose last part may hold "*" or
// "?" (wildcards in the folders before it are not expanded; the "?" of the
// \\?\ form is no wildcard): each file (not folder) of that folder whose name
// matches it, the folder written as in `argument`, in alphabetical order
// (letter case aside). An argument without wildcards, or one whose pattern
// matches no file or whose folder cannot be read, is the one name it gives,
// as given, so that the user is told of it as of any file that is not there.
std::vector<std::string> ExpandWildcards(const std::string& argument);

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_WILDCARDS_H_
