// What lies under the pointer: the stage, the curves nearest it, the key of
// the curve hovered and the tooltip's text.
#include "chart/hit_test.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fenwold::chart {
namespace {

Chart Fractions() {
  Chart chart;
  chart.title = "Liquid mole fractions";
  chart.value_title = "Mole fraction";
  chart.stages = 3;
  chart.scale = Scale::kWhole;  // 0 to 1 over the plot's height
  chart.curves = {
      {"Ethane", {0.1, 0.2, 0.3}, {1, 1, 1}, 0},
      {"Propane", {0.1, 0.2001, 0.3}, {2, 2, 2}, 1},
      {"Butane", {0.9, 0.9, 0.9}, {3, 3, 3}, 2},
      {"Hidden", {0.2, 0.2, 0.2}, {4, 4, 4}, 3, false, false},
      {"Gap", {0.2, NAN, 0.2}, {5, 5, 5}, 4},
  };
  chart.marks = {{MarkKind::kFeed, "F1", 2},
                 {MarkKind::kProductDraw, "P1", 2},
                 {MarkKind::kProductDraw, "P2", 3}};
  return chart;
}

ChartLayout LayOut(const Chart& chart) {
  return LayOutChart(chart, {0, 0, 440, 330}, ApproximateTextWidth);
}

TEST(HitTest, TheStageNearestThePointerWithinThePlotArea) {
  const Chart chart = Fractions();
  const ChartLayout layout = LayOut(chart);
  const double y = layout.plot.y + layout.plot.height / 2;
  const struct {
    double x;
    int stage;
  } cases[] = {
      {layout.At(2, 0).x, 2},         {layout.At(2.45, 0).x, 2},
      {layout.At(2.55, 0).x, 3},      {layout.plot.x + 0.5, 1},  // the half stage before the first
      {layout.plot.right() - 0.5, 3},                            // and after the last
      {layout.plot.x - 1, 0},                                    // left of the plot area
      {layout.plot.right() + 1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(StageAt(chart, layout, {c.x, y}), c.stage) << c.x;
  EXPECT_EQ(StageAt(chart, layout, {layout.At(2, 0).x, layout.plot.bottom() + 1}), 0);
}

TEST(HitTest, CurvesShownWithAValueAtTheStageNearestFirst) {
  const Chart chart = Fractions();
  const ChartLayout layout = LayOut(chart);
  const Point at = layout.At(2, 0.2);
  const std::vector<CurveNear> near = CurvesNear(chart, layout, at);
  // Ethane on the pointer, Propane a hair off, Butane far; the hidden curve
  // and the one with no value at stage 2 not at all.
  ASSERT_EQ(near.size(), 3u);
  EXPECT_EQ(near[0].curve, 0u);
  EXPECT_EQ(near[0].value, 0.2);
  EXPECT_NEAR(near[0].pixels, 0, 1e-9);
  EXPECT_EQ(near[1].curve, 1u);
  EXPECT_NEAR(near[1].pixels, 0.0001 * layout.plot.height, 1e-6);
  EXPECT_EQ(near[2].curve, 2u);
  EXPECT_NEAR(near[2].pixels, 0.7 * layout.plot.height, 1e-6);
  EXPECT_EQ(KeyAt(chart, layout, at), 0);
  EXPECT_EQ(KeyAt(chart, layout, {at.x, at.y + kNearPixels + 1}), -1);
  EXPECT_EQ(KeyAt(chart, layout, layout.At(2, 0.9)), 2);
  EXPECT_EQ(KeyAt(chart, layout, {layout.plot.x - 1, at.y}), -1);
  // On a log axis a value of 0 is no value.
  Chart log = chart;
  log.scale = Scale::kLog;
  log.curves[2].values[1] = 0;
  const ChartLayout log_layout = LayOut(log);
  EXPECT_EQ(CurvesNear(log, log_layout, log_layout.At(2, 0.2)).size(), 2u);
}

TEST(HitTest, TheTooltipNamesTheStageTheCurvesWithinReachAndTheStreams) {
  const Chart chart = Fractions();
  const ChartLayout layout = LayOut(chart);
  EXPECT_EQ(TipText(chart, layout, layout.At(2, 0.2)),
            "Stage 2\nEthane: 0.2\nPropane: 0.2001\nFeed: F1\nProduct draw: P1");
  // The nearest is always named, however far.
  EXPECT_EQ(TipText(chart, layout, layout.At(3, 0.7)), "Stage 3\nButane: 0.9\nProduct draw: P2");
  EXPECT_EQ(TipText(chart, layout, {layout.plot.x - 1, layout.At(2, 0.2).y}), "");

  // With a unit, 5 significant digits; at most kTipCurves curves.
  Chart temperature;
  temperature.stages = 1;
  temperature.unit = "°C";
  for (int i = 0; i < kTipCurves + 2; ++i)
    temperature.curves.push_back({"T" + std::to_string(i), {45.123456}, {0, 0, 0}});
  const ChartLayout t_layout = LayOut(temperature);
  const std::string tip = TipText(temperature, t_layout, t_layout.At(1, 45.123456));
  EXPECT_EQ(tip.rfind("Stage 1\nT0: 45.123 °C\nT1: 45.123 °C\n", 0), 0u) << tip;
  EXPECT_EQ(std::count(tip.begin(), tip.end(), '\n'), kTipCurves);
}

}  // namespace
}  // namespace fenwold::chart
