/*
 * Computes the window a chart opens at and the windows that zooming and panning lead to.
 * HomeWindow takes the stage span from the column's stage ticks and the value span from the shown
 * curves' plotted values, as the chart's scale chooses. Zoomed and Panned each build a new window
 * from an old one, mapping values through Along before scaling or shifting and through Back after,
 * so on a log axis they act on decades.
 */
#include "chart/chart_window.h"

#include <algorithm>
#include <cmath>

#include "chart/stage_ticks.h"
#include "chart/value_span.h"

namespace fenwold::chart {

namespace {

// A value along the value axis (its logarithm on a log axis), and back.
double Along(double value, bool log) { return log ? std::log10(value) : value; }
double Back(double along, bool log) { return log ? std::pow(10.0, along) : along; }

}  // namespace

ChartWindow HomeWindow(const Chart& chart) {
  // NaN stands for no plotted value seen yet; the first one found sets both ends.
  double low = NAN, high = NAN;
  for (const Curve& curve : chart.curves) {
    if (!curve.shown) continue;
    for (const double v : curve.values) {
      if (!Plotted(v, chart.scale)) continue;
      low = std::isnan(low) ? v : std::min(low, v);
      high = std::isnan(high) ? v : std::max(high, v);
    }
  }
  ChartWindow window;
  const StageTicks stages = ColumnStageTicks(chart.stages);
  window.stage_low = stages.low;
  window.stage_high = stages.high;
  switch (chart.scale) {
    case Scale::kFitted: {
      // With nothing plotted, the fitted span is the nice span over 0 to 1.
      const ValueSpan span = std::isnan(low) ? NiceSpan(0, 1) : NiceSpan(low, high);
      window.value_low = span.low;
      window.value_high = span.high;
      break;
    }
    case Scale::kWhole:
      window.value_low = 0;
      window.value_high = 1;
      break;
    case Scale::kLog: {
      const DecadeSpan span = std::isnan(low) ? DecadeSpan{} : DecadesCovering(low, high);
      window.value_low = span.low;
      window.value_high = span.high;
      break;
    }
  }
  return window;
}

ChartWindow Zoomed(const ChartWindow& window, bool log, double stage, double value, double factor) {
  if (!(factor > 0) || !std::isfinite(factor) || (log && !(value > 0))) return window;
  const double at = Along(value, log);
  ChartWindow zoomed;
  // Each end keeps its distance from the fixed point, times the factor: stages 0.5 to 10.5 zoomed
  // by 0.8 round 5.5 give 1.5 to 9.5.
  zoomed.stage_low = stage - (stage - window.stage_low) * factor;
  zoomed.stage_high = stage + (window.stage_high - stage) * factor;
  // On a log axis, 1 to 1000 zoomed by 2 round 10 works on 0 to 3 round 1, giving -1 to 5, so 0.1
  // to 100000.
  zoomed.value_low = Back(at - (at - Along(window.value_low, log)) * factor, log);
  zoomed.value_high = Back(at + (Along(window.value_high, log) - at) * factor, log);
  return zoomed;
}

ChartWindow Panned(const ChartWindow& window, bool log, double across, double up) {
  ChartWindow panned;
  const double stages = (window.stage_high - window.stage_low) * across;
  panned.stage_low = window.stage_low + stages;
  panned.stage_high = window.stage_high + stages;
  const double low = Along(window.value_low, log), high = Along(window.value_high, log);
  // Both ends move by the same share of the span; in logarithms 0 to 3 moved up by 0.5 gives 1.5
  // to 4.5.
  const double values = (high - low) * up;
  panned.value_low = Back(low + values, log);
  panned.value_high = Back(high + values, log);
  return panned;
}

}  // namespace fenwold::chart
