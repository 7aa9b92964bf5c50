#include "sim/com/message_filter.h"

#include <windows.h>
#include <wrl/client.h>

#include <algorithm>

#include "sim/com/com_error.h"

namespace fenwold::sim::com {

namespace {

class BusyFilter final : public IMessageFilter {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IMessageFilter) {
      *out = static_cast<IMessageFilter*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&refs_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG refs = InterlockedDecrement(&refs_);
    if (refs == 0) delete this;
    return static_cast<ULONG>(refs);
  }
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

 private:
  LONG refs_ = 1;
};

Microsoft::WRL::ComPtr<IMessageFilter> previous_filter;

}  // namespace

long RetryPause(unsigned long elapsed_ms) {
  if (elapsed_ms >= kBusyWaitLimitMs) return -1;
  return static_cast<long>(std::clamp<unsigned long>(elapsed_ms / 4, 50, 2000));
}

void RegisterBusyFilter() {
  Microsoft::WRL::ComPtr<IMessageFilter> filter;
  filter.Attach(new BusyFilter);
  Check(CoRegisterMessageFilter(filter.Get(), &previous_filter), "registering the message filter");
}

void RevokeBusyFilter() {
  IMessageFilter* ours = nullptr;
  CoRegisterMessageFilter(previous_filter.Get(), &ours);
  if (ours != nullptr) ours->Release();
  previous_filter.Reset();
}

}  // namespace fenwold::sim::com
