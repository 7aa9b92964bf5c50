// Two runs of one column compared: whether they compare, and the largest
// difference of each profile.
#include "datafile/column_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/datafile/sample_column.h"

namespace fenwold {
namespace {

using testing::MakeColumn;

// Four stages, two components: T 40 to 43 °C, P 200 to 203 kPa, L 1 to 1.75
// and V 2 to 2.75 kgmole/s, x 0.125 and y 0.5 of each component throughout.
ColumnRecord Column() { return MakeColumn(4, 2, 0, 0, 0); }

// Keeps only the profile names, in the order LargestDifferences returned them, so that an ordering
// can be compared in one step.
std::vector<std::string> Profiles(const std::vector<ProfileDifference>& differences) {
  std::vector<std::string> names;
  for (const ProfileDifference& d : differences) names.push_back(d.profile);
  return names;
}

// These are the profiles of Column() in the order LargestDifferences gives them when nothing
// differs: temperature, pressure, the two flows, then x for each component and y for each
// component.
const std::vector<std::string> kProfileOrder{"Temperature (\u00B0C)",
                                             "Pressure (kPa)",
                                             "Liquid flow (kgmole/s)",
                                             "Vapour flow (kgmole/s)",
                                             "x Comp1",
                                             "x Comp2",
                                             "y Comp1",
                                             "y Comp2"};

// CompareMismatch returns an empty string when the columns compare. Otherwise it returns one
// sentence that names the second file first. A change of name or of values alone still compares.
TEST(ColumnCompareTest, WhatCannotBeComparedIsSaid) {
  const struct {
    const char* name;
    std::function<void(ColumnRecord&)> change;
    std::string message;  // empty: they compare
  } cases[] = {
      {"the same column", [](ColumnRecord&) {}, ""},
      {"other values only", [](ColumnRecord& c) { c.Stages.at(2).Temperature = 90; }, ""},
      {"another name of the column", [](ColumnRecord& c) { c.Name = "T-200"; }, ""},
      {"more stages",
       [](ColumnRecord& c) {
         // The count and the stage table are raised together, so the changed column still holds 30
         // stages.
         c.NumStages = 30;
         c.Stages.Redim(30);
       },
       "b.trn cannot be compared with a.trn: it has 30 stages, a.trn has 4."},
      {"fewer components", [](ColumnRecord& c) { c.NumComponents = 1; },
       "b.trn cannot be compared with a.trn: it has 1 component, a.trn has 2."},
      {"another component", [](ColumnRecord& c) { c.ComponentNames.at(1) = "i-Butane"; },
       "b.trn cannot be compared with a.trn: its component 2 is i-Butane, in a.trn it is Comp2."},
      {"the components in another order",
       [](ColumnRecord& c) { std::swap(c.ComponentNames.at(0), c.ComponentNames.at(1)); },
       "b.trn cannot be compared with a.trn: its component 1 is Comp2, in a.trn it is Comp1."},
      {"stages said before components",
       [](ColumnRecord& c) {
         // Both counts differ here, yet the expected message speaks only of stages. Stages are
         // therefore checked first, and only the first mismatch is reported.
         c.NumStages = 3;
         c.NumComponents = 3;
       },
       "b.trn cannot be compared with a.trn: it has 3 stages, a.trn has 4."},
  };
  const ColumnRecord first = Column();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnRecord second = Column();
    c.change(second);
    EXPECT_EQ(CompareMismatch(first, "a.trn", second, "b.trn"), c.message);
  }
}

// A column compared with itself: every profile, in the order of the CSV, with
// no difference, on its top stage.
TEST(ColumnCompareTest, ItselfDiffersNowhere) {
  // Comparing the column with itself leaves nothing to rank, so the profiles must come out in
  // kProfileOrder.
  const ColumnRecord column = Column();
  const std::vector<ProfileDifference> differences = LargestDifferences(column, column);
  EXPECT_EQ(Profiles(differences), kProfileOrder);
  const ProfileDifference temperature = differences[0];
  // The fields are the profile, the 1-based stage, the first and second values, the difference and
  // the relative difference. When no stage differs, the top stage is the one reported.
  EXPECT_EQ(temperature, (ProfileDifference{"Temperature (\u00B0C)", 1, 40, 40, 0, 0}));
  for (const ProfileDifference& d : differences) {
    SCOPED_TRACE(d.profile);
    EXPECT_EQ(d.stage, 1);
    EXPECT_EQ(d.first, d.second);
    EXPECT_EQ(d.difference, 0);
    EXPECT_EQ(d.relative, 0);
  }
}

// Changed copies: the profile changed most, relative to its size, comes
// first, naming the stage, both values and the difference; every profile
// left as it was differs by 0.
TEST(ColumnCompareTest, LargestDifferenceOfEachProfileLargestRelativeFirst) {
  const struct {
    const char* name;
    std::function<void(ColumnRecord&)> change;
    std::vector<ProfileDifference> expected;  // the first rows, in order; the rest differ by 0
  } cases[] = {
      {"one stage's temperature",
       [](ColumnRecord& c) { c.Stages.at(2).Temperature = 52; },
       {{"Temperature (\u00B0C)", 3, 42, 52, 10, 10 / 52.0}}},
      {"a fall is as large as a rise",
       [](ColumnRecord& c) {
         // The -10 on stage 1 outweighs the +6 on stage 4 by magnitude. The difference keeps its
         // sign (second minus first). The relative value divides 10 by 209, the largest value of
         // the profile in either column.
         c.Stages.at(0).Pressure = 190;  // -10
         c.Stages.at(3).Pressure = 209;  // +6
       },
       {{"Pressure (kPa)", 1, 200, 190, -10, 10 / 209.0}}},
      {"the topmost of equal differences",
       [](ColumnRecord& c) {
         // Both stages rise by 0.5, and stage 2, the upper one, is reported. Its value goes from
         // 1.25 to 1.75. The divisor is 2.25, stage 4's new flow, which is the largest in either
         // column.
         c.Stages.at(3).LiquidFlow += 0.5;
         c.Stages.at(1).LiquidFlow += 0.5;
       },
       {{"Liquid flow (kgmole/s)", 2, 1.25, 1.75, 0.5, 0.5 / 2.25}}},
      {"a small fraction changed ranks before a large temperature change",
       [](ColumnRecord& c) {
         // Profiles are ranked by relative difference: 0.45/0.5 = 0.9 and 0.1/0.125 = 0.8 both
         // come before 20/61 ≈ 0.33, even though the temperature change is the largest in absolute
         // terms.
         c.Stages.at(1).Temperature = 61;                 // 20 over 61 °C
         c.Stages.at(3).VapourComposition.at(1) = 0.05;   // 0.45 over 0.5
         c.Stages.at(0).LiquidComposition.at(0) = 0.025;  // 0.1 over 0.125
       },
       {{"y Comp2", 4, 0.5, 0.05, -0.45, 0.9},
        {"x Comp1", 1, 0.125, 0.025, -0.1, 0.8},
        {"Temperature (\u00B0C)", 2, 41, 61, 20, 20 / 61.0}}},
      {"a stage without a number in one file is left out",
       [](ColumnRecord& c) {
         // With NaN on stage 1 and infinity on stage 2 of the second column, only stages 3 and 4
         // are compared. Their largest value is 3, which gives 0.25/3.
         c.Stages.at(0).VapourFlow = NAN;
         c.Stages.at(1).VapourFlow = INFINITY;
         c.Stages.at(3).VapourFlow = 3;
       },
       {{"Vapour flow (kgmole/s)", 4, 2.75, 3, 0.25, 0.25 / 3}}},
  };
  const ColumnRecord first = Column();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnRecord second = Column();
    c.change(second);
    // LargestDifferences is only used on columns that CompareMismatch accepts, so that is asserted
    // first.
    ASSERT_EQ(CompareMismatch(first, "a.trn", second, "b.trn"), "");
    const std::vector<ProfileDifference> differences = LargestDifferences(first, second);
    // Every profile gets a row, whether or not it changed.
    ASSERT_EQ(differences.size(), kProfileOrder.size());
    for (std::size_t i = 0; i < differences.size(); ++i) {
      SCOPED_TRACE(differences[i].profile);
      if (i < c.expected.size()) {
        const ProfileDifference& e = c.expected[i];
        EXPECT_EQ(differences[i].profile, e.profile);
        EXPECT_EQ(differences[i].stage, e.stage);
        EXPECT_EQ(differences[i].first, e.first);
        EXPECT_EQ(differences[i].second, e.second);
        EXPECT_DOUBLE_EQ(differences[i].difference, e.difference);
        EXPECT_DOUBLE_EQ(differences[i].relative, e.relative);
      } else {
        // Each row after the expected ones must be an unchanged profile, with both its difference
        // and its relative difference at 0.
        EXPECT_EQ(differences[i].difference, 0);
        EXPECT_EQ(differences[i].relative, 0);
      }
    }
    // The unchanged profiles keep their order.
    const std::vector<std::string> profiles = Profiles(differences);
    // These are the names that follow the expected rows.
    const std::vector<std::string> rest(profiles.begin() + static_cast<long>(c.expected.size()),
                                        profiles.end());
    // This is kProfileOrder with the expected profiles taken out, in their original order.
    std::vector<std::string> expected_rest;
    for (const std::string& p : kProfileOrder)
      if (std::none_of(c.expected.begin(), c.expected.end(),
                       [&p](const ProfileDifference& e) { return e.profile == p; }))
        expected_rest.push_back(p);
    EXPECT_EQ(rest, expected_rest);
  }
}

