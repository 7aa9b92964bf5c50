#include <windows.h>

#include <atomic>

#include "cli/interrupt.h"

namespace fenwold::cli {

namespace {

std::atomic<bool> interrupted{false};
// Signalled when the watch ends: the tool has let go of the simulator.
HANDLE done = nullptr;

// The system calls this on a thread of its own.
BOOL WINAPI OnControl(DWORD event) {
  const bool again = interrupted.exchange(true);
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      // Handled: the tool goes on to its end. A second one is left to the
      // system's default, which ends the process.
      return again ? FALSE : TRUE;
    default:
      // The console closed, logoff, shutdown: the process ends when this
      // returns, so it waits for the tool to let go of the simulator, within
      // the few seconds the system grants.
      WaitForSingleObject(done, 4000);
      return TRUE;
  }
}

}  // namespace

InterruptWatch::InterruptWatch() {
  interrupted = false;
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

}  // namespace fenwold::cli
