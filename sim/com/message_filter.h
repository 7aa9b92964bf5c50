#ifndef FENWOLD_SIM_COM_MESSAGE_FILTER_H_
#define FENWOLD_SIM_COM_MESSAGE_FILTER_H_

// The message filter of the program's apartment, which bounds how long one
// call of the simulator may take, and lets the user stop a call that waits.
//
// A call that the simulator turns away because it is busy (loading or
// solving a case) is made again after a pause that grows from 100 ms to 2 s;
// a call the simulator has taken but does not answer is waited for. Either
// way, once the call has waited longer than the wait limit it fails: a
// turned-away one with RPC_E_CALL_REJECTED, an unanswered one with
// RPC_E_CALL_CANCELED (MeansNoAnswer in com_error.h). While a call waits,
// COM handles the thread's paint and sent messages (keys and clicks it does
// not dispatch), and the wait watch, if one is set, is asked at least once a
// second whether to go on waiting; it may take the thread's input itself. A
// call it gives up fails at once, and StoppedByWatch() then tells so.

#include <windows.h>

#include <functional>

namespace fenwold::sim::com {

inline constexpr unsigned long kDefaultWaitLimitMs = 3 * 60 * 1000;

// The pause in milliseconds before retrying a call turned away after
// `elapsed_ms`, or -1 when the call is to fail (it has waited `limit_ms`).
// Never below 100: COM takes an answer from 0 to 99 as "retry at once",
// which would ask a busy simulator again and again without a pause.
long RetryPause(unsigned long elapsed_ms, unsigned long limit_ms = kDefaultWaitLimitMs);

// Whether a call still unanswered after `elapsed_ms` is to be given up.
bool GivesUp(unsigned long elapsed_ms, unsigned long limit_ms = kDefaultWaitLimitMs);

// Registers the filter for the calling thread's apartment, with the wait
// limit `limit_ms`; Revoke restores the one it replaced. Throws Failure when
// it cannot be registered.
void RegisterBusyFilter(unsigned long limit_ms = kDefaultWaitLimitMs);
void RevokeBusyFilter();
// Changes the wait limit of the registered filter.
void SetWaitLimit(unsigned long limit_ms);
unsigned long WaitLimit();

// Called with how long the call under way has waited, in milliseconds;
// returns whether to go on waiting. Runs on the calling thread, between the
// messages it handles.
using WaitWatch = std::function<bool(unsigned long waited_ms)>;
// Sets the watch of every later wait (an empty one: none).
void SetWaitWatch(WaitWatch watch);

// One call of the simulator, from its first attempt to its answer: its waits
// are timed from the start of the call. StoppedByWatch() is false again as
// a call begins. A call made while another is under way on the thread is
// part of it and shares its time: the calls one member of an object takes
// (its type, the DISPID of its name, its Invoke) wait the wait limit once
// in all, not once each.
class CallUnderWay {
 public:
  CallUnderWay();
  ~CallUnderWay();
  CallUnderWay(const CallUnderWay&) = delete;
  CallUnderWay& operator=(const CallUnderWay&) = delete;

  // How long the call has taken so far.
  unsigned long Waited() const;

 private:
  bool outermost_;
};

// Waits `pause_ms` before a call turned away as busy is made again,
// handling the thread's messages meanwhile. Returns false, at once, when the
// wait watch gives the call up.
bool PauseBeforeRetry(const CallUnderWay& call, unsigned long pause_ms);

// Waits at most `limit_ms` for `handle` to be signalled (a mutex: taken,
// also when abandoned), handling the thread's messages meanwhile and asking
// the wait watch as a call does. Returns whether it was signalled; false
// when the time ran out or the watch stopped the wait.
bool WaitAsCall(HANDLE handle, unsigned long limit_ms);

// Whether the watch gave up the last call that failed.
bool StoppedByWatch();

// How long a call given up may still go on before the overdue action is
// taken.
inline constexpr unsigned long kOverdueGraceMs = 10 * 1000;
// Sets what is done, on another thread, when a call has gone on
// kOverdueGraceMs after the filter gave it up (past the wait limit, or
// stopped by the watch), but did not end (Wine's COM goes on waiting for a
// call its filter cancels; Windows ends it): at the latest kOverdueGraceMs
// past the wait limit. At most once per call; an empty action: nothing.
void SetOverdueAction(std::function<void()> action);

// Makes one call of the simulator (`attempt` makes it and returns its
// HRESULT), and makes it again after RetryPause while the simulator turns it
// away as busy (RPC_E_CALL_REJECTED), until it has been turned away for the
// wait limit or the watch gives it up. On Windows the filter has already
// waited out a "retry later" answer by then (the limit is spent, and this
// makes no second attempt); an outright rejection, and every busy answer
// under Wine, whose COM does not retry, arrive here at once. A call turned
// away was not made, so making it again is safe. Returns the last HRESULT.
template <typename Attempt>
HRESULT MakeCall(Attempt attempt) {
  const CallUnderWay call;
  for (;;) {
    const HRESULT hr = attempt();
    if (hr != RPC_E_CALL_REJECTED) return hr;
    const long pause = RetryPause(call.Waited(), WaitLimit());
    if (pause < 0 || !PauseBeforeRetry(call, static_cast<unsigned long>(pause))) return hr;
  }
}

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_MESSAGE_FILTER_H_
