#ifndef FENWOLD_CHART_STAGE_TICKS_H_
#define FENWOLD_CHART_STAGE_TICKS_H_

// The stage axis of the profile charts: ticks on whole stages only, each
// standing on the stage it names, a "nice" number of stages apart (1, 2, 5,
// 10, 20, 50, 100, ...) so that a span shows at most kMaxStageTicks of them.
// The axis of a whole column spans half a stage beyond its first and last
// stage, so that a mark on either end is drawn whole.

#include <vector>

namespace fenwold::chart {

inline constexpr int kMaxStageTicks = 8;

struct StageTicks {
  double low = 0.5, high = 1.5;  // the axis span
  int anchor = 1;                // a ticked stage: every tick is anchor + k * interval
  int interval = 1;              // stages from one tick to the next
  // The stages ticked within the span, in order.
  std::vector<int> Stages() const;
};

// The ticks of a span of the stage axis (as zoomed or scrolled); the span is
// kept as given.
StageTicks StageTicksFor(double low, double high);

// The axis of a column of `stages` stages (fewer than 1 is taken as 1):
// 0.5 to stages + 0.5.
StageTicks ColumnStageTicks(int stages);

}  // namespace fenwold::chart

#endif  // FENWOLD_CHART_STAGE_TICKS_H_
