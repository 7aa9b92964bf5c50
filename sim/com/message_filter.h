#ifndef FENWOLD_SIM_COM_MESSAGE_FILTER_H_
#define FENWOLD_SIM_COM_MESSAGE_FILTER_H_

// The message filter of the program's apartment, which bounds how long one
// call of the simulator may take.
//
// A call that the simulator rejects because it is busy (loading or solving a
// case) is retried after a pause that grows from 100 ms to 2 s; a call the
// simulator has taken but does not answer is waited for. Either way, once
// the call has waited longer than the wait limit it fails: a rejected one
// with RPC_E_CALL_REJECTED, an unanswered one with RPC_E_CALL_CANCELED
// (MeansNoAnswer in com_error.h). While the filter is registered, a timer of
// the thread's wakes the wait at least once a second, so that an unanswered
// call is looked at even when no other message comes.

namespace fenwold::sim::com {

inline constexpr unsigned long kDefaultWaitLimitMs = 3 * 60 * 1000;

// The pause in milliseconds before retrying a call rejected after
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

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_MESSAGE_FILTER_H_
