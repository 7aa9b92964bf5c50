#include <csignal>

#include "cli/interrupt.h"

namespace fenwold::cli {

namespace {

volatile std::sig_atomic_t interrupted = 0;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previous[3];

extern "C" void OnSignal(int) { interrupted = 1; }

}  // namespace

// SA_RESETHAND: the first signal is answered here, the second by the
// system's default, which ends the process.
InterruptWatch::InterruptWatch() {
  interrupted = 0;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &previous[i]);
}

InterruptWatch::~InterruptWatch() {
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previous[i], nullptr);
  interrupted = 0;
}

bool Interrupted() { return interrupted != 0; }

bool EndingSoon() { return false; }

}  // namespace fenwold::cli
