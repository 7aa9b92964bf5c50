#ifndef FENWOLD_SIM_PROGRAM_SIMULATOR_H_
#define FENWOLD_SIM_PROGRAM_SIMULATOR_H_

// The simulator a program opens cases with on this platform, made in one
// place so that which cases go to which simulator is one rule for every
// program that uses it:
//   Windows:   a case document (a recording) through the built-in
//              simulator, any other case through the real simulator's COM
//              automation (sim/simulator_choice.h), with the built-in member
//              table corrected by fenwold-members.json beside the program
//              when there is one (sim/member_map.h); COM is initialised on
//              the calling thread for the life of the object. When that file
//              cannot be used (it is damaged, say), the program still starts:
//              its first warning says which file is wrong, where and why, and
//              every case for the simulator is refused with that reason until
//              the file is mended, while case documents still convert.
//   elsewhere: the built-in simulator, which converts case documents.
// The window programs use it; the batch tool applies the same rule
// (OpensWithBuiltin) itself, as it also lets its command line force either
// simulator, take a member file and probe.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/object.h"

namespace fenwold::sim {

class ProgramSimulator {
 public:
  virtual ~ProgramSimulator() = default;

  virtual Simulator& simulator() = 0;

  // What the user should know about the member table (a correction file
  // that cannot be used, or that names no known member, ...), each a message
  // whose line breaks are carriage returns; empty where there is none.
  virtual std::vector<std::string> Warnings() const = 0;

  // Lets the simulator go as the program ends, by the one rule of what a
  // program may end (sim/com/ownership.h): quits the simulator application of
  // the last case opened when this program is known to have started it;
  // closes a case this program opened in one it leaves running. Nothing for
  // the built-in simulator. Throws Failure when it cannot be quit or the case
  // cannot be closed.
  virtual void QuitIfStarted() = 0;

  // Sets what is asked, between the messages a wait for the simulator
  // handles, whether to go on waiting (sim/com/message_filter.h): with how
  // long the call has waited; false stops the call, which then fails as
  // stopped by the user. Nothing for the built-in simulator, which never
  // waits.
  virtual void WatchWaits(std::function<bool(unsigned long waited_ms)> /*watch*/) {}
};

// `tell` receives what the user must know of the session with the simulator,
// once each: a case that was already open there (read as it stands, changes
// not saved included), a simulator left running that this program may have
// started. The built-in simulator tells nothing. Throws Failure when the
// simulator cannot be made (COM cannot be initialised); a member file beside
// the program that cannot be used is a warning, not a failure.
std::unique_ptr<ProgramSimulator> MakeProgramSimulator(
    const std::filesystem::path& program_folder, std::function<void(const std::string&)> tell = {});

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_PROGRAM_SIMULATOR_H_
