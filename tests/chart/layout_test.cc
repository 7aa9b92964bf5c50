// The layout of a chart in a frame: the parts apart from each other and
// inside the frame, the ticks on the axes' spans, the key wrapped.
#include "chart/layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fenwold::chart {
namespace {

Chart SampleChart(int stages, std::vector<double> values, Scale scale = Scale::kFitted) {
  Chart chart;
  chart.title = "Temperature";
  chart.value_title = "Temperature (°C)";
  chart.stages = stages;
  chart.scale = scale;
  chart.curves.push_back({"Temperature", std::move(values), {32, 120, 200}});
  chart.marks = {{MarkKind::kFeed, "Feed", 2}, {MarkKind::kProductDraw, "Off", 0}};
  return chart;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - 1e-9 && inner.y >= outer.y - 1e-9 &&
         inner.right() <= outer.right() + 1e-9 && inner.bottom() <= outer.bottom() + 1e-9;
}

// Apart or touching, within rounding.
bool Overlap(const Rect& a, const Rect& b) {
  constexpr double kRounding = 1e-9;
  return a.x < b.right() - kRounding && b.x < a.right() - kRounding &&
         a.y < b.bottom() - kRounding && b.y < a.bottom() - kRounding;
}

TEST(ChartLayoutTest, PartsInsideTheFrameApartFromEachOtherAtAnyTextSize) {
  const Chart chart = SampleChart(24, std::vector<double>(24, 50.0));
  const Rect frame{10, 20, 440, 330};
  double plot_width = 1e9;
  for (const double size : {8.0, 12.0, 16.0}) {
    SCOPED_TRACE(size);
    const ChartLayout layout = LayOutChart(chart, frame, ApproximateTextWidth, size);
    EXPECT_TRUE(Inside(layout.plot, frame));
    // Larger text leaves less room to plot in.
    EXPECT_LT(layout.plot.width, plot_width);
    plot_width = layout.plot.width;
    // The title above the plot, the stage title below it, the value title to
    // its left (its baseline, turned upward, lies left of the widest label).
    EXPECT_LT(layout.title_at.y, layout.plot.y);
    EXPECT_GT(layout.stage_title_at.y - size, layout.plot.bottom());
    double widest = 0;
    for (const AxisTick& tick : layout.value_ticks)
      widest = std::max(widest, ApproximateTextWidth(tick.label, size));
    EXPECT_LT(layout.value_title_at.x, layout.plot.x - widest);
    EXPECT_GE(layout.value_title_at.x - size, frame.x);
    // The key below the stage title, inside the frame, entries apart.
    ASSERT_EQ(layout.key.size(), 2u);  // the feed mark (the product is off the column), the curve
    EXPECT_TRUE(layout.key[0].is_mark);
    EXPECT_EQ(layout.key[0].text, "Feed");
    EXPECT_EQ(layout.key[1].text, "Temperature");
    for (std::size_t i = 0; i < layout.key.size(); ++i) {
      EXPECT_TRUE(Inside(layout.key[i].area, frame)) << i;
      EXPECT_GT(layout.key[i].area.y, layout.stage_title_at.y) << i;
      for (std::size_t j = i + 1; j < layout.key.size(); ++j)
        EXPECT_FALSE(Overlap(layout.key[i].area, layout.key[j].area)) << i << ", " << j;
    }
  }
}

TEST(ChartLayoutTest, StageTicksOnWholeStagesAcrossTheColumnValueTicksRoundUpThePlot) {
  const Chart chart = SampleChart(24, {101.3, 104, 106.55});
  const ChartLayout layout = LayOutChart(chart, {0, 0, 440, 330}, ApproximateTextWidth);
  EXPECT_EQ(layout.stage_low, 0.5);
  EXPECT_EQ(layout.stage_high, 24.5);
  std::vector<std::string> labels;
  for (const AxisTick& tick : layout.stage_ticks) labels.push_back(tick.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"5", "10", "15", "20"}));
  // Stage 5 lies 4.5 of the 24 stages' width from the left edge.
  EXPECT_NEAR(layout.stage_ticks[0].at, layout.plot.x + 4.5 / 24 * layout.plot.width, 1e-9);
  labels.clear();
  for (const AxisTick& tick : layout.value_ticks) labels.push_back(tick.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"101", "102", "103", "104", "105", "106", "107"}));
  EXPECT_NEAR(layout.value_ticks.front().at, layout.plot.bottom(), 1e-9);
  EXPECT_NEAR(layout.value_ticks.back().at, layout.plot.y, 1e-9);
  // Neighbouring stage labels do not overlap.
  for (std::size_t i = 1; i < layout.stage_ticks.size(); ++i)
    EXPECT_GT(layout.stage_ticks[i].at - layout.stage_ticks[i - 1].at,
              ApproximateTextWidth(layout.stage_ticks[i].label, layout.text_size));
}

