#include <optional>

#include "sim/builtin_simulator.h"
#include "sim/com/com_simulator.h"
#include "sim/com/message_filter.h"
#include "sim/member_map.h"
#include "sim/program_simulator.h"
#include "sim/simulator_choice.h"

namespace fenwold::sim {

namespace {

class ComProgramSimulator : public ProgramSimulator {
 public:
  ComProgramSimulator(MemberMap members, std::function<void(const std::string&)> tell)
      : warnings_(members.Warnings()), simulator_(std::move(members), std::move(tell)) {}

  Simulator& simulator() override { return choosing_; }
  std::vector<std::string> Warnings() const override { return warnings_; }
  void QuitIfStarted() override { simulator_.LetGo(); }
  void WatchWaits(std::function<bool(unsigned long)> watch) override {
    com::SetWaitWatch(std::move(watch));
  }

 private:
  std::vector<std::string> warnings_;
  // Made first and ended last: every object of the simulator is released
  // before COM is uninitialised.
  com::ComApartment apartment_;
  com::ComSimulator simulator_;
  BuiltinSimulator builtin_;
  ChoosingSimulator choosing_{builtin_, simulator_};
};

}  // namespace

std::unique_ptr<ProgramSimulator> MakeProgramSimulator(
    const std::filesystem::path& program_folder, std::function<void(const std::string&)> tell) {
  return std::make_unique<ComProgramSimulator>(MemberMap::ForProgram(program_folder, std::nullopt),
                                               std::move(tell));
}

}  // namespace fenwold::sim
