/*
 * Hands main's arguments on as given; a file argument names only itself.
 */
#include "cli/arguments.h"

namespace fenwold::cli {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

std::vector<std::string> FilesNamed(const std::string& argument) { return {argument}; }

}  // namespace fenwold::cli
