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
  return std::string(text, end.ptr);
}

// The ticks of the value axis over a window: round values a handful apart
// (chart/value_span.h) labelled with the decimals their step needs, or the
// whole decades on a log axis.
std::vector<std::pair<double, std::string>> ValueTicks(const ChartWindow& window, bool log) {
  std::vector<std::pair<double, std::string>> ticks;
  constexpr double kSlack = 1e-9;  // a tick a hair outside by rounding is on the edge
  if (log) {
    const double low = std::log10(window.value_low), high = std::log10(window.value_high);
    const double slack = (high - low) * kSlack;
    for (double k = std::ceil(low - slack); k <= high + slack; ++k) {
      const double v = std::pow(10.0, k);
      ticks.emplace_back(v, Decade(v));
    }
    return ticks;
  }
  const ValueSpan span = NiceSpan(window.value_low, window.value_high);
  const double slack = (window.value_high - window.value_low) * kSlack;
  const double first = std::ceil((window.value_low - slack) / span.step);
  for (double k = first;; ++k) {
    const double v = k * span.step;
    if (v > window.value_high + slack) break;
    ticks.emplace_back(v, Fixed(v, span.decimals));
  }
  return ticks;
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
                        double text_size, const ChartWindow* window, KeyParts parts) {
  ChartLayout layout;
  layout.frame = frame;
  layout.text_size = text_size;
  layout.title_size = text_size * 7 / 6;
  const double line = text_size * 1.4;  // a line of text, spacing included

  // The key, filled row by row from the bottom of the frame upward.
  std::vector<KeyEntry> key;
  bool on_stage[kNumMarkKinds] = {};
  for (const MarkedStream& mark : chart.marks)
    if (parts.marks && mark.stage >= 1 && mark.stage <= chart.stages)
      on_stage[static_cast<int>(mark.kind)] = true;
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
    if (parts.curves && curve.shown && !curve.compared) {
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
  const ChartWindow shown = window != nullptr ? *window : HomeWindow(chart);
  layout.stage_low = shown.stage_low;
  layout.stage_high = shown.stage_high;
  layout.value_low = shown.value_low;
  layout.value_high = shown.value_high;
  layout.log = chart.scale == Scale::kLog;
  const std::vector<std::pair<double, std::string>> value_ticks = ValueTicks(shown, layout.log);
  double label_width = 0;
  for (const auto& [value, label] : value_ticks)
    label_width = std::max(label_width, measure(label, text_size));
  const std::vector<int> stages = StageTicksFor(shown.stage_low, shown.stage_high).Stages();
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
  for (const auto& [value, label] : value_ticks)
    layout.value_ticks.push_back({layout.At(layout.stage_low, value).y, label});
  return layout;
}

}  // namespace fenwold::chart
