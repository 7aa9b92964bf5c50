// IUnknown of our own COM objects: the interfaces answered, one identity, and
// the lifetime of a counted object.

#include <gtest/gtest.h>
#include <windows.h>
#include <wrl/client.h>

#include "sim/com/com_error.h"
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

// A failed open says in words what went wrong, whatever texts the system has.
TEST(ComOpenFailure, SaysWhatHappenedInWordsWithTheCodeAfter) {
  const struct {
    HRESULT hr;
    bool simulator_case;
    const char* text;
  } cases[] = {
      {MK_E_INVALIDEXTENSION, true,
       "this is a simulator case, and the simulator is not installed or not registered for .hsc "
       "files (0x800401E6)"},
      {MK_E_INVALIDEXTENSION, false, "this file is not a simulation case (0x800401E6)"},
      {HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), false,
       "the file does not exist or cannot be opened (0x80070002)"},
      {REGDB_E_CLASSNOTREG, true, "the simulator is not installed or not registered (0x80040154)"},
      {E_ACCESSDENIED, true, "access was denied, to the file or to the simulator (0x80070005)"},
      {RPC_E_SERVERCALL_RETRYLATER, true,
       "the simulator is busy and did not take the case (0x8001010A)"},
      {RPC_E_DISCONNECTED, true, "the simulator stopped answering (0x80010108)"},
  };
  for (const auto& c : cases) EXPECT_EQ(OpenFailureText(c.hr, c.simulator_case), c.text);
  // Beyond the table: the code, with the system's text where it has one.
  EXPECT_TRUE(OpenFailureText(E_UNEXPECTED, true).starts_with("0x8000FFFF"))
      << OpenFailureText(E_UNEXPECTED, true);
}

// A call that ends the session says so in words too.
TEST(ComOpenFailure, SessionFailuresSayWhatHappenedInWords) {
  const struct {
    HRESULT hr;
    const char* text;
  } cases[] = {
      {HRESULT_FROM_WIN32(RPC_S_CALL_FAILED), "the simulator stopped answering (0x800706BE)"},
      {RPC_E_CALL_REJECTED,
       "the simulator was busy and turned the call away for too long (0x80010001)"},
      {RPC_E_CALL_CANCELED, "the simulator did not answer in time (0x80010002)"},
  };
  for (const auto& c : cases) EXPECT_EQ(SessionFailureText(c.hr), c.text);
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
               {kDefaultWaitLimitMs - 1, 2000},
               {kDefaultWaitLimitMs, -1},
               {kDefaultWaitLimitMs + 5000, -1}};
  for (const auto& c : cases) EXPECT_EQ(RetryPause(c.elapsed), c.pause) << c.elapsed << " ms";
  // A limit of its own (--timeout) bounds the busy wait and the unanswered one.
  EXPECT_EQ(RetryPause(4999, 5000), 1249);
  EXPECT_EQ(RetryPause(5000, 5000), -1);
  EXPECT_FALSE(GivesUp(4999, 5000));
  EXPECT_TRUE(GivesUp(5000, 5000));
  EXPECT_FALSE(GivesUp(kDefaultWaitLimitMs - 1));
}

}  // namespace
}  // namespace fenwold::sim::com
