#ifndef FENWOLD_SIM_COM_STARTED_SERVER_H_
#define FENWOLD_SIM_COM_STARTED_SERVER_H_

// The simulator's server process that this program started, so that one
// that stopped answering (hung, or busy beyond the wait limit) can be ended
// rather than left running, holding a licence.
//
// The server is known by the file name of its program (the LocalServer32 of
// the application class in the registry): the processes of that program
// running before the first open are noted, and the one process of it found
// after the open and not before is the started one. When none, or more than
// one, is new, none is taken: a process the user started is never ended.

#include <windows.h>

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenwold::sim::com {

// The file name of the program a LocalServer32 command line starts, as the
// system lists processes: `"C:\Program Files\Sim\sim.exe" /automation`
// gives "sim.exe". Empty for an empty command.
std::wstring ServerFileName(std::wstring_view command);

// The file name of the program that serves the class of `program_id`
// (its LocalServer32); empty when the class or its server is not registered.
std::wstring ServerFileOf(const std::string& program_id);

// Of the processes `after`, the one that is not among `before`; nullopt
// unless exactly one is new.
std::optional<DWORD> NewProcess(const std::vector<DWORD>& before, const std::vector<DWORD>& after);

// The ids of the running processes whose program has the file name `file`
// (compared without letter case).
std::vector<DWORD> ProcessesOf(const std::wstring& file);

// Every member may be called from any thread (the overdue action ends the
// server while the program's thread waits in a call).
class StartedServer {
 public:
  StartedServer() = default;
  ~StartedServer();
  StartedServer(const StartedServer&) = delete;
  StartedServer& operator=(const StartedServer&) = delete;

  // Before an open that may start the server: notes which processes of the
  // program `file` are running (an empty `file`: nothing is watched). Lets go
  // of a process taken before.
  void NoteBefore(std::wstring file);
  // After the open: takes the one new process of the program, unless one is
  // taken already.
  void NoteAfter();
  // Whether a process was taken after the open, and is not forgotten: the
  // evidence that the open started the server.
  bool Taken();
  // Ends the process taken (taking it first when NoteAfter was not reached:
  // the open itself hung), unless it has ended by itself. Returns whether it
  // ended one.
  bool End();
  // Forgets the process: the session ended it, or found it gone.
  void Forget();

 private:
  void TakeLocked();

  std::mutex mutex_;
  std::wstring file_;
  std::vector<DWORD> before_;
  HANDLE process_ = nullptr;
};

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_STARTED_SERVER_H_
