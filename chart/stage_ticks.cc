#include "chart/stage_ticks.h"

#include <algorithm>
#include <cmath>

namespace fenwold::chart {

namespace {

// The whole stages from `low` to `high`.
int StagesWithin(double low, double high, int interval) {
  const double first = std::ceil(low / interval) * interval;
  return first > high ? 0 : static_cast<int>(std::floor((high - first) / interval)) + 1;
}

}  // namespace

std::vector<int> StageTicks::Stages() const {
  std::vector<int> stages;
  const double first = anchor + std::ceil((low - anchor) / interval) * interval;
  for (double s = first; s <= high; s += interval) stages.push_back(static_cast<int>(s));
  return stages;
}

StageTicks StageTicksFor(double low, double high) {
  StageTicks ticks;
  ticks.low = low;
  ticks.high = high;
  // 1, 2, 5, 10, 20, 50, ...: the first that leaves a handful of ticks.
  static constexpr int kSteps[] = {1, 2, 5};
  for (int decade = 1;; decade *= 10) {
    for (const int step : kSteps) {
      ticks.interval = step * decade;
      if (StagesWithin(low, high, ticks.interval) <= kMaxStageTicks || decade >= 100000000) {
        // A multiple of the interval (stage 1 when every stage is ticked).
        ticks.anchor = ticks.interval == 1 ? 1 : ticks.interval;
        return ticks;
      }
    }
  }
}

StageTicks ColumnStageTicks(int stages) {
  const int n = std::max(stages, 1);
  return StageTicksFor(0.5, n + 0.5);
}

}  // namespace fenwold::chart
