/*
 * Reports true at most once per kEventsIntervalMs, restarting the interval each time.
 */
#include "app/shared/progress_pacing.h"

namespace fenwold::app {

bool ProgressPacing::TakeEventsNow(std::int64_t now) {
  if (now - events_ < kEventsIntervalMs) return false;
  events_ = now;
  return true;
}

}  // namespace fenwold::app
