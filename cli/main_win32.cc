// fenwold-convert on Windows: the conversion command from the command line,
// against the real simulator through its COM automation interface for cases
// the simulator saved, and the built-in simulator for case documents.
#include <windows.h>

#include <atomic>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/convert_tool.h"
#include "cli/interrupt.h"
#include "cli/probe.h"
#include "cli/record.h"
#include "cli/terminal.h"
#include "convert/messages.h"
#include "sim/builtin_simulator.h"
#include "sim/com/com_simulator.h"
#include "sim/com/dispatch_node.h"
#include "sim/com/message_filter.h"
#include "sim/com/type_members.h"
#include "sim/failure.h"
#include "sim/program_folder.h"

namespace {

// The conversion's exit status once it has ended; -1 before.
std::atomic<int> conversion_status{-1};

// The wait limit of the clean-up when the system ends the process a few
// seconds after the request to stop (the console closed, logoff, shutdown):
// a simulator that does not answer its Quit in that time is ended instead.
constexpr unsigned long kEndingSoonWaitLimitMs = 1500;

}  // namespace

int main(int argc, char** argv_ansi) {
  using namespace fenwold;
  const cli::Utf8Console console;
  // Outlives the simulator: an interrupted tool still lets go of it first.
  const cli::InterruptWatch interrupts;
  const std::vector<std::string> arguments = cli::Utf8Arguments(argc, argv_ansi);
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  // Ctrl+C (or the console closing) stops a call of the conversion that
  // waits for the simulator too.
  sim::com::SetWaitWatch([](unsigned long) { return !cli::Interrupted(); });
  try {
    sim::com::ComApartment apartment;
    sim::com::ComSimulator simulator(
        sim::MemberMap::Builtin(), [](const std::string& notice) { std::cerr << notice << '\n'; });
    // Where the system cannot stop a call that goes unanswered (Wine), the
    // tool ends itself a while after the call was given up: past the wait
    // limit, or stopped by Ctrl+C (then as an interrupted tool). A call of
    // the clean-up keeps the conversion's status and says nothing more of
    // it. A server the tool started is ended first, and the console is left
    // as the user had it.
    sim::com::SetOverdueAction([&console, started = simulator.started_server()] {
      const int converted = conversion_status.load();
      const bool stopped = cli::Interrupted();
      std::cerr << (cli::StandardErrorIsTerminal() ? "\n" : "");
      if (converted < 0)
        std::cerr << (stopped ? messages::kStopped : messages::kNoAnswer) << '\n'
                  << "The call could not be stopped, so the tool ends here.";
      else
        std::cerr << "The simulator did not answer as the tool let it go, so the tool ends here.";
      if (started->End())
        std::cerr << ' ' << sim::com::kStartedServerEnded << '\n';
      else
        std::cerr << " If the simulator does not recover, end it in Task Manager.\n";
      // A recording is written once the conversion has ended: this one
      // did not.
      const bool unrecorded = converted < 0 && cli::RecordingPending();
      if (unrecorded) std::cerr << cli::kNoRecordingAtEnd << '\n';
      std::cerr << std::flush;
      console.Restore();
      const int status = unrecorded       ? int{cli::kExitNotRecorded}
                         : converted >= 0 ? converted
                         : stopped        ? int{cli::kExitInterrupted}
                                          : int{cli::kExitEnded};
      ExitProcess(static_cast<UINT>(status));
    });
    sim::BuiltinSimulator builtin;
    const cli::RealSimulatorOptions real{
        &simulator,
        [&](const std::optional<std::string>& file) {
          sim::MemberMap members = sim::MemberMap::ForProgram(fenwold::ProgramFolder(), file);
          // Said before anything else, so that a mistake in a member file is
          // seen whatever the conversion then says.
          for (const std::string& warning : members.Warnings())
            std::cerr << "Warning: " << warning << '\n';
          simulator.SetMembers(std::move(members));
        },
        [](unsigned long milliseconds) { sim::com::SetWaitLimit(milliseconds); },
        [&](const std::string& path, const std::optional<std::string>& write_map, std::ostream& out,
            std::ostream& err) -> int {
          sim::Object the_case;
          try {
            the_case = simulator.Open(path);
          } catch (const Failure& failure) {
            err << "The case could not be opened: " << failure.what() << '\n';
            return cli::kExitEnded;
          }
          const cli::MemberAccess access{
              [](const sim::Object& object, const std::string& member) {
                IDispatch* dispatch = sim::com::DispatchOf(object);
                return dispatch != nullptr && sim::com::HasMember(dispatch, member);
              },
              [](const sim::Object& object, const std::string& member) {
                return sim::com::ReadMember(object, member);
              },
              sim::com::IsFlag,
              [](const sim::Object& object) {
                IDispatch* dispatch = sim::com::DispatchOf(object);
                return dispatch == nullptr ? std::vector<std::string>{}
                                           : sim::com::TypeMemberNames(dispatch);
              }};
          return cli::Probe(the_case, simulator.members(), access, write_map, out, err);
        }};
    const int status = cli::RunConvertTool(static_cast<int>(argv.size()), argv.data(), builtin,
                                           std::cout, std::cerr, &real);
    conversion_status = status;
    // A simulator this run started is quit, and a case it opened in the
    // user's simulator closed; what the user had is left as it was. The
    // Ctrl+C that stopped the conversion does not stop its clean-up, which
    // the wait limit still bounds (a second Ctrl+C ends the tool at once).
    sim::com::SetWaitWatch({});
    if (cli::EndingSoon()) sim::com::SetWaitLimit(kEndingSoonWaitLimitMs);
    try {
      simulator.LetGo();
    } catch (const Failure& failure) {
      std::cerr << "The session with the simulator could not be ended: " << failure.what() << '\n';
    }
    return status;
  } catch (const Failure& failure) {
    std::cerr << failure.what() << '\n';
    return cli::kExitEnded;
  }
}
