// The batch tool over the built-in simulator, asked as the COM backend asks
// the stand-in server (mapped_case.h), writing the member calls the built-in
// simulator answered: what the stand-in's call log must show for the same
// conversion through COM.
//
//   fenwold-mapped-convert LOG [fenwold-convert arguments]
//
// LOG gets one call a line ("object op arg"). As is left out: the COM
// backend answers it without a call to the server. Like the Windows batch tool
// with a simulator it started, it quits the case's application at the end.
// Exit status and messages are the tool's.

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/convert_tool.h"
#include "sim/failure.h"
#include "sim/member_map.h"
#include "tests/comserver/mapped_case.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fenwold-mapped-convert LOG [fenwold-convert arguments]\n";
    return 2;
  }
  std::vector<const char*> arguments{"fenwold-convert"};
  for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
  fenwold::testing::MappedSimulator simulator(fenwold::sim::MemberMap::Builtin(), true);
  const int status = fenwold::cli::RunConvertTool(
      static_cast<int>(arguments.size()), arguments.data(), simulator, std::cout, std::cerr);
  try {
    if (const fenwold::sim::Object root = simulator.LastRoot(); !root.IsEmpty())
      root.Get("Application").Quit();
  } catch (const fenwold::Failure& failure) {
    std::cerr << "The simulator could not be closed: " << failure.what() << '\n';
  }
  std::ofstream log(argv[1], std::ios::binary);
  if (simulator.LastCase())
    for (const fenwold::testing::Call& call : simulator.LastCase()->Trace())
      if (call.op != "As") log << call.ToString() << '\n';
  return status;
}
