// fenwold-check: checks column data files.
#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/check_tool.h"
#include "cli/standard_output.h"
#include "cli/terminal.h"

// `console` is a local object, so it stays in place for the whole run of the tool and ends only
// when main returns.
int main(int argc, char** argv) {
  const fenwold::cli::Utf8Console console;
  const std::vector<std::string> arguments = fenwold::cli::Utf8Arguments(argc, argv);
  // The pointers point into `arguments`, which must outlive the call to RunCheckTool.
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  // StandardOutputAsBytes is passed on and is called only for --csv=excel.
  return fenwold::cli::RunCheckTool(static_cast<int>(pointers.size()), pointers.data(), std::cout,
                                    std::cerr, fenwold::cli::StandardOutputAsBytes);
}
