// The batch tool over the built-in simulator, writing every call the built-in
// simulator answered, one a line ("object op arg", as tests/support's probe
// traces them; As left out: over COM the backend answers it without a call).
// The COM end-to-end test compares the reads of variables (GetValue, IsKnown)
// with those the stand-in server's model made of the same document: a
// conversion through COM must ask for every value afresh, in the same order
// and units.
//
//   fenwold-traced-convert LOG [fenwold-convert arguments]
//
// Exit status and messages are the tool's.

#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/convert_tool.h"
#include "sim/builtin_simulator.h"
#include "tests/support/probed_case.h"

namespace {

// The built-in simulator, each case traced from its first call on.
class TracedSimulator final : public fenwold::sim::Simulator {
 public:
  fenwold::sim::Object Open(const std::string& path) override {
    last_ =
        std::make_shared<fenwold::testing::ProbedCase>(fenwold::sim::OpenCaseFile(path)->Root());
    last_->SetTrace(true);
    return last_->Root();
  }
  const std::shared_ptr<fenwold::testing::ProbedCase>& LastCase() const { return last_; }

 private:
  std::shared_ptr<fenwold::testing::ProbedCase> last_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fenwold-traced-convert LOG [fenwold-convert arguments]\n";
    return 2;
  }
  std::vector<const char*> arguments{"fenwold-convert"};
  for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
  TracedSimulator simulator;
  const int status = fenwold::cli::RunConvertTool(
      static_cast<int>(arguments.size()), arguments.data(), simulator, std::cout, std::cerr);
  std::ofstream log(argv[1], std::ios::binary);
  if (simulator.LastCase())
    for (const fenwold::testing::Call& call : simulator.LastCase()->Trace())
      if (call.op != "As") log << call.ToString() << '\n';
  return status;
}
