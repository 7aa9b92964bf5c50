// The stage axis of the profile charts: whole stages ticked, a handful of
// them, and half a stage of room beyond each end of the column.
#include "chart/stage_ticks.h"

#include <gtest/gtest.h>

#include <vector>

namespace fenwold::chart {
namespace {

TEST(StageTicksTest, WholeStagesANiceStepApartForEveryColumnSize) {
  const struct {
    int stages;
    int interval;
    std::vector<int> ticked;
  } cases[] = {
      {1, 1, {1}},
      {2, 1, {1, 2}},
      {8, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
      {9, 2, {2, 4, 6, 8}},
      {24, 5, {5, 10, 15, 20}},
      {101, 20, {20, 40, 60, 80, 100}},
      {1000, 200, {200, 400, 600, 800, 1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stages);
    const StageTicks ticks = ColumnStageTicks(c.stages);
    EXPECT_EQ(ticks.low, 0.5);
    EXPECT_EQ(ticks.high, c.stages + 0.5);
    EXPECT_EQ(ticks.interval, c.interval);
    EXPECT_EQ(ticks.Stages(), c.ticked);
    EXPECT_EQ((ticks.anchor - c.ticked.front()) % ticks.interval, 0);
  }
}

// Every size up to 1,000: a tick at least, no more than a handful, each on a
// stage of the column, and the step one of 1, 2, 5 times a power of ten.
TEST(StageTicksTest, EveryColumnUpToAThousandStages) {
  for (int stages = 1; stages <= 1000; ++stages) {
    SCOPED_TRACE(stages);
    const StageTicks ticks = ColumnStageTicks(stages);
    const std::vector<int> ticked = ticks.Stages();
    ASSERT_GE(ticked.size(), 1u);
    ASSERT_LE(ticked.size(), static_cast<std::size_t>(kMaxStageTicks));
    EXPECT_GE(ticked.front(), 1);
    EXPECT_LE(ticked.back(), stages);
    int mantissa = ticks.interval;
    while (mantissa % 10 == 0) mantissa /= 10;
    EXPECT_TRUE(mantissa == 1 || mantissa == 2 || mantissa == 5) << ticks.interval;
    // The step is the smallest such: the next smaller nice step (5 before
    // 10, 2 before 5, 1 before 2) would give too many ticks.
    if (ticks.interval > 1) {
      const int smaller = mantissa == 5 ? ticks.interval / 5 * 2 : ticks.interval / 2;
      EXPECT_GT(stages / smaller, kMaxStageTicks);
    }
  }
}

// Zoomed in or scrolled, the ticks stay on whole stages within the span.
TEST(StageTicksTest, ZoomedSpanTicksWholeStagesWithinIt) {
  const struct {
    double low, high;
    std::vector<int> ticked;
  } cases[] = {
      {101.3, 119.7, {105, 110, 115}},
      {-3.5, 4.5, {-3, -2, -1, 0, 1, 2, 3, 4}},
      {7.2, 7.8, {}},  // within one stage
      {0.5, 24.5, {5, 10, 15, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.low);
    const StageTicks ticks = StageTicksFor(c.low, c.high);
    EXPECT_EQ(ticks.low, c.low);
    EXPECT_EQ(ticks.high, c.high);
    EXPECT_EQ(ticks.Stages(), c.ticked);
  }
}

}  // namespace
}  // namespace fenwold::chart
