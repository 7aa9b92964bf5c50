#ifndef FENWOLD_CHART_HIT_TEST_H_
#define FENWOLD_CHART_HIT_TEST_H_

// What lies under the pointer on a chart as laid out (chart/layout.h): the
// stage, the curves nearest to it there, and the tooltip that names them.
//
// The stage is the whole stage nearest the pointer across; a curve's
// distance is in pixels up or down from the pointer to the curve's value at
// that stage. The tooltip names the stage, the value of the nearest curve and
// of every other within kNearPixels of the pointer (so that curves of one
// colour lying together are told apart by name), at most kTipCurves of them,
// and the streams marked on that stage.

#include <cstddef>
#include <string>
#include <vector>

#include "chart/canvas.h"
#include "chart/layout.h"
#include "chart/profile_set.h"

namespace fenwold::chart {

inline constexpr double kNearPixels = 8;
inline constexpr int kTipCurves = 6;

// The stage under `pointer`: 0 when the pointer lies outside the plot area
// or nearest no stage of the column.
int StageAt(const Chart& chart, const ChartLayout& layout, Point pointer);

struct CurveNear {
  std::size_t curve;  // its index in chart.curves
  double value;       // its value at the stage
  double pixels;      // up or down from the pointer
};

// The curves shown with a value plotted at the stage under `pointer`, the
// nearest first (curves equally near in their order on the chart); empty
// where StageAt is 0.
std::vector<CurveNear> CurvesNear(const Chart& chart, const ChartLayout& layout, Point pointer);

// The key of the curve within kNearPixels of `pointer`, the nearest; -1 when
// there is none (or it has no key).
int KeyAt(const Chart& chart, const ChartLayout& layout, Point pointer);

// The tooltip at `pointer`, a line each: "Stage 12", then "<curve>: <value>"
// and the chart's unit (the value to 5 significant digits), then
// "<kind of mark>: <stream>" for each stream marked on the stage; empty where
// StageAt is 0.
std::string TipText(const Chart& chart, const ChartLayout& layout, Point pointer);

}  // namespace fenwold::chart

#endif  // FENWOLD_CHART_HIT_TEST_H_
