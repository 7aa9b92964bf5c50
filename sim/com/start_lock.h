#ifndef FENWOLD_SIM_COM_START_LOCK_H_
#define FENWOLD_SIM_COM_START_LOCK_H_

// The turn of one run of this program to start the simulator's server, so
// that runs started together can each tell which new server process is its
// own (started_server.h): from before the open that may start the server
// until the new process has been noted, no other run of this program (of
// any version, in the user's logon session) opens a case that starts one.
//
// A named mutex, held by the thread that took it: a run that ends while it
// holds it (the tool ended for a hung open) hands it on as it ends.

#include <windows.h>

namespace fenwold::sim::com {

class StartLock {
 public:
  // Waits for the turn at most `limit_ms`, as a call of the simulator waits
  // (handling the thread's messages; the wait watch may stop it). Never
  // fails: a turn not had in time, or a lock the system cannot make, is one
  // not held.
  explicit StartLock(unsigned long limit_ms);
  ~StartLock();
  StartLock(const StartLock&) = delete;
  StartLock& operator=(const StartLock&) = delete;

  // Whether this run has the turn.
  bool Held() const { return held_; }

 private:
  HANDLE mutex_ = nullptr;
  bool held_ = false;
};

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_START_LOCK_H_
