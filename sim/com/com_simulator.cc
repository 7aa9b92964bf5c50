#include "sim/com/com_simulator.h"

#include <windows.h>
#include <wrl/client.h>

#include <filesystem>
#include <utility>

#include "sim/case_file.h"
#include "sim/com/com_error.h"
#include "sim/com/com_types.h"
#include "sim/com/message_filter.h"
#include "sim/failure.h"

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

ComSimulator::ComSimulator(MemberMap members)
    : session_(std::make_shared<Session>(std::move(members))) {}

namespace {

// Whether an application of `program_id` is registered as running.
bool IsRunning(const std::string& program_id) {
  if (program_id.empty()) return false;
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(Wide(program_id).c_str(), &clsid))) return false;
  ComPtr<IUnknown> running;
  return SUCCEEDED(GetActiveObject(clsid, nullptr, &running)) && running;
}

}  // namespace

Object ComSimulator::Open(const std::string& path) {
  if (!looked_up_) {
    started_ = !IsRunning(session_->members.ApplicationClass());
    looked_up_ = true;
  }
  const std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(Wide(path)));
  const std::string what = "case \"" + Utf8(full.wstring()) + "\"";
  ComPtr<IDispatch> dispatch;
  const HRESULT hr = CoGetObject(full.wstring().c_str(), nullptr, IID_PPV_ARGS(&dispatch));
  if (FAILED(hr))
    throw Failure(what + ": " +
                  OpenFailureText(
                      hr, KindOfCaseFileAt(Utf8(full.wstring())) == CaseFileKind::kSimulatorCase));
  // DISPIDs are known to hold for the server of this case only.
  session_->ids = TypeIds{};
  session_->recent.Clear();
  last_case_ = DispatchObject(std::move(dispatch), "Case", session_);
  return last_case_;
}

void ComSimulator::SetMembers(MemberMap members) {
  session_ = std::make_shared<Session>(std::move(members));
}

void ComSimulator::QuitIfStarted() {
  Object the_case = std::exchange(last_case_, Object());
  // A simulator found gone has nothing left to quit, and is asked nothing.
  const bool quit = started_ && !the_case.IsEmpty() && !session_->gone;
  const Object application = quit ? the_case.Get("Application") : Object();
  // Nothing but the application is held when it is told to quit.
  the_case = Object();
  session_->recent.Clear();
  if (!quit) return;
  application.Quit();
  // The type descriptions cached for DISPIDs are the simulator's objects too
  // (Quit itself may have asked for one): they are released while the
  // application is still held, so that nothing of the simulator is released
  // after it may have ended but the application.
  session_->ids = TypeIds{};
}

}  // namespace fenwold::sim::com