// A profile that is 0 throughout in both, or has no stage with a number in
// both, differs by 0 and says so without dividing by 0.
TEST(ColumnCompareTest, NothingToCompareDiffersByNothing) {
  // x Comp2 is 0 on every stage of both columns. y Comp1 is NaN on every stage of the second
  // column, so no stage has a number in both.
  ColumnRecord first = Column(), second = Column();
  for (Integer k = 0; k < 4; ++k) {
    first.Stages.at(k).LiquidComposition.at(1) = second.Stages.at(k).LiquidComposition.at(1) = 0;
    second.Stages.at(k).VapourComposition.at(0) = NAN;
  }
  const std::vector<ProfileDifference> differences = LargestDifferences(first, second);
  const auto find = [&](const std::string& profile) {
    return *std::find_if(differences.begin(), differences.end(),
                         [&](const ProfileDifference& d) { return d.profile == profile; });
  };
  // A profile that is 0 throughout is still compared stage by stage, and reports stage 1 with a
  // relative difference of 0 rather than a division by zero.
  EXPECT_EQ(find("x Comp2"), (ProfileDifference{"x Comp2", 1, 0, 0, 0, 0}));
  // Stage 0 marks that no stage could be compared at all.
  EXPECT_EQ(find("y Comp1"), (ProfileDifference{"y Comp1", 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace fenwold
