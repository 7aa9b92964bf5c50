#include "sim/com/com_simulator.h"

#include <windows.h>
#include <wrl/client.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "sim/case_file.h"
#include "sim/com/com_error.h"
#include "sim/com/com_types.h"
#include "sim/com/message_filter.h"
#include "sim/com/ownership.h"
#include "sim/com/running_objects.h"
#include "sim/com/start_lock.h"
#include "sim/failure.h"
#include "sim/full_path.h"
#include "sim/regular_file.h"

namespace fenwold::sim::com {

using Microsoft::WRL::ComPtr;

ComApartment::ComApartment() {
  Check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "initialising COM");
  RegisterBusyFilter();
}

ComApartment::~ComApartment() {
  RevokeBusyFilter();
  CoUninitialize();
}

ComSimulator::ComSimulator(MemberMap members, std::function<void(const std::string&)> tell,
                           Bind bind)
    : session_(std::make_shared<Session>(std::move(members))),
      tell_(std::move(tell)),
      bind_(std::move(bind)) {
  if (!bind_)
    bind_ = [](const std::wstring& path, IDispatch** dispatch) {
      return CoGetObject(path.c_str(), nullptr, IID_IDispatch, reinterpret_cast<void**>(dispatch));
    };
}

void ComSimulator::StartAnew() {
  EndUnanswered();
  session_ = std::make_shared<Session>(session_->members);
  last_case_ = Object();
  running_.Reset();
  looked_up_ = false;
}

bool ComSimulator::EndUnanswered() {
  if (!session_->gone) return false;
  if (session_->gone_cause == Failure::Cause::kSimulatorGone) {
    started_->Forget();
    return false;
  }
  if (!started_->End()) return false;
  if (tell_)
    tell_(std::string(session_->gone_cause == Failure::Cause::kStopped ? kStartedServerStopped
                                                                       : kStartedServerEnded));
  return true;
}

void ComSimulator::TakeUpStopped() {
  if (session_->gone && session_->gone_cause == Failure::Cause::kStopped && !last_case_.IsEmpty())
    session_->gone = false;
}

Object ComSimulator::Open(const std::string& path) {
  const std::filesystem::path full = FullPath(std::filesystem::path(Wide(path)));
  const std::string what = "case \"" + Utf8(full.wstring()) + "\"";
  // As the built-in simulator says it: binding a name that leads nowhere
  // would start the simulator only to be told in its own words.
  if (NothingAt(Utf8(full.wstring()))) throw Failure("there is no file \"" + path + "\"");
  // A session that found the simulator gone, or stopped waiting for it, is
  // over: a new case starts a new one, and the running application is
  // looked up anew (the one seen before may have ended).
  TakeUpStopped();
  if (session_->gone) StartAnew();
  // The case of the last Open is closed first when this program opened it,
  // as LetGo closes the last one: a program that converts case after case
  // leaves none of them open in the user's simulator. (Closed before the
  // bind, so that binding the same path again opens it afresh rather than
  // finding it open.) An application this program started is quit by LetGo.
  if (!last_case_.IsEmpty()) {
    const Object earlier = std::exchange(last_case_, Object());
    session_->recent.Clear();
    try {
      if (!case_was_open_) CloseOpened(earlier);
    } catch (const Failure& failure) {
      // The simulator ended since the last case was read (the user closed
      // it): there is nothing left to close, and this case opens in a new
      // session.
      if (failure.cause() != Failure::Cause::kSimulatorGone) throw;
    }
    if (session_->gone) StartAnew();
  }
  readers_.reset();
  // Held from before the open until its new server process has been noted.
  std::optional<StartLock> start_turn;
  if (!looked_up_) {
    running_ = RunningApplication(session_->members.ApplicationClass());
    looked_up_ = true;
    // Only a server this program starts may be ended: none is watched where
    // the user's application runs.
    std::wstring file =
        running_ ? std::wstring() : ServerFileOf(session_->members.ApplicationClass());
    // Another run of this program starting a server of the same program at
    // the same time would make two new processes, neither known to be
    // whose: the runs take turns. A run that holds the turn ends within its
    // wait limit, or is ended soon past it by the overdue action (its server
    // too); one that does not get the turn by then watches nothing, and ends
    // nothing.
    if (!file.empty()) {
      start_turn.emplace(WaitLimit() + 2 * kOverdueGraceMs);
      if (!start_turn->Held()) file.clear();
    }
    started_->NoteBefore(std::move(file));
  }
  // Counted as a reader before looking, so that a run that opened the case
  // and ends now either is seen to have closed it or sees this one read it.
  auto readers = std::make_unique<CaseReaders>(full.wstring());
  readers->Join();
  case_was_open_ = IsOpenDocument(full.wstring());
  if (!case_was_open_) readers->Leave();
  ComPtr<IDispatch> dispatch;
  // The server may start, and load the case, for a long time: one call.
  const HRESULT hr =
      MakeCall([&] { return bind_(full.wstring(), dispatch.ReleaseAndGetAddressOf()); });
  started_->NoteAfter();
  start_turn.reset();
  // As any call that went unanswered: the session is over.
  if (FAILED(hr) && MeansNoAnswer(hr))
    throw Failure(what + ": " + *session_->EndedBy(hr, HresultText(hr)), session_->gone_cause);
  if (FAILED(hr))
    throw Failure(what + ": " +
                  OpenFailureText(
                      hr, KindOfCaseFileAt(Utf8(full.wstring())) == CaseFileKind::kSimulatorCase));
  // DISPIDs are known to hold for the server of this case only.
  session_->ids = TypeIds{};
  session_->recent.Clear();
  last_case_ = DispatchObject(std::move(dispatch), "Case", session_);
  readers_ = std::move(readers);
  last_path_ = Utf8(full.wstring());
  if (case_was_open_ && tell_)
    tell_("Note: the " + what +
          " was already open in the simulator; it is read as it stands there, with any changes "
          "not saved, and left open.");
  return last_case_;
}

