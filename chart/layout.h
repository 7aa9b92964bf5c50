#ifndef FENWOLD_CHART_LAYOUT_H_
#define FENWOLD_CHART_LAYOUT_H_

// Where the parts of a chart go in a frame of pixels: the title across the
// top, the key along the bottom (the kinds of marks on the column's stages,
// then each curve of the column's own that is shown, wrapped into as many
// rows as the frame's width needs), the stage axis with its ticks and labels
// under the plot area, the value axis with its title (turned upward) and
// labels on its left, and the plot area in what is left.
//
// The axes span a window of the chart (chart/chart_window.h), its home window
// unless another is given: stage ticks on whole stages a nice step apart
// (chart/stage_ticks.h), value ticks on round values with the decimals their
// step needs (chart/value_span.h), or on whole decades. Every text is
// measured by the given function, so that no label is cut and none overlaps
// its neighbour in any font a painter uses.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/canvas.h"
#include "chart/chart_window.h"
#include "chart/profile_set.h"

namespace fenwold::chart {

// The width in pixels of `text` (UTF-8) in a font of `size` pixels.
using MeasureText = std::function<double(std::string_view text, double size)>;

// A measure for painters without font metrics (SVG): 0.6 em a character,
// wider than the average of the common sans-serif fonts.
double ApproximateTextWidth(std::string_view text, double size);

struct AxisTick {
  double at = 0;  // pixels: x of a stage tick, y of a value tick
  std::string label;
};

struct KeyEntry {
  Rect area;  // the whole entry: its sample and its text
  std::string text;
  bool is_mark = false;
  MarkKind mark = MarkKind::kFeed;  // when is_mark
  Pen pen;                          // the curve's, when not is_mark
};

struct ChartLayout {
  Rect frame, plot;
  double text_size = 12, title_size = 14;
  double stage_low = 0.5, stage_high = 1.5;  // the stages at the plot's left and right edges
  double value_low = 0, value_high = 1;      // the values at its bottom and top
  bool log = false;                          // values spaced by their logarithm
  std::vector<AxisTick> stage_ticks, value_ticks;
  Point title_at, stage_title_at, value_title_at;  // the middle of each title's baseline
  std::vector<KeyEntry> key;
  // Where a stage and value lie; x and y are NaN for a value that is not
  // plotted (chart/profile_set.h: Plotted).
  Point At(double stage, double value) const;
};

// What the key holds: the kinds of marks, the curves, both or neither. A
// window that names the marks once for all its charts, and the components in
// a list of its own, leaves them out of each chart's key; a picture keeps
// them.
struct KeyParts {
  bool marks = true;
  bool curves = true;
};

// The layout of `chart` in `frame`, texts of `text_size` pixels (the title a
// little larger), showing `window` (null: the home window), its key holding
// `parts`. The plot area keeps at least a few pixels each way when the frame
// is too small to hold the texts.
ChartLayout LayOutChart(const Chart& chart, const Rect& frame, const MeasureText& measure,
                        double text_size = 12, const ChartWindow* window = nullptr,
                        KeyParts parts = {});

// The width of a curve's line on a chart.
inline constexpr double kCurveWidth = 1.5;

}  // namespace fenwold::chart

#endif  // FENWOLD_CHART_LAYOUT_H_
