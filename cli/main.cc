// fenwold-convert: the conversion command from the command line, against the
// built-in simulator.
#include <csignal>
#include <iostream>

#include "cli/convert_tool.h"
#include "sim/builtin_simulator.h"

int main(int argc, char** argv) {
#ifdef SIGPIPE
  // A closed standard error must not end the tool at its first message: the
  // write fails quietly and the exit status still tells what happened.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  fenwold::sim::BuiltinSimulator simulator;
  return fenwold::cli::RunConvertTool(argc, argv, simulator, std::cout, std::cerr);
}
