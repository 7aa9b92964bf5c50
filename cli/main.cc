// fenwold-convert: the conversion command from the command line, against the
// built-in simulator.
#include <iostream>

#include "cli/convert_tool.h"
#include "sim/builtin_simulator.h"

int main(int argc, char** argv) {
  fenwold::sim::BuiltinSimulator simulator;
  return fenwold::cli::RunConvertTool(argc, argv, simulator, std::cout, std::cerr);
}
