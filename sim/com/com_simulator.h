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
// returns the case. The session ends only what this program made
// (ownership.h): before the first Open it remembers the running application
// of the member table's class, if any, by its COM identity, and before each
// Open whether the case is already open in the simulator (registered in the
// running object table under its file moniker). A case that was already open
// is read as it stands there, and said so once. Each Open first closes the
// case of the last Open when this program opened it (its Close; a failure to
// close fails the Open), and after the simulator was found gone starts a new
// session, the running application looked up anew.

#include <wrl/client.h>

#include <functional>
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
  // `tell` receives what the user must know of the session, once each (a
  // case that was already open in the simulator); nothing is said without it.
  explicit ComSimulator(MemberMap members, std::function<void(const std::string&)> tell = {});

  // Throws Failure with the path and what went wrong in words, the HRESULT
  // after them (OpenFailureText), when the path cannot be bound to a case.
  Object Open(const std::string& path) override;

  // The case of the last successful Open (the empty reference before).
  const Object& LastCase() const { return last_case_; }
  // Lets the simulator go, at the end of the program: releases the case of
  // the last Open and every object of it still kept, and the application
  // that was running. Unless the simulator has been found gone, it compares
  // the case's Application (asked through the member table) with the
  // application that was running, by COM identity, and then quits the
  // case's application when this program started it (none was running, or
  // the case's is another), or else closes the case (its Close) when this
  // program opened it. A case that was already open is neither closed nor
  // its application quit. When it quits, it holds nothing of the simulator
  // but the application after Quit has returned, and releases that last.
  // Throws Failure when the application cannot be asked for, the case cannot
  // be closed or the simulator cannot be quit.
  void LetGo();

  const MemberMap& members() const { return session_->members; }
  // Replaces the member table for cases opened from now on.
  void SetMembers(MemberMap members);

 private:
  std::shared_ptr<Session> session_;
  std::function<void(const std::string&)> tell_;
  Object last_case_;
  bool looked_up_ = false;
  // The application running before the first Open, as its IUnknown; null
  // when none was.
  Microsoft::WRL::ComPtr<IUnknown> running_;
  // Whether the case of the last Open was open in the simulator before.
  bool case_was_open_ = false;
};

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_COM_SIMULATOR_H_
