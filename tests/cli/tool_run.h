#ifndef FENWOLD_TESTS_CLI_TOOL_RUN_H_
#define FENWOLD_TESTS_CLI_TOOL_RUN_H_

// The batch tool run in the test process against the built-in simulator, and
// a fixture with a fresh folder for each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/convert_tool.h"
#include "sim/builtin_simulator.h"
#include "tests/convert/case_files.h"

namespace fenwold::cli {

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// Runs fenwold-convert with `args` (the program name is added) against
// `with`, or the built-in simulator.
inline ToolRun Tool(std::vector<std::string> args, sim::Simulator* with = nullptr) {
  args.insert(args.begin(), "fenwold-convert");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  sim::BuiltinSimulator builtin;
  sim::Simulator& simulator = with != nullptr ? *with : builtin;
  std::ostringstream out, err;
  const int status =
      RunConvertTool(static_cast<int>(argv.size()), argv.data(), simulator, out, err);
  return {status, out.str(), err.str()};
}

class ConvertToolTest : public ::testing::Test {
 protected:
  std::filesystem::path folder = testing::TestFolder();
};

}  // namespace fenwold::cli

#endif  // FENWOLD_TESTS_CLI_TOOL_RUN_H_
