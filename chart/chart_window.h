#ifndef FENWOLD_CHART_CHART_WINDOW_H_
#define FENWOLD_CHART_CHART_WINDOW_H_

// The part of a chart shown: a span of stages across and of values up, as
// zoomed and panned. The home window spans the whole column (half a stage
// beyond each end: chart/stage_ticks.h) and the curves shown as the chart's
// scale says (chart/value_span.h): round ends over their values, 0 to 1, or
// whole decades. On a log axis zooming and panning work on the values'
// logarithms, so that a decade keeps its height.

#include "chart/profile_set.h"

namespace fenwold::chart {

struct ChartWindow {
  double stage_low = 0.5, stage_high = 1.5;
  double value_low = 0, value_high = 1;  // on a log axis both above 0
  bool operator==(const ChartWindow&) const = default;
};

// What Home goes back to.
ChartWindow HomeWindow(const Chart& chart);

// `window` zoomed by `factor` round the point (stage, value), which stays
// where it is: a factor below 1 zooms in (0.8: four fifths of the span shown),
// above 1 out. A factor that is not above 0, or a value not plotted on a log
// axis, leaves the window as it is.
ChartWindow Zoomed(const ChartWindow& window, bool log, double stage, double value, double factor);

// `window` moved by fractions of its own span: across > 0 towards the later
// stages, up > 0 towards larger values.
ChartWindow Panned(const ChartWindow& window, bool log, double across, double up);

}  // namespace fenwold::chart

#endif  // FENWOLD_CHART_CHART_WINDOW_H_
