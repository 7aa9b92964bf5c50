#ifndef FENWOLD_SIM_COM_MESSAGE_FILTER_H_
#define FENWOLD_SIM_COM_MESSAGE_FILTER_H_

// The message filter of the program's apartment. A call that the simulator
// rejects because it is busy (loading or solving a case) is retried after a
// pause that grows from 100 ms to 2 s, for up to kBusyWaitLimitMs in all;
// only then does the call fail.

namespace fenwold::sim::com {

inline constexpr unsigned long kBusyWaitLimitMs = 3 * 60 * 1000;

// The pause in milliseconds before retrying a call rejected after
// `elapsed_ms`, or -1 when the call is to fail. Never below 100: COM takes an
// answer from 0 to 99 as "retry at once", which would ask a busy simulator
// again and again without a pause.
long RetryPause(unsigned long elapsed_ms);

// Registers the filter for the calling thread's apartment; Revoke restores
// the one it replaced. Throws Failure when it cannot be registered.
void RegisterBusyFilter();
void RevokeBusyFilter();

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_MESSAGE_FILTER_H_
