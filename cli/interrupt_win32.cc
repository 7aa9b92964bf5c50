#include <windows.h>

#include <atomic>

#include "cli/interrupt.h"

namespace fenwold::cli {

namespace {

std::atomic<bool> interrupted{false};
std::atomic<bool> ending_soon{false};
// How long the answer to a console close, logoff or shutdown waits for the
// tool to let go of the simulator, and then for its exit, which ends this
// thread too, with the tool's status: within the 5 s the system grants.
constexpr DWORD kWaitForToolMs = 3500;
constexpr DWORD kWaitForExitMs = 1000;
// Signalled when the watch ends: the tool has let go of the simulator.
HANDLE done = nullptr;

// The system calls this on a thread of its own.
BOOL WINAPI OnControl(DWORD event) {
  // Set first: the tool reads it once it sees the interruption.
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) ending_soon = true;
  const bool again = interrupted.exchange(true);
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      // Handled: the tool goes on to its end. A second one is left to the
      // system's default, which ends the process.
      return again ? FALSE : TRUE;
    default:
      // The console closed, logoff, shutdown: the process ends when this
      // returns, so it waits for the tool to let go of the simulator (with
      // the short wait limit EndingSoon asks for), and then for its exit.
      if (WaitForSingleObject(done, kWaitForToolMs) == WAIT_OBJECT_0) Sleep(kWaitForExitMs);
      return TRUE;
  }
}

}  // namespace

InterruptWatch::InterruptWatch() {
  interrupted = false;
  ending_soon = false;
  done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(OnControl, TRUE);
}

InterruptWatch::~InterruptWatch() {
  if (done != nullptr) SetEvent(done);
  // A handler running now still waits on the event, which stays open.
  SetConsoleCtrlHandler(OnControl, FALSE);
  interrupted = false;
}

bool Interrupted() { return interrupted.load(); }

bool EndingSoon() { return ending_soon.load(); }

}  // namespace fenwold::cli
