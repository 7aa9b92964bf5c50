// The profile set: the five charts of a column, the components ticked, and
// a second run compared with it.
#include "chart/profile_set.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/datafile/sample_column.h"

namespace fenwold::chart {
namespace {

// Collects the names of the shown curves, in curve order, so a test can check what a chart
// displays without listing its hidden curves.
std::vector<std::string> ShownNames(const Chart& chart) {
  std::vector<std::string> names;
  for (const Curve& curve : chart.curves)
    if (curve.shown) names.push_back(curve.name);
  return names;
}

// Six stages and twelve components: every one of the kNumPlots charts must carry its title, the
// six stages, the column's marked streams and the fitted scale.
TEST(ProfileSetTest, FiveChartsOfTheColumnWithItsStreamsMarked) {
  const ColumnRecord column = testing::MakeColumn(6, 12, 1, 1, 2);
  const ProfileSet set = MakeProfileSet(column);
  const std::string titles[kNumPlots] = {"Temperature", "Pressure", "Liquid and vapour flows",
                                         "Liquid mole fractions", "Vapour mole fractions"};
  for (int p = 0; p < kNumPlots; ++p) {
    const Chart& chart = set.charts[static_cast<std::size_t>(p)];
    EXPECT_EQ(chart.title, titles[p]);
    EXPECT_EQ(chart.stages, 6);
    // The title is streamed on failure because otherwise the loop would not say which chart
    // differed.
    EXPECT_EQ(chart.marks, MarkedStreams(column)) << chart.title;
    EXPECT_EQ(chart.scale, Scale::kFitted);
  }
  EXPECT_EQ(set.charts[kPressure].value_title, "Pressure (kPa)");
  EXPECT_EQ(ShownNames(set.charts[kFlows]), (std::vector<std::string>{"Liquid", "Vapour"}));
  // Stage k + 1 at values[k], from the column's own stages.
  EXPECT_EQ(set.charts[kTemperature].curves[0].values,
            (std::vector<double>{40, 41, 42, 43, 44, 45}));
  // Composition curves are indexed by component and values by stage: curve 3 at values[5] is
  // component 3's vapour fraction at the column's sixth stage.
  EXPECT_EQ(set.charts[kVapourFractions].curves[3].values[5],
            column.Stages.at(5).VapourComposition.at(3));
  // The first ten components ticked; each component in a colour of its own.
  EXPECT_EQ(ShownNames(set.charts[kLiquidFractions]).size(), 10u);
  // Only the first ten of the twelve components start ticked. The bools are written as 1 and 0 to
  // keep the list short.
  EXPECT_EQ(set.ticked, (std::vector<bool>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
  // Every component, ticked or not, has curve c keyed c. It is drawn in ComponentColour(c) on both
  // composition charts, so a component looks the same on either chart.
  for (std::size_t c = 0; c < 12; ++c) {
    EXPECT_EQ(set.charts[kLiquidFractions].curves[c].key, static_cast<int>(c));
    EXPECT_EQ(set.charts[kLiquidFractions].curves[c].colour, ComponentColour(static_cast<int>(c)));
    EXPECT_EQ(set.charts[kVapourFractions].curves[c].colour, ComponentColour(static_cast<int>(c)));
  }
}

// Tick changes the liquid and vapour composition charts together. It moves a chart's mark to the
// first component still ticked, and ignores indices outside the components.
TEST(ProfileSetTest, TickingShowsAComponentOnBothCompositionChartsAndMovesTheMarks) {
  const ColumnRecord column = testing::MakeColumn(6, 12, 0, 1, 1);
  ProfileSet set = MakeProfileSet(column);
  EXPECT_EQ(MarkedCurve(set.charts[kLiquidFractions])->key, 0);
  Tick(set, 0, false);
  Tick(set, 11, true);
  // 12 and -1 are both outside the twelve components. The checks below show they change neither
  // the shown curves nor the size of ticked.
  Tick(set, 12, true);  // no such component: nothing
  Tick(set, -1, true);
  for (Plot plot : {kLiquidFractions, kVapourFractions}) {
    const Chart& chart = set.charts[plot];
    EXPECT_FALSE(chart.curves[0].shown);
    EXPECT_TRUE(chart.curves[11].shown);
    // Unticking component 0 and ticking component 11 leaves ten shown, so the mark moves to
    // component 1.
    EXPECT_EQ(ShownNames(chart).size(), 10u);
    EXPECT_EQ(MarkedCurve(chart)->key, 1);  // the first component ticked
  }
  EXPECT_EQ(set.ticked.size(), 12u);
  // With every component unticked, the liquid chart has no curve left to mark and MarkedCurve
  // gives null. The temperature chart, untouched by Tick, still marks its own curve.
  for (int c = 0; c < 12; ++c) Tick(set, c, false);
  EXPECT_EQ(MarkedCurve(set.charts[kLiquidFractions]), nullptr);
  EXPECT_EQ(MarkedCurve(set.charts[kTemperature])->name, "Temperature");
  // SetCompositionScale reaches only the two composition charts; the temperature chart keeps the
  // fitted scale.
  SetCompositionScale(set, Scale::kLog);
  EXPECT_EQ(set.charts[kLiquidFractions].scale, Scale::kLog);
  EXPECT_EQ(set.charts[kVapourFractions].scale, Scale::kLog);
  EXPECT_EQ(set.charts[kTemperature].scale, Scale::kFitted);
}

// Compare appends one compared curve after each chart's own curves. The compared curve has the
// same colour as its own curve, and its name ends with the second run's name in parentheses.
TEST(ProfileSetTest, ASecondRunIsComparedDashedOverItsOwnCurvesWithTheDifferences) {
  const ColumnRecord first = testing::MakeColumn(6, 3, 0, 1, 1);
  ColumnRecord second = first;
  second.Stages.at(2).Temperature += 5;
  ProfileSet set = MakeProfileSet(first);
  // Component 2 is unticked before comparing, so its compared curve must start hidden as well.
  Tick(set, 2, false);
  ASSERT_EQ(Compare(set, first, "a.trn", second, "b.trn"), "");
  EXPECT_EQ(set.compared_name, "b.trn");
  EXPECT_EQ(set.differences, LargestDifferences(first, second));
  const Chart& temperature = set.charts[kTemperature];
  ASSERT_EQ(temperature.curves.size(), 2u);
  EXPECT_EQ(temperature.curves[1].name, "Temperature (b.trn)");
  EXPECT_TRUE(temperature.curves[1].compared);
  // 42 at stage index 2 in the first run, plus the 5 added to the second run.
  EXPECT_EQ(temperature.curves[1].values[2], 47);
  EXPECT_EQ(temperature.curves[1].colour, temperature.curves[0].colour);
  // A compared component's curve is shown and hidden with its own.
  const Chart& liquid = set.charts[kLiquidFractions];
  // Three components give three own curves and then three compared ones, so component 2's compared
  // curve is the sixth.
  ASSERT_EQ(liquid.curves.size(), 6u);
  EXPECT_EQ(liquid.curves[5].key, 2);
  EXPECT_FALSE(liquid.curves[5].shown);
  Tick(set, 2, true);
  EXPECT_TRUE(set.charts[kLiquidFractions].curves[5].shown);
  // The marks stay on the column's own curves.
  EXPECT_FALSE(MarkedCurve(set.charts[kTemperature])->compared);

  // Comparing again replaces the comparison; stopping takes it away.
  ASSERT_EQ(Compare(set, first, "a.trn", first, "c.trn"), "");
  // A second Compare replaces the first, so there are still two temperature curves, now named
  // after c.trn.
  EXPECT_EQ(set.charts[kTemperature].curves.size(), 2u);
  EXPECT_EQ(set.charts[kTemperature].curves[1].name, "Temperature (c.trn)");
  // StopComparing drops every compared curve, leaving three composition curves, and clears the
  // compared name and the differences.
  StopComparing(set);
  EXPECT_EQ(set.charts[kTemperature].curves.size(), 1u);
  EXPECT_EQ(set.charts[kLiquidFractions].curves.size(), 3u);
  EXPECT_TRUE(set.compared_name.empty());
  EXPECT_TRUE(set.differences.empty());
}

// Seven stages against six is refused. Compare returns the same text CompareMismatch builds and
// adds no curve and no name.
TEST(ProfileSetTest, ARunThatDoesNotCompareIsRefusedAndChangesNothing) {
  const ColumnRecord first = testing::MakeColumn(6, 3, 0, 1, 1);
  const ColumnRecord other = testing::MakeColumn(7, 3, 0, 1, 1);
  ProfileSet set = MakeProfileSet(first);
  const std::string refused = Compare(set, first, "a.trn", other, "b.trn");
  EXPECT_EQ(refused, CompareMismatch(first, "a.trn", other, "b.trn"));
  EXPECT_FALSE(refused.empty());
  EXPECT_EQ(set.charts[kTemperature].curves.size(), 1u);
  EXPECT_TRUE(set.compared_name.empty());
}

// Plotted refuses NaN and infinities on any scale, and zero and negatives on the log scale, while
// even 1e-30 plots there. ValueAt numbers stages from 1, so stage 1 is values[0], and stages 0 and
// 4 of three values give NaN.
TEST(ProfileSetTest, PlottedValuesAndValuesAtStages) {
  EXPECT_TRUE(Plotted(0, Scale::kFitted));
  EXPECT_FALSE(Plotted(0, Scale::kLog));
  EXPECT_FALSE(Plotted(-1e-9, Scale::kLog));
  EXPECT_TRUE(Plotted(1e-30, Scale::kLog));
  EXPECT_FALSE(Plotted(NAN, Scale::kWhole));
  EXPECT_FALSE(Plotted(INFINITY, Scale::kFitted));
  const std::vector<double> values = {1, 2, 3};
  EXPECT_EQ(ValueAt(values, 1), 1);
  EXPECT_EQ(ValueAt(values, 3), 3);
  EXPECT_TRUE(std::isnan(ValueAt(values, 0)));
  EXPECT_TRUE(std::isnan(ValueAt(values, 4)));
}

}  // namespace
}  // namespace fenwold::chart
