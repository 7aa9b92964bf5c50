/*
 * Finds what lies under the pointer on a laid-out chart. StageAt maps the pointer's x back to a
 * stage. CurvesNear starts from that stage, and KeyAt and TipText rank curves through CurvesNear.
 * So a pointer outside the plot area yields no curves, key -1 and an empty tip.
 */
#include "chart/hit_test.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fenwold::chart {

namespace {

// `value` to 5 significant digits as "%.5g" writes it, locale-free.
std::string Number(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 5);
  return std::string(text, end.ptr);
}

}  // namespace

int StageAt(const Chart& chart, const ChartLayout& layout, Point pointer) {
  // A plot width of zero would divide by zero below.
  if (!layout.plot.Contains(pointer) || !(layout.plot.width > 0)) return 0;
  // The inverse of the stage mapping: with the plot from x 50 and 400 wide, over stages 0.5 to
  // 10.5, x 250 gives 5.5, which lround takes to 6.
  const double stage = layout.stage_low + (pointer.x - layout.plot.x) / layout.plot.width *
                                              (layout.stage_high - layout.stage_low);
  const long nearest = std::lround(stage);
  return nearest >= 1 && nearest <= chart.stages ? static_cast<int>(nearest) : 0;
}

std::vector<CurveNear> CurvesNear(const Chart& chart, const ChartLayout& layout, Point pointer) {
  std::vector<CurveNear> near;
  const int stage = StageAt(chart, layout, pointer);
  if (stage == 0) return near;
  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    const Curve& curve = chart.curves[i];
    const double value = ValueAt(curve.values, stage);
    if (!curve.shown || !Plotted(value, chart.scale)) continue;
    near.push_back({i, value, std::abs(layout.At(stage, value).y - pointer.y)});
  }
  std::stable_sort(near.begin(), near.end(),
                   [](const CurveNear& a, const CurveNear& b) { return a.pixels < b.pixels; });
  return near;
}

int KeyAt(const Chart& chart, const ChartLayout& layout, Point pointer) {
  const std::vector<CurveNear> near = CurvesNear(chart, layout, pointer);
  // Only the nearest curve counts; a second curve just as near never gives its key.
  return !near.empty() && near.front().pixels <= kNearPixels ? chart.curves[near.front().curve].key
                                                             : -1;
}

std::string TipText(const Chart& chart, const ChartLayout& layout, Point pointer) {
  const int stage = StageAt(chart, layout, pointer);
  if (stage == 0) return {};
  std::string tip = "Stage " + std::to_string(stage);
  const std::vector<CurveNear> near = CurvesNear(chart, layout, pointer);
  for (std::size_t i = 0; i < near.size() && static_cast<int>(i) < kTipCurves; ++i) {
    // The nearest curve is always listed, however far off. Since near is sorted, the first later
    // curve beyond kNearPixels ends the list.
    if (i > 0 && near[i].pixels > kNearPixels) break;
    tip.append("\n").append(chart.curves[near[i].curve].name).append(": ");
    tip.append(Number(near[i].value));
    if (!chart.unit.empty()) tip.append(" ").append(chart.unit);
  }
  for (const MarkedStream& stream : chart.marks)
    if (stream.stage == stage)
      tip.append("\n").append(StyleOf(stream.kind).name).append(": ").append(stream.name);
  return tip;
}

}  // namespace fenwold::chart
