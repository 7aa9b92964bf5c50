#ifndef FENWOLD_SIM_COM_COM_SIMULATOR_H_
#define FENWOLD_SIM_COM_COM_SIMULATOR_H_

// The real simulator through its COM automation interface (Windows only).
//
// ComApartment initialises COM once for the program, apartment-threaded on
// the thread that makes it (the user-interface thread), and registers a
// message filter that waits for a busy simulator (calls it rejects as
// "retry later") with a bounded back-off instead of failing them. It undoes
// both when it ends; every object of the simulator must be released first.
//
// ComSimulator::Open binds the full path of a case file to its automation
// object through the file moniker, as a script's GetObject(path) does, and
// returns the case. Before the first Open it looks the application class of
// the member table up among the running applications, so that a simulator
// the user was already working in is never quit.

#include <memory>
#include <string>

#include "sim/com/dispatch_node.h"
#include "sim/member_map.h"
#include "sim/object.h"

namespace fenwold::sim::com {

class ComApartment {
 public:
  // Throws Failure when COM cannot be initialised.
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
};

class ComSimulator : public Simulator {
 public:
  explicit ComSimulator(MemberMap members);

  // Throws Failure with the path and what went wrong in words, the HRESULT
  // after them (OpenFailureText), when the path cannot be bound to a case.
  Object Open(const std::string& path) override;

  // The case of the last successful Open (the empty reference before).
  const Object& LastCase() const { return last_case_; }
  // True when the simulator application was not running before the first
  // Open, so this program started it.
  bool StartedSimulator() const { return started_; }
  // Quits the application of the last case when this program started it (and
  // the simulator has not been found gone), and
  // releases the case and every object of it still kept. When it quits, it
  // holds nothing of the simulator but the application after Quit has
  // returned, and releases that last. Throws Failure when the simulator cannot
  // be quit.
  void QuitIfStarted();

  const MemberMap& members() const { return session_->members; }
  // Replaces the member table for cases opened from now on.
  void SetMembers(MemberMap members);

 private:
  std::shared_ptr<Session> session_;
  Object last_case_;
  bool looked_up_ = false;
  bool started_ = false;
};

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_COM_SIMULATOR_H_
