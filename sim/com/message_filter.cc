#include "sim/com/message_filter.h"

#include <windows.h>
#include <wrl/client.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "sim/com/com_error.h"
#include "sim/com/com_object.h"

namespace fenwold::sim::com {

namespace {

std::atomic<unsigned long> wait_limit_ms{kDefaultWaitLimitMs};
WaitWatch wait_watch;
std::function<void()> overdue_action;  // set before calls are made
bool stopped_by_watch = false;
// When the call under way began (GetTickCount64); 0 while none is.
std::atomic<ULONGLONG> call_began{0};
// When the filter first gave the call under way up; 0 while it has not.
std::atomic<ULONGLONG> call_given_up{0};

unsigned long SinceCallBegan(unsigned long elapsed_ms) {
  const ULONGLONG began = call_began.load();
  return began == 0 ? elapsed_ms : static_cast<unsigned long>(GetTickCount64() - began);
}

// Whether the watch lets the call wait on; marks it stopped when not.
bool WatchLetsWait(unsigned long waited_ms) {
  if (!wait_watch || wait_watch(waited_ms)) return true;
  stopped_by_watch = true;
  return false;
}

class BusyFilter final : public Counted<IMessageFilter> {
 public:
  DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
    return SERVERCALL_ISHANDLED;
  }
  DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD elapsed, DWORD reject_type) override {
    if (reject_type != SERVERCALL_RETRYLATER) return static_cast<DWORD>(-1);
    const unsigned long waited = SinceCallBegan(elapsed);
    if (!WatchLetsWait(waited)) return static_cast<DWORD>(-1);
    return static_cast<DWORD>(RetryPause(waited, wait_limit_ms));
  }
  // Called while a call waits, as messages (the ticker's at least) arrive.
  DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD elapsed, DWORD) override {
    const unsigned long waited = SinceCallBegan(elapsed);
    if (WatchLetsWait(waited) && !GivesUp(waited, wait_limit_ms)) return PENDINGMSG_WAITDEFPROCESS;
    ULONGLONG none = 0;
    call_given_up.compare_exchange_strong(none, GetTickCount64());
    return PENDINGMSG_CANCELCALL;
  }
};

// Posts an empty message to the filter's thread about twice a second while a
// call is under way, so that a call waiting on a simulator that sends
// nothing still reaches MessagePending. (A thread timer would do on Windows;
// Wine's wait for a call does not wake for timers.)
class Ticker {
 public:
  // A call is overdue the grace time after it was given up (the watch may
  // give it up long before the wait limit), and at the latest the grace time
  // after the wait limit.
  static bool Overdue(ULONGLONG began, ULONGLONG given_up) {
    const ULONGLONG now = GetTickCount64();
    if (given_up != 0 && now - given_up > kOverdueGraceMs) return true;
    return now - began > wait_limit_ms.load() + kOverdueGraceMs;
  }

  explicit Ticker(DWORD thread) : thread_(thread), worker_([this] { Run(); }) {}
  ~Ticker() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      ending_ = true;
    }
    wake_.notify_one();
    worker_.join();
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    ULONGLONG overdue_call = 0;  // the call the action was taken for
    while (!wake_.wait_for(lock, std::chrono::milliseconds(500), [this] { return ending_; })) {
      const ULONGLONG began = call_began.load();
      if (began == 0) continue;
      PostThreadMessageW(thread_, WM_NULL, 0, 0);
      if (overdue_action && began != overdue_call && Overdue(began, call_given_up.load())) {
        overdue_call = began;
        overdue_action();
      }
    }
  }

  const DWORD thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool ending_ = false;
  std::thread worker_;
};

Microsoft::WRL::ComPtr<IMessageFilter> previous_filter;
std::unique_ptr<Ticker> ticker;

// An event never set, to wait on while only the thread's messages are
// handled.
const HANDLE& Never() {
  static const HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  return never;
}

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
  ticker = std::make_unique<Ticker>(GetCurrentThreadId());
}

void RevokeBusyFilter() {
  ticker.reset();
  IMessageFilter* ours = nullptr;
  CoRegisterMessageFilter(previous_filter.Get(), &ours);
  if (ours != nullptr) ours->Release();
  previous_filter.Reset();
}

void SetWaitLimit(unsigned long limit_ms) { wait_limit_ms = limit_ms; }
unsigned long WaitLimit() { return wait_limit_ms; }

void SetWaitWatch(WaitWatch watch) { wait_watch = std::move(watch); }

void SetOverdueAction(std::function<void()> action) { overdue_action = std::move(action); }

CallUnderWay::CallUnderWay() : outermost_(call_began.load() == 0) {
  if (!outermost_) return;
  stopped_by_watch = false;
  call_given_up.store(0);
  call_began.store(GetTickCount64());
}

CallUnderWay::~CallUnderWay() {
  if (!outermost_) return;
  call_began.store(0);
  call_given_up.store(0);
}

unsigned long CallUnderWay::Waited() const { return SinceCallBegan(0); }

bool PauseBeforeRetry(const CallUnderWay& call, unsigned long pause_ms) {
  // The wait below only handles messages until its time is up, in slices,
  // so that the watch is asked as during a call.
  const HANDLE never = Never();
  const ULONGLONG end = GetTickCount64() + pause_ms;
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    if (!WatchLetsWait(call.Waited())) return false;
    DWORD index = 0;
    CoWaitForMultipleHandles(0, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 250)), 1,
                             const_cast<HANDLE*>(&never), &index);
  }
  return WatchLetsWait(call.Waited());
}

bool WaitAsCall(HANDLE handle, unsigned long limit_ms) {
  const ULONGLONG began = GetTickCount64();
  for (;;) {
    // Asked without waiting: a mutex abandoned by a run that ended is taken
    // all the same (Wine's CoWaitForMultipleHandles reports that as a
    // failure).
    const DWORD state = WaitForSingleObject(handle, 0);
    if (state == WAIT_OBJECT_0 || state == WAIT_ABANDONED) return true;
    const ULONGLONG waited = GetTickCount64() - began;
    if (state != WAIT_TIMEOUT || waited >= limit_ms ||
        !WatchLetsWait(static_cast<unsigned long>(waited)))
      return false;
    DWORD index = 0;
    CoWaitForMultipleHandles(0, static_cast<DWORD>(std::min<ULONGLONG>(limit_ms - waited, 100)), 1,
                             const_cast<HANDLE*>(&Never()), &index);
  }
}

bool StoppedByWatch() { return stopped_by_watch; }

}  // namespace fenwold::sim::com