TEST(ChartLayoutTest, ScalesSpanTheCurvesShown) {
  const struct {
    Scale scale;
    std::vector<double> values;
    std::vector<std::string> labels;
  } cases[] = {
      {Scale::kWhole, {0.2, 0.3}, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
      // Whole decades; 0 and values that are not finite left out.
      {Scale::kLog, {0, 2e-4, 0.5, NAN}, {"0.0001", "0.001", "0.01", "0.1", "1"}},
      {Scale::kLog, {0, 0}, {"0.1", "1"}},
      {Scale::kFitted, {NAN, INFINITY}, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
  };
  for (const auto& c : cases) {
    const ChartLayout layout =
        LayOutChart(SampleChart(5, c.values, c.scale), {0, 0, 440, 330}, ApproximateTextWidth);
    std::vector<std::string> labels;
    for (const AxisTick& tick : layout.value_ticks) labels.push_back(tick.label);
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(layout.log, c.scale == Scale::kLog);
  }
  // A hidden curve spans nothing.
  Chart chart = SampleChart(5, {1000, 2000});
  chart.curves.push_back({"Other", {1, 2}, {0, 0, 0}});
  chart.curves[0].shown = false;
  const ChartLayout layout = LayOutChart(chart, {0, 0, 440, 330}, ApproximateTextWidth);
  EXPECT_LT(layout.value_high, 10);
}

TEST(ChartLayoutTest, PointsOfTheLogAxisByTheirLogarithmAndNoneForValuesNotPlotted) {
  const ChartLayout layout =
      LayOutChart(SampleChart(3, {0.001, 1}, Scale::kLog), {0, 0, 440, 330}, ApproximateTextWidth);
  const double bottom = layout.At(1, 0.001).y, top = layout.At(1, 1).y;
  EXPECT_NEAR(bottom, layout.plot.bottom(), 1e-9);
  EXPECT_NEAR(top, layout.plot.y, 1e-9);
  EXPECT_NEAR(layout.At(1, 0.01).y, bottom + (top - bottom) / 3, 1e-9);
  for (const double value : {0.0, -1.0, double{NAN}, double{INFINITY}}) {
    EXPECT_TRUE(std::isnan(layout.At(2, value).x)) << value;
    EXPECT_TRUE(std::isnan(layout.At(2, value).y)) << value;
  }
}

TEST(ChartLayoutTest, AKeyOfManyCurvesWrapsIntoRowsWithinTheFrame) {
  Chart chart = SampleChart(10, std::vector<double>(10, 0.1));
  for (int c = 0; c < 20; ++c)
    chart.curves.push_back(
        {"Component " + std::to_string(c), std::vector<double>(10, 0.2), ComponentColour(c), c});
  const Rect frame{0, 0, 440, 500};
  const ChartLayout layout = LayOutChart(chart, frame, ApproximateTextWidth);
  ASSERT_EQ(layout.key.size(), 22u);
  double rows_top = 1e9;
  for (std::size_t i = 0; i < layout.key.size(); ++i) {
    EXPECT_TRUE(Inside(layout.key[i].area, frame)) << i;
    rows_top = std::min(rows_top, layout.key[i].area.y);
    for (std::size_t j = i + 1; j < layout.key.size(); ++j)
      EXPECT_FALSE(Overlap(layout.key[i].area, layout.key[j].area)) << i << ", " << j;
  }
  EXPECT_GT(rows_top, layout.stage_title_at.y);
  EXPECT_GT(layout.key.back().area.y, layout.key.front().area.y);  // more than one row
}

// A key without the marks or the curves leaves them out, and the plot area
// takes the rows they would have filled; without either there is no key.
TEST(ChartLayoutTest, AKeyOfTheChosenParts) {
  Chart chart = SampleChart(10, std::vector<double>(10, 0.1));
  chart.marks = {{MarkKind::kFeed, "F1", 3}, {MarkKind::kProductDraw, "P1", 9}};
  for (int c = 0; c < 20; ++c)
    chart.curves.push_back(
        {"Component " + std::to_string(c), std::vector<double>(10, 0.2), ComponentColour(c), c});
  const Rect frame{0, 0, 440, 500};
  const struct {
    KeyParts parts;
    std::size_t marks, curves;
  } cases[] = {
      {{true, true}, 2, 21}, {{true, false}, 2, 0}, {{false, true}, 0, 21}, {{false, false}, 0, 0}};
  double whole_key_plot = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.parts.marks << c.parts.curves);
    const ChartLayout layout =
        LayOutChart(chart, frame, ApproximateTextWidth, 12, nullptr, c.parts);
    std::size_t marks = 0, curves = 0;
    for (const KeyEntry& entry : layout.key) ++(entry.is_mark ? marks : curves);
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(curves, c.curves);
    if (c.parts.marks && c.parts.curves)
      whole_key_plot = layout.plot.height;
    else
      EXPECT_GT(layout.plot.height, whole_key_plot);
  }
}

TEST(ChartLayoutTest, ApproximateWidthCountsCharactersNotBytes) {
  EXPECT_EQ(ApproximateTextWidth("°C", 10), ApproximateTextWidth("aC", 10));
  EXPECT_EQ(ApproximateTextWidth("", 10), 0);
  EXPECT_GT(ApproximateTextWidth("abc", 12), ApproximateTextWidth("abc", 10));
}

}  // namespace
}  // namespace fenwold::chart
