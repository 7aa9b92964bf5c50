#include "chart/layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "chart/stage_ticks.h"
#include "chart/value_span.h"

namespace fenwold::chart {

namespace {

constexpr double kTickLength = 4;
constexpr double kSampleWidth = 24;  // a key entry's line or mark
constexpr double kGap = 4;           // between neighbouring parts

// `value` in fixed notation with `decimals` decimals, locale-free.
std::string Fixed(double value, int decimals) {
  if (value == 0) value = 0;  // no "-0.0"
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return std::string(text, end.ptr);
}

// A power of ten as "%g" writes it ("1000", "0.01", "1e-05").
std::string Decade(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  std::string label(text, end.ptr);
  return label;
}

struct ValueAxis {
  double low, high;
  std::vector<std::pair<double, std::string>> ticks;  // value, label
};

ValueAxis ValueAxisOf(const Chart& chart) {
  double low = NAN, high = NAN;
  for (const Curve& curve : chart.curves) {
    if (!curve.shown) continue;
    for (const double v : curve.values) {
      if (!Plotted(v, chart.scale)) continue;
      low = std::isnan(low) ? v : std::min(low, v);
      high = std::isnan(high) ? v : std::max(high, v);
    }
  }
  ValueAxis axis;
  if (chart.scale == Scale::kLog) {
    const DecadeSpan span = std::isnan(low) ? DecadeSpan{} : DecadesCovering(low, high);
    axis.low = span.low;
    axis.high = span.high;
    const int bottom = static_cast<int>(std::lround(std::log10(span.low)));
    const int top = static_cast<int>(std::lround(std::log10(span.high)));
    for (int k = bottom; k <= top; ++k) {
      const double v = std::pow(10.0, k);
      axis.ticks.emplace_back(v, Decade(v));
    }
    return axis;
  }
  const ValueSpan span = chart.scale == Scale::kWhole ? NiceSpan(0, 1)
                         : std::isnan(low)            ? NiceSpan(0, 1)
                                                      : NiceSpan(low, high);
  axis.low = span.low;
  axis.high = span.high;
  for (int i = 0; i < span.Ticks(); ++i) {
    const double v = span.low + i * span.step;
    axis.ticks.emplace_back(v, Fixed(v, span.decimals));
  }
  return axis;
}

std::string StageLabel(int stage) { return std::to_string(stage); }

}  // namespace

double ApproximateTextWidth(std::string_view text, double size) {
  std::size_t characters = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;  // not a continuation byte
  return 0.6 * size * static_cast<double>(characters);
}

Point ChartLayout::At(double stage, double value) const {
  double along = value, low = value_low, high = value_high;
  if (log) {
    if (!(value > 0) || !std::isfinite(value)) return {NAN, NAN};
    along = std::log10(value);
    low = std::log10(value_low);
    high = std::log10(value_high);
  }
  if (!std::isfinite(along) || !std::isfinite(stage)) return {NAN, NAN};
  return {plot.x + (stage - stage_low) / (stage_high - stage_low) * plot.width,
          plot.bottom() - (along - low) / (high - low) * plot.height};
}

ChartLayout LayOutChart(const Chart& chart, const Rect& frame, const MeasureText& measure,
                        double text_size) {
  ChartLayout layout;
  layout.frame = frame;
  layout.text_size = text_size;
  layout.title_size = text_size * 7 / 6;
  const double line = text_size * 1.4;  // a line of text, spacing included

  // The key, filled row by row from the bottom of the frame upward.
  std::vector<KeyEntry> key;
  bool on_stage[kNumMarkKinds] = {};
  for (const MarkedStream& mark : chart.marks)
    if (mark.stage >= 1 && mark.stage <= chart.stages) on_stage[static_cast<int>(mark.kind)] = true;
  // The kinds drawn on top first: the order a reader looks for them in.
  for (int k = kNumMarkKinds - 1; k >= 0; --k)
    if (on_stage[k]) {
      KeyEntry entry;
      entry.text = StyleOf(static_cast<MarkKind>(k)).name;
      entry.is_mark = true;
      entry.mark = static_cast<MarkKind>(k);
      key.push_back(entry);
    }
  for (const Curve& curve : chart.curves)
    if (curve.shown && !curve.compared) {
      KeyEntry entry;
      entry.text = curve.name;
      entry.pen = {curve.colour, kCurveWidth * 2, false};
      key.push_back(entry);
    }
  const double key_width = frame.width - 2 * kGap;
  double x = 0;
  int rows = key.empty() ? 0 : 1;
  std::vector<std::pair<int, double>> places;  // row and x of each entry
  for (KeyEntry& entry : key) {
    const double width = kSampleWidth + kGap + measure(entry.text, text_size) + 3 * kGap;
    if (x > 0 && x + width > key_width) {
      ++rows;
      x = 0;
    }
    places.emplace_back(rows - 1, x);
    entry.area.width = width - 3 * kGap;
    entry.area.height = line;
    x += width;
  }
  const double key_top = frame.bottom() - kGap - rows * line;
  for (std::size_t i = 0; i < key.size(); ++i) {
    key[i].area.x = frame.x + kGap + places[i].second;
    key[i].area.y = key_top + places[i].first * line;
  }
  layout.key = std::move(key);

  // The axes' spans and labels, measured before the plot area is placed.
  const StageTicks stage_ticks = ColumnStageTicks(chart.stages);
  layout.stage_low = stage_ticks.low;
  layout.stage_high = stage_ticks.high;
  ValueAxis values = ValueAxisOf(chart);
  layout.value_low = values.low;
  layout.value_high = values.high;
  layout.log = chart.scale == Scale::kLog;
  double label_width = 0;
  for (const auto& [value, label] : values.ticks)
    label_width = std::max(label_width, measure(label, text_size));
  const std::vector<int> stages = stage_ticks.Stages();
  const double last_label = stages.empty() ? 0 : measure(StageLabel(stages.back()), text_size);

  const double top = frame.y + kGap + line * layout.title_size / text_size;
  const double left = frame.x + kGap + line + label_width + kGap + kTickLength;
  const double bottom = key_top - kGap - 2 * line - kTickLength;
  const double right = frame.right() - kGap - std::max(last_label / 2, kGap);
  constexpr double kLeast = 8;  // pixels of plot area kept in a frame too small
  layout.plot = {left, top, std::max(right - left, kLeast), std::max(bottom - top, kLeast)};

  layout.title_at = {frame.x + frame.width / 2, frame.y + kGap + layout.title_size};
  layout.stage_title_at = {layout.plot.x + layout.plot.width / 2,
                           layout.plot.bottom() + kTickLength + 2 * line - kGap};
  layout.value_title_at = {frame.x + kGap + text_size, layout.plot.y + layout.plot.height / 2};
  for (const int stage : stages)
    layout.stage_ticks.push_back({layout.At(stage, layout.value_low).x, StageLabel(stage)});
  for (const auto& [value, label] : values.ticks)
    layout.value_ticks.push_back({layout.At(layout.stage_low, value).y, label});
  return layout;
}

}  // namespace fenwold::chart
