// fenwold-convert: the conversion command from the command line, against the
// built-in simulator.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/convert_tool.h"
#include "cli/interrupt.h"
#include "sim/builtin_simulator.h"

int main(int argc, char** argv) {
#ifdef SIGPIPE
  // A closed standard error must not end the tool at its first message: the
  // write fails quietly and the exit status still tells what happened.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  const std::vector<std::string> arguments = fenwold::cli::Utf8Arguments(argc, argv);
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  const fenwold::cli::InterruptWatch interrupts;
  fenwold::sim::BuiltinSimulator simulator;
  return fenwold::cli::RunConvertTool(static_cast<int>(pointers.size()), pointers.data(), simulator,
                                      std::cout, std::cerr);
}
