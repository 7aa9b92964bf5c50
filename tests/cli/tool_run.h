#ifndef FENWOLD_TESTS_CLI_TOOL_RUN_H_
#define FENWOLD_TESTS_CLI_TOOL_RUN_H_

// Runs the batch tool in the test process against a fresh built-in
// simulator, with what it writes collected.

#include <sstream>
#include <string>
#include <vector>

#include "cli/convert_tool.h"
#include "sim/builtin_simulator.h"

namespace fenwold::testing {

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// fenwold-convert with `args` (the program name is added), against `with`
// when given.
inline ToolRun Tool(std::vector<std::string> args, sim::Simulator* with = nullptr) {
  args.insert(args.begin(), "fenwold-convert");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  sim::BuiltinSimulator builtin;
  sim::Simulator& simulator = with != nullptr ? *with : builtin;
  std::ostringstream out, err;
  const int status =
      cli::RunConvertTool(static_cast<int>(argv.size()), argv.data(), simulator, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_CLI_TOOL_RUN_H_
