// When the progress window shows, and how often events are taken once it
// does, on a clock the test gives.
#include "app/shared/progress_pacing.h"

#include <gtest/gtest.h>

namespace fenwold::app {
namespace {

TEST(ProgressPacingTest, ShowsOnceTheReadingHasTakenASecond) {
  const ProgressPacing pacing(5000);  // a clock that did not start at 0
  EXPECT_FALSE(pacing.ShowNow(5000));
  EXPECT_FALSE(pacing.ShowNow(5999));
  EXPECT_TRUE(pacing.ShowNow(6000));
  EXPECT_TRUE(pacing.ShowNow(60000));
}

TEST(ProgressPacingTest, EventsAtMostEveryTwentyMilliseconds) {
  ProgressPacing pacing(0);
  const struct {
    std::int64_t now;
    bool take;
  } reports[] = {
      {1000, true},                 // the first report after showing
      {1005, false},                // too soon after
      {1019, false}, {1020, true},  // 20 ms after the last taking, not after the last report
      {1021, false}, {1100, true},
  };
  for (const auto& r : reports) {
    SCOPED_TRACE(r.now);
    EXPECT_EQ(pacing.TakeEventsNow(r.now), r.take);
  }
}

}  // namespace
}  // namespace fenwold::app
