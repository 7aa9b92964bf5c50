#include <optional>
#include <string>

#include "sim/builtin_simulator.h"
#include "sim/com/com_simulator.h"
#include "sim/com/message_filter.h"
#include "sim/failure.h"
#include "sim/member_map.h"
#include "sim/program_simulator.h"
#include "sim/simulator_choice.h"

namespace fenwold::sim {

namespace {

// The member table the program uses, or, when the file beside the program
// cannot be used, why not (the built-in table stands in meanwhile).
struct ProgramTable {
  MemberMap members;
  std::optional<std::string> fault;
};

ProgramTable TableFor(const std::filesystem::path& program_folder) {
  try {
    return {MemberMap::ForProgram(program_folder, std::nullopt), std::nullopt};
  } catch (const Failure& failure) {
    return {MemberMap::Builtin(), failure.what()};
  }
}

// Stands for the simulator while the member table beside the program cannot
// be used: its corrections are wanted, so no case is opened without them.
class RefusingSimulator : public Simulator {
 public:
  explicit RefusingSimulator(std::string reason) : reason_(std::move(reason)) {}
  Object Open(const std::string&) override { throw Failure(reason_); }

 private:
  std::string reason_;
};

class ComProgramSimulator : public ProgramSimulator {
 public:
  ComProgramSimulator(ProgramTable table, std::function<void(const std::string&)> tell)
      : fault_(std::move(table.fault)),
        warnings_(table.members.Warnings()),
        refusing_(fault_ ? *fault_ + kRefused : std::string()),
        simulator_(std::move(table.members), std::move(tell)) {
    if (fault_) warnings_.insert(warnings_.begin(), *fault_ + kUntilMended);
  }

  Simulator& simulator() override { return choosing_; }
  std::vector<std::string> Warnings() const override { return warnings_; }
  void QuitIfStarted() override { simulator_.LetGo(); }
  void WatchWaits(std::function<bool(unsigned long)> watch) override {
    com::SetWaitWatch(std::move(watch));
  }

 private:
  static constexpr const char* kUntilMended =
      ".\rUntil it is mended or removed, Fenwold opens no case in the simulator; case documents "
      "(recordings) still convert with the built-in simulator.";
  static constexpr const char* kRefused = " (mend or remove it to convert cases of the simulator)";

  std::optional<std::string> fault_;
  std::vector<std::string> warnings_;
  RefusingSimulator refusing_;
  // Made before the simulators and ended after them: every object of the
  // simulator is released before COM is uninitialised.
  com::ComApartment apartment_;
  com::ComSimulator simulator_;
  BuiltinSimulator builtin_;
  ChoosingSimulator choosing_{
      builtin_, fault_ ? static_cast<Simulator&>(refusing_) : static_cast<Simulator&>(simulator_)};
};

}  // namespace

std::unique_ptr<ProgramSimulator> MakeProgramSimulator(
    const std::filesystem::path& program_folder, std::function<void(const std::string&)> tell) {
  return std::make_unique<ComProgramSimulator>(TableFor(program_folder), std::move(tell));
}

}  // namespace fenwold::sim
