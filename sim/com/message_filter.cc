#include "sim/com/message_filter.h"

#include <windows.h>
#include <wrl/client.h>

#include <algorithm>
#include <utility>

#include "sim/com/com_error.h"
#include "sim/com/com_object.h"

namespace fenwold::sim::com {

namespace {

unsigned long wait_limit_ms = kDefaultWaitLimitMs;

class BusyFilter final : public Counted<IMessageFilter> {
 public:
  DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
    return SERVERCALL_ISHANDLED;
  }
  DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD elapsed, DWORD reject_type) override {
    if (reject_type != SERVERCALL_RETRYLATER) return static_cast<DWORD>(-1);
    return static_cast<DWORD>(RetryPause(elapsed, wait_limit_ms));
  }
  // Called while a call waits, as messages (the timer's at least) arrive.
  DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD elapsed, DWORD) override {
    return GivesUp(elapsed, wait_limit_ms) ? PENDINGMSG_CANCELCALL : PENDINGMSG_WAITDEFPROCESS;
  }
};

Microsoft::WRL::ComPtr<IMessageFilter> previous_filter;
UINT_PTR timer = 0;

}  // namespace

long RetryPause(unsigned long elapsed_ms, unsigned long limit_ms) {
  if (elapsed_ms >= limit_ms) return -1;
  return static_cast<long>(std::clamp<unsigned long>(elapsed_ms / 4, 100, 2000));
}

bool GivesUp(unsigned long elapsed_ms, unsigned long limit_ms) { return elapsed_ms >= limit_ms; }

void RegisterBusyFilter(unsigned long limit_ms) {
  wait_limit_ms = limit_ms;
  const Microsoft::WRL::ComPtr<BusyFilter> filter = Make<BusyFilter>();
  Check(CoRegisterMessageFilter(filter.Get(), &previous_filter), "registering the message filter");
  timer = SetTimer(nullptr, 0, 1000, nullptr);
}

void RevokeBusyFilter() {
  if (timer != 0) KillTimer(nullptr, std::exchange(timer, 0));
  IMessageFilter* ours = nullptr;
  CoRegisterMessageFilter(previous_filter.Get(), &ours);
  if (ours != nullptr) ours->Release();
  previous_filter.Reset();
}

void SetWaitLimit(unsigned long limit_ms) { wait_limit_ms = limit_ms; }

}  // namespace fenwold::sim::com
