#include "sim/com/message_filter.h"

#include <windows.h>
#include <wrl/client.h>

#include <algorithm>

#include "sim/com/com_error.h"
#include "sim/com/com_object.h"

namespace fenwold::sim::com {

namespace {

class BusyFilter final : public Counted<IMessageFilter> {
 public:
  DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
    return SERVERCALL_ISHANDLED;
  }
  DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD elapsed, DWORD reject_type) override {
    if (reject_type != SERVERCALL_RETRYLATER) return static_cast<DWORD>(-1);
    return static_cast<DWORD>(RetryPause(elapsed));
  }
  DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override {
    return PENDINGMSG_WAITDEFPROCESS;
  }
};

Microsoft::WRL::ComPtr<IMessageFilter> previous_filter;

}  // namespace

long RetryPause(unsigned long elapsed_ms) {
  if (elapsed_ms >= kBusyWaitLimitMs) return -1;
  return static_cast<long>(std::clamp<unsigned long>(elapsed_ms / 4, 100, 2000));
}

void RegisterBusyFilter() {
  const Microsoft::WRL::ComPtr<BusyFilter> filter = Make<BusyFilter>();
  Check(CoRegisterMessageFilter(filter.Get(), &previous_filter), "registering the message filter");
}

void RevokeBusyFilter() {
  IMessageFilter* ours = nullptr;
  CoRegisterMessageFilter(previous_filter.Get(), &ours);
  if (ours != nullptr) ours->Release();
  previous_filter.Reset();
}

}  // namespace fenwold::sim::com