void ComSimulator::CloseOpened(const Object& the_case) {
  if (!readers_ || !readers_->OthersReading()) {
    the_case.Get("Close");
    return;
  }
  if (tell_)
    tell_("Note: the case \"" + last_path_ +
          "\" was left open in the simulator: another run of Fenwold is reading it.");
}

void ComSimulator::SetMembers(MemberMap members) {
  session_ = std::make_shared<Session>(std::move(members));
}

void ComSimulator::LetGo() {
  // A call the user stopped is no sign that the simulator does not answer:
  // the case is closed, or the simulator quit, as after any conversion.
  TakeUpStopped();
  Object the_case = std::exchange(last_case_, Object());
  ComPtr<IUnknown> running = std::exchange(running_, nullptr);
  // A simulator found gone has nothing left to end, and is asked nothing;
  // one that stopped answering is ended, when this program started it,
  // before anything of it is released.
  EndUnanswered();
  try {
    EndSession(std::move(the_case), std::move(running));
  } catch (const Failure& failure) {
    // The simulator ended as it was let go (Quit itself may end it before
    // it answers): nothing is left to end.
    if (failure.cause() == Failure::Cause::kSimulatorGone) {
      started_->Forget();
      return;
    }
    // A call of the ending left unanswered: the server this program started
    // is ended rather than left running, and that is all there is to say.
    if (EndUnanswered()) return;
    throw;
  }
}

namespace {

// Whether `application` answers that it is not visible. An application that
// knows no such member, or fails to answer it, tells nothing: it does not
// count as hidden. A simulator gone, or one that leaves the call unanswered,
// fails as any call of the ending.
bool AnswersHidden(const Object& application) {
  if (application.IsEmpty()) return false;
  try {
    return !application.Get("Visible").Boolean();
  } catch (const Failure& failure) {
    if (failure.cause() != Failure::Cause::kCall) throw;
    return false;
  }
}

}  // namespace

void ComSimulator::EndSession(Object the_case, ComPtr<IUnknown> running) {
  Ending ending;
  Object application;
  if (!the_case.IsEmpty() && !session_->gone && !case_was_open_) {
    application = the_case.Get("Application");
    Found found{.case_was_open = case_was_open_,
                .users_application = running && !application.IsEmpty() &&
                                     application.node()->Identity() == running.Get(),
                .new_server_process = started_->Taken()};
    // Asked only where it can decide: of an application a new process serves.
    if (!found.users_application && found.new_server_process)
      found.application_hidden = AnswersHidden(application);
    ending = WhatToEnd(found);
  }
  // The user's application is held no longer than needed to tell it apart.
  running.Reset();
  if (ending.close_case) CloseOpened(the_case);
  if (ending.say_left_running && tell_) tell_(std::string(kLeftRunning));
  // Nothing but the application is held when it is told to quit.
  the_case = Object();
  readers_.reset();
  session_->recent.Clear();
  // The server has been asked all it will be asked: it is ended no more.
  if (!ending.quit_application || session_->gone) {
    started_->Forget();
    return;
  }
  application.Quit();
  started_->Forget();
  // The type descriptions cached for DISPIDs are the simulator's objects too
  // (Quit itself may have asked for one): they are released while the
  // application is still held, so that nothing of the simulator is released
  // after it may have ended but the application.
  session_->ids = TypeIds{};
}

}  // namespace fenwold::sim::com
