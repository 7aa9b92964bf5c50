// The window of a chart: home, zoomed round a point that stays put, panned,
// and the ticks of a layout over it.
#include "chart/chart_window.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/layout.h"

namespace fenwold::chart {
namespace {

// Builds one curve with as many stages as values, so the stage count always matches the values.
Chart SampleChart(Scale scale, std::vector<double> values) {
  Chart chart;
  chart.title = "Liquid mole fractions";
  chart.value_title = "Mole fraction";
  chart.stages = static_cast<int>(values.size());
  chart.scale = scale;
  chart.curves.push_back({"Propane", std::move(values), {0, 0, 0}, 0});
  return chart;
}

std::vector<std::string> Labels(const std::vector<AxisTick>& ticks) {
  std::vector<std::string> labels;
  for (const AxisTick& tick : ticks) labels.push_back(tick.label);
  return labels;
}

constexpr Rect kFrame{0, 0, 440, 330};

// Gives the share of the plot's width from its left edge; Up below counts from the bottom because
// y grows downward.
double Across(const ChartLayout& layout, Point p) {
  return (p.x - layout.plot.x) / layout.plot.width;
}
double Up(const ChartLayout& layout, Point p) {
  return (layout.plot.bottom() - p.y) / layout.plot.height;
}

// The 24 stages give a home of 0.5 to 24.5, half a stage beyond each end; for values from 0.21 to
// 0.53, the fitted scale expects 0.2 to 0.6, the whole scale 0 to 1, and the log scale 0.1 to 1.
TEST(ChartWindowTest, HomeIsTheWholeColumnAndTheCurvesShownByTheScale) {
  const struct {
    Scale scale;
    ChartWindow home;
  } cases[] = {
      {Scale::kFitted, {0.5, 24.5, 0.2, 0.6}},
      {Scale::kWhole, {0.5, 24.5, 0, 1}},
      {Scale::kLog, {0.5, 24.5, 0.1, 1}},
  };
  std::vector<double> values(24, 0.3);
  values[3] = 0.21;
  values[7] = 0.53;
  for (const auto& c : cases) {
    const Chart chart = SampleChart(c.scale, values);
    const ChartWindow home = HomeWindow(chart);
    EXPECT_EQ(home.stage_low, c.home.stage_low);
    EXPECT_EQ(home.stage_high, c.home.stage_high);
    EXPECT_NEAR(home.value_low, c.home.value_low, 1e-12);
    EXPECT_NEAR(home.value_high, c.home.value_high, 1e-12);
    // A layout without a window shows the home window.
    const ChartLayout layout = LayOutChart(chart, kFrame, ApproximateTextWidth);
    EXPECT_EQ(
        (ChartWindow{layout.stage_low, layout.stage_high, layout.value_low, layout.value_high}),
        home);
  }
}

// A factor below one narrows the window and one above widens it, by the factor's ratio; on a log
// axis, that ratio applies to the span in decades.
TEST(ChartWindowTest, ZoomKeepsThePointWhereItIsOnLinearAndLogAxes) {
  for (const Scale scale : {Scale::kFitted, Scale::kLog}) {
    const Chart chart = SampleChart(scale, {0.001, 0.01, 0.1, 0.5, 0.9});
    const bool log = scale == Scale::kLog;
    const ChartWindow home = HomeWindow(chart);
    const ChartLayout before = LayOutChart(chart, kFrame, ApproximateTextWidth, 12, &home);
    for (const double factor : {0.8, 1.25, 0.1}) {
      SCOPED_TRACE(::testing::Message() << "log " << log << " factor " << factor);
      // The point kept in place is stage 2 at value 0.01.
      const ChartWindow zoomed = Zoomed(home, log, 2, 0.01, factor);
      const ChartLayout after = LayOutChart(chart, kFrame, ApproximateTextWidth, 12, &zoomed);
      // The same share of the plot area across and up (the area itself moves
      // with the width of the value labels).
      EXPECT_NEAR(Across(after, after.At(2, 0.01)), Across(before, before.At(2, 0.01)), 1e-9);
      EXPECT_NEAR(Up(after, after.At(2, 0.01)), Up(before, before.At(2, 0.01)), 1e-9);
      EXPECT_NEAR(zoomed.stage_high - zoomed.stage_low, (home.stage_high - home.stage_low) * factor,
                  1e-9);
      const auto along = [log](double v) { return log ? std::log10(v) : v; };
      EXPECT_NEAR(along(zoomed.value_high) - along(zoomed.value_low),
                  (along(home.value_high) - along(home.value_low)) * factor, 1e-9);
    }
    // Nothing for a factor that is not one, nor round a point not on the axis.
    EXPECT_EQ(Zoomed(home, log, 2, 0.01, 0), home);
    EXPECT_EQ(Zoomed(home, log, 2, 0.01, NAN), home);
    if (log) {
      // A log axis has no place for a value of 0, so zooming around it changes nothing.
      EXPECT_EQ(Zoomed(home, log, 2, 0, 0.5), home);
    }
  }
}

TEST(ChartWindowTest, PanMovesByAShareOfTheSpan) {
  const ChartWindow linear{0.5, 10.5, 100, 200};
  // The stage span of 10 times 0.1 moves the stages by 1, to 1.5 and 11.5; the value span of 100
  // times -0.5 moves the values by -50, to 50 and 150.
  EXPECT_EQ(Panned(linear, false, 0.1, -0.5), (ChartWindow{1.5, 11.5, 50, 150}));
  // From 0.001 to 1 is three decades, and a third of that is one decade, giving 0.01 to 10.
  const ChartWindow decades = Panned({0.5, 10.5, 0.001, 1}, true, 0, 1.0 / 3);
  EXPECT_NEAR(decades.value_low, 0.01, 1e-12);
  EXPECT_NEAR(decades.value_high, 10, 1e-9);
}

TEST(ChartWindowTest, TicksOfAZoomedWindowOnWholeStagesAndRoundValuesWithinIt) {
  const Chart chart = SampleChart(Scale::kWhole, std::vector<double>(100, 0.3));
  const ChartWindow window{20.3, 31.7, 0.2, 0.4};
  const ChartLayout layout = LayOutChart(chart, kFrame, ApproximateTextWidth, 12, &window);
  // Only whole even stages between 20.3 and 31.7 get ticks, so 22 through 30 do.
  EXPECT_EQ(Labels(layout.stage_ticks), (std::vector<std::string>{"22", "24", "26", "28", "30"}));
  // Values run in steps of 0.05 and are labelled with two decimals.
  EXPECT_EQ(Labels(layout.value_ticks),
            (std::vector<std::string>{"0.20", "0.25", "0.30", "0.35", "0.40"}));
  for (const AxisTick& tick : layout.stage_ticks) {
    EXPECT_GE(tick.at, layout.plot.x);
    EXPECT_LE(tick.at, layout.plot.right());
  }
  const ChartWindow decades{20.3, 31.7, 0.0005, 0.2};
  const ChartLayout log = LayOutChart(SampleChart(Scale::kLog, std::vector<double>(100, 0.3)),
                                      kFrame, ApproximateTextWidth, 12, &decades);
  // Between 0.0005 and 0.2, only the decades 0.001, 0.01 and 0.1 fall inside the window.
  EXPECT_EQ(Labels(log.value_ticks), (std::vector<std::string>{"0.001", "0.01", "0.1"}));
  for (const AxisTick& tick : log.value_ticks) {
    // Each log tick must stay within the plot's height, measured from its top y to its bottom.
    EXPECT_GE(tick.at, log.plot.y);
    EXPECT_LE(tick.at, log.plot.bottom());
  }
}

}  // namespace
}  // namespace fenwold::chart
