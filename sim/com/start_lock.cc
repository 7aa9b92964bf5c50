/*
 * Takes a named mutex of the logon session, waiting as a call does, and releases it on destruction
 * only when it was taken.
 */
#include "sim/com/start_lock.h"

#include <windows.h>

#include "sim/com/message_filter.h"

namespace fenwold::sim::com {

StartLock::StartLock(unsigned long limit_ms)
    : mutex_(CreateMutexW(nullptr, FALSE, L"Local\\Fenwold.SimulatorServerStart")) {
  if (mutex_ != nullptr) held_ = WaitAsCall(mutex_, limit_ms);
}

StartLock::~StartLock() {
  if (held_) ReleaseMutex(mutex_);
  if (mutex_ != nullptr) CloseHandle(mutex_);
}

}  // namespace fenwold::sim::com
