/*
 * Outside Windows every program gets the built-in simulator, which opens case documents; it warns
 * of nothing, has nothing to quit, and the program folder and tell callback go unused.
 */
#include "sim/builtin_simulator.h"
#include "sim/program_simulator.h"

namespace fenwold::sim {

namespace {

class BuiltinProgramSimulator : public ProgramSimulator {
 public:
  Simulator& simulator() override { return simulator_; }
  std::vector<std::string> Warnings() const override { return {}; }
  void QuitIfStarted() override {}

 private:
  BuiltinSimulator simulator_;
};

}  // namespace

std::unique_ptr<ProgramSimulator> MakeProgramSimulator(const std::filesystem::path&,
                                                       std::function<void(const std::string&)>) {
  return std::make_unique<BuiltinProgramSimulator>();
}

}  // namespace fenwold::sim
