// IUnknown of our own COM objects: the interfaces answered, one identity, and
// the lifetime of a counted object.

#include <gtest/gtest.h>
#include <windows.h>
#include <wrl/client.h>

#include "sim/com/com_object.h"
#include "sim/com/message_filter.h"

namespace fenwold::sim::com {
namespace {

using Microsoft::WRL::ComPtr;

// A counted object of two interfaces that tells when it is deleted.
class TwoFaced final : public Counted<IPersistFile, IMessageFilter> {
 public:
  explicit TwoFaced(bool& deleted) : deleted_(deleted) {}
  ~TwoFaced() override { deleted_ = true; }

  HRESULT STDMETHODCALLTYPE GetClassID(CLSID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE IsDirty() override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(LPCOLESTR, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Save(LPCOLESTR, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SaveCompleted(LPCOLESTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }
  DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
    return SERVERCALL_ISHANDLED;
  }
  DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD, DWORD) override {
    return static_cast<DWORD>(-1);
  }
  DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override {
    return PENDINGMSG_WAITDEFPROCESS;
  }

 private:
  bool& deleted_;
};

TEST(ComObject, AnswersItsInterfacesWithOneIdentityAndEndsAtTheLastRelease) {
  bool deleted = false;
  ComPtr<IPersistFile> file = Make<TwoFaced>(deleted);

  ComPtr<IMessageFilter> filter;
  ASSERT_EQ(file.As(&filter), S_OK);
  ComPtr<IUnknown> from_file;
  ComPtr<IUnknown> from_filter;
  ASSERT_EQ(file.As(&from_file), S_OK);
  ASSERT_EQ(filter.As(&from_filter), S_OK);
  EXPECT_EQ(from_file.Get(), from_filter.Get());
  EXPECT_EQ(filter->HandleInComingCall(0, nullptr, 0, nullptr), SERVERCALL_ISHANDLED);

  ComPtr<IDispatch> dispatch;
  EXPECT_EQ(file.As(&dispatch), E_NOINTERFACE);
  EXPECT_EQ(dispatch.Get(), nullptr);

  file.Reset();
  filter.Reset();
  from_file.Reset();
  EXPECT_FALSE(deleted);
  from_filter.Reset();
  EXPECT_TRUE(deleted);
}

// A busy simulator is asked again after a pause that COM takes as one (100 ms
// or more: below, it retries at once), growing to 2 s, until the limit.
TEST(ComBusyFilter, PausesBeforeEachRetryUntilTheLimit) {
  const struct {
    unsigned long elapsed;
    long pause;
  } cases[] = {{0, 100},
               {50, 100},
               {399, 100},
               {1000, 250},
               {8000, 2000},
               {kBusyWaitLimitMs - 1, 2000},
               {kBusyWaitLimitMs, -1},
               {kBusyWaitLimitMs + 5000, -1}};
  for (const auto& c : cases) EXPECT_EQ(RetryPause(c.elapsed), c.pause) << c.elapsed << " ms";
}

}  // namespace
}  // namespace fenwold::sim::com
