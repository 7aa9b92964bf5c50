#ifndef FENWOLD_CHART_DRAW_H_
#define FENWOLD_CHART_DRAW_H_

// Paints one chart on a canvas, as laid out (chart/layout.h), in this order:
// the title; the grid, the ticks and their labels and the axes' titles; the
// frame of the plot area; then, clipped to the plot area, every curve shown
// (the compared ones dashed); then the marks of the column's streams on the
// chart's marked curve (chart/profile_set.h: MarkedCurve), each kind in its
// drawing order, whole (a mark on the plot area's edge is not cut) but only
// those centred in the plot area; last, the key.
//
// A curve is a polyline through its stages' values; a value that is not
// plotted (not finite, or 0 and less on a log axis) leaves a gap: the curve
// stops at the stage before it and starts again at the stage after it. A mark
// on a stage where the marked curve has no plotted value is not drawn.

#include "chart/canvas.h"
#include "chart/layout.h"
#include "chart/profile_set.h"

namespace fenwold::chart {

void Draw(const Chart& chart, const ChartLayout& layout, Canvas& canvas);

}  // namespace fenwold::chart

#endif  // FENWOLD_CHART_DRAW_H_
