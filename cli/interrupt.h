#ifndef FENWOLD_CLI_INTERRUPT_H_
#define FENWOLD_CLI_INTERRUPT_H_

// The batch tool asked to stop from outside: Ctrl+C or Ctrl+Break, the
// console window closed, the user logging off or the system shutting down
// (Windows); SIGINT, SIGTERM or SIGHUP (elsewhere).
//
// While an InterruptWatch lives, such a request only marks the tool as
// interrupted: the conversion sees it at its next report (CliUi's
// StopRequested), ends there with nothing written, and the tool then lets go
// of the simulator as at any end (quitting one it started) and exits with
// kExitInterrupted. A second Ctrl+C (or signal) ends the process at once.
// Where the system ends the process once the request has been answered
// (the console closed, logoff, shutdown), the answer waits, a few seconds at
// most, until the watch ends, so that the tool can let go of the simulator
// first and exit with its own status (kExitInterrupted).
//
// Under Wine, SIGHUP and SIGTERM end a Windows program at once: Wine hands
// only SIGINT on to it (as Ctrl+C), so neither reaches a watch there.

namespace fenwold::cli {

class InterruptWatch {
 public:
  InterruptWatch();
  ~InterruptWatch();
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;
};

// Whether a request to stop has come since the watch began (false when no
// watch lives).
bool Interrupted();

// Whether that request is one after which the system ends the process a few
// seconds later whatever the tool does (the console closed, logoff,
// shutdown: about 5 s on Windows), so that what the tool still does must fit
// in that time. Never so elsewhere: SIGTERM and SIGHUP leave the tool the
// time it takes.
bool EndingSoon();

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_INTERRUPT_H_
