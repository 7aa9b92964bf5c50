/*
 * Paints a laid-out chart on a canvas through helpers that each draw one layer: axes with grid and
 * labels, curves, stream marks, key. A canvas draws later calls over earlier ones, so the fixed
 * order in Draw decides what lies on top. All positions come from the layout; the helpers add only
 * fixed offsets for ticks, labels and key samples.
 */
#include "chart/draw.h"

#include <cmath>

namespace fenwold::chart {

namespace {

constexpr Colour kInk{0, 0, 0};
constexpr Colour kAxis{110, 110, 110};
constexpr Colour kGrid{225, 225, 225};
constexpr double kTickLength = 4;

// The curve's runs of plotted values, each a polyline of its own.
void DrawCurve(const Curve& curve, const ChartLayout& layout, Canvas& canvas) {
  const Pen pen{curve.colour, kCurveWidth, curve.compared};
  std::vector<Point> run;
  // The loop runs one step past the last value with a non-finite point, so the last run is flushed
  // like any other. Stage k+1 because stages count from 1.
  for (std::size_t k = 0; k <= curve.values.size(); ++k) {
    const Point p = k < curve.values.size() ? layout.At(static_cast<double>(k + 1), curve.values[k])
                                            : Point{NAN, NAN};
    // A value whose point is not finite ends the run. Values 1, NaN, 2, 3 give one polyline of
    // stage 1 alone (a dot) and one of stages 3 and 4.
    if (std::isfinite(p.x) && std::isfinite(p.y)) {
      run.push_back(p);
      continue;
    }
    if (!run.empty()) canvas.Polyline(run, pen);
    run.clear();
  }
}

void DrawAxes(const Chart& chart, const ChartLayout& layout, Canvas& canvas) {
  const Rect& plot = layout.plot;
  const double size = layout.text_size;
  const TextStyle below{size, kInk, Align::kMiddle};
  const TextStyle left{size, kInk, Align::kEnd};
  for (const AxisTick& tick : layout.stage_ticks) {
    canvas.Line({tick.at, plot.y}, {tick.at, plot.bottom()}, {kGrid});
    canvas.Line({tick.at, plot.bottom()}, {tick.at, plot.bottom() + kTickLength}, {kAxis});
    // The label's baseline lies 1.1 text sizes below the tick's end: 13.2 pixels at size 12.
    canvas.Text({tick.at, plot.bottom() + kTickLength + size * 1.1}, tick.label, below);
  }
  for (const AxisTick& tick : layout.value_ticks) {
    canvas.Line({plot.x, tick.at}, {plot.right(), tick.at}, {kGrid});
    canvas.Line({plot.x - kTickLength, tick.at}, {plot.x, tick.at}, {kAxis});
    // Lowering the baseline by 0.35 of the text size brings the label's figures level with the
    // tick line.
    canvas.Text({plot.x - kTickLength - 2, tick.at + size * 0.35}, tick.label, left);
  }
  canvas.Text(layout.stage_title_at, "Stage", below);
  TextStyle upward{size, kInk, Align::kMiddle};
  upward.upright = false;
  canvas.Text(layout.value_title_at, chart.value_title, upward);
  const Point corners[] = {{plot.x, plot.y},
                           {plot.right(), plot.y},
                           {plot.right(), plot.bottom()},
                           {plot.x, plot.bottom()}};
  // The frame is drawn after the grid, over the grid lines' ends.
  for (int i = 0; i < 4; ++i) canvas.Line(corners[i], corners[(i + 1) % 4], {kAxis});
}

void DrawMarks(const Chart& chart, const ChartLayout& layout, Canvas& canvas) {
  // The plot area and a hair round it: a value on an axis' end lies on the
  // edge, give or take rounding.
  const Rect& plot = layout.plot;
  const Rect within{plot.x - 1e-6, plot.y - 1e-6, plot.width + 2e-6, plot.height + 2e-6};
  const Curve* on = MarkedCurve(chart);
  // Kinds are the outer loop, so each kind is drawn in turn and a later kind lies over an earlier
  // one on the same stage.
  for (int k = 0; k < kNumMarkKinds; ++k)
    for (const MarkedStream& stream : chart.marks) {
      if (static_cast<int>(stream.kind) != k || stream.stage < 1 || stream.stage > chart.stages)
        continue;
      // With no marked curve, every mark sits at value 0.
      const double value = on == nullptr ? 0 : ValueAt(on->values, stream.stage);
      const Point p = layout.At(stream.stage, value);
      if (std::isfinite(p.x) && std::isfinite(p.y) && within.Contains(p))
        canvas.Mark(p, StyleOf(stream.kind));
    }
}

void DrawKey(const ChartLayout& layout, Canvas& canvas) {
  const double size = layout.text_size;
  for (const KeyEntry& entry : layout.key) {
    const double middle = entry.area.y + entry.area.height / 2;
    const Point sample{entry.area.x + 12, middle};
    // The sample, a mark or a 24-pixel stretch of the curve's pen, is centred 12 pixels in; the
    // text starts 28 pixels in.
    if (entry.is_mark)
      canvas.Mark(sample, StyleOf(entry.mark));
    else
      canvas.Line({entry.area.x, middle}, {entry.area.x + 24, middle}, entry.pen);
    canvas.Text({entry.area.x + 28, middle + size * 0.35}, entry.text, {size, kInk, Align::kStart});
  }
}

}  // namespace

void Draw(const Chart& chart, const ChartLayout& layout, Canvas& canvas) {
  TextStyle title{layout.title_size, kInk, Align::kMiddle};
  title.bold = true;
  canvas.Text(layout.title_at, chart.title, title);
  DrawAxes(chart, layout, canvas);
  // Only the curves are clipped. Marks come after Unclip, so a mark on the plot's edge is drawn
  // whole.
  canvas.Clip(layout.plot);
  for (const Curve& curve : chart.curves)
    if (curve.shown) DrawCurve(curve, layout, canvas);
  canvas.Unclip();
  DrawMarks(chart, layout, canvas);
  DrawKey(layout, canvas);
}

}  // namespace fenwold::chart
