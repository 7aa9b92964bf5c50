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
// is read as it stands there, and said so once; while it reads it, another
// run of this program that opened the case there does not close it, but
// says that it left it open (case_readers.h). Each Open first closes the
// case of the last Open when this program opened it (its Close; a failure to
// close fails the Open, but for the simulator found gone: the earlier case is
// then let go), and after the simulator was found gone starts a new session,
// the running application looked up anew. The open is one call of the
// simulator, bounded by the wait limit and stopped by the wait watch as any
// other (message_filter.h).
//
// When no application was running before the first Open, the server process
// the open started is kept (started_server.h): a session whose call went
// unanswered past the wait limit ends that process as the session is let go
// or a new one starts, and says so (kStartedServerEnded); the user's
// simulator is never ended. A call the user stopped is no such sign: with a
// case open, the session goes on to its ending (or the next Open) as any,
// each call bounded by the wait limit, and the process is ended only when
// those go unanswered too; an open or an ending call the user stopped
// leaves nothing to tell to quit, and the process is ended
// (kStartedServerStopped). That process
// is also the evidence, with the application answering that it is hidden,
// that this program started the simulator and may quit it (ownership.h).

#include <wrl/client.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sim/com/case_readers.h"
#include "sim/com/dispatch_node.h"
#include "sim/com/started_server.h"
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

// Said when the server this program started was ended for not answering.
inline constexpr std::string_view kStartedServerEnded =
    "The simulator that Fenwold started did not answer; it was ended.";

// Said when the server this program started was ended because the user
// stopped a wait for it that left nothing to tell to quit: the open, or a
// call of the ending.
inline constexpr std::string_view kStartedServerStopped =
    "The wait for the simulator that Fenwold started was stopped; it was ended.";

// Said when the simulator is left running for want of evidence that this
// program started it.
inline constexpr std::string_view kLeftRunning =
    "The simulator was left running: Fenwold could not tell that it had started it.";

class ComSimulator : public Simulator {
 public:
  // Binds the full path of a case to its automation object; by default
  // CoGetObject through the file moniker (tests give their own).
  using Bind = std::function<HRESULT(const std::wstring& path, IDispatch** dispatch)>;

  // `tell` receives what the user must know of the session, once each (a
  // case that was already open in the simulator, a server ended, a simulator
  // left running); nothing is said without it.
  explicit ComSimulator(MemberMap members, std::function<void(const std::string&)> tell = {},
                        Bind bind = {});

  // Throws Failure with the path and what went wrong in words, the HRESULT
  // after them (OpenFailureText), when the path cannot be bound to a case;
  // with the cause kNoAnswer or kStopped when the open went unanswered past
  // the wait limit or the wait watch stopped it.
  Object Open(const std::string& path) override;

  // Lets the simulator go, at the end of the program: releases the case of
  // the last Open and every object of it still kept, and the application
  // that was running. Unless the simulator has been found gone, it decides
  // with WhatToEnd (ownership.h) from the case's Application (asked through
  // the member table), compared by COM identity with the application that
  // was running, from the server process the first Open started, and from
  // the application's Visible: it quits the application only when this
  // program started it, closes the case (its Close) when this program opened
  // it and the application stays, and then tells kLeftRunning unless the
  // application is the user's. A case that was already open is neither
  // closed nor its application quit. When it quits, it holds nothing of the
  // simulator but the application after Quit has returned, and releases that
  // last. A session that waited for the simulator past the limit asks it nothing,
  // and ends the server this program started. Throws Failure when the
  // application cannot be asked for, the case cannot be closed or the
  // simulator cannot be quit; not when the simulator ended meanwhile
  // (nothing is left to end), nor when such a call went unanswered and the
  // server this program started was ended for it (and that said).
  void LetGo();

  // The server process this session started, for the overdue action, which
  // ends it from another thread while a call still waits.
  const std::shared_ptr<StartedServer>& started_server() const { return started_; }

  const MemberMap& members() const { return session_->members; }
  // Replaces the member table for cases opened from now on.
  void SetMembers(MemberMap members);

 private:
  // A session found gone, or that stopped waiting, is left for a new one.
  void StartAnew();
  // LetGo's calls: what to end of the simulator, and ending it.
  void EndSession(Object the_case, Microsoft::WRL::ComPtr<IUnknown> running);
  // Closes `the_case`, which this program opened, unless another run of
  // this program reads it (then it says that it left it open).
  void CloseOpened(const Object& the_case);
  // Ends the server this program started when the session stopped waiting
  // for it, and says so; forgets it when it was found gone. Returns whether
  // it ended the server.
  bool EndUnanswered();
  // Takes up again a session that the user stopped while a case was open:
  // its ending calls are made as any (each bounded by the wait limit).
  void TakeUpStopped();

  std::shared_ptr<Session> session_;
  std::function<void(const std::string&)> tell_;
  Bind bind_;
  std::shared_ptr<StartedServer> started_ = std::make_shared<StartedServer>();
  Object last_case_;
  bool looked_up_ = false;
  // The application running before the first Open, as its IUnknown; null
  // when none was.
  Microsoft::WRL::ComPtr<IUnknown> running_;
  // Whether the case of the last Open was open in the simulator before.
  bool case_was_open_ = false;
  // The runs of this program reading the case of the last Open, and its
  // full path.
  std::unique_ptr<CaseReaders> readers_;
  std::string last_path_;
};

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_COM_SIMULATOR_H_
