// The components' palette and the marks of the column's streams.
#include <gtest/gtest.h>

#include <algorithm>

#include "chart/colour.h"
#include "chart/marks.h"
#include "tests/datafile/sample_column.h"

namespace fenwold::chart {
namespace {

TEST(PaletteTest, EveryComponentOfTheLargestColumnHasAColourOfItsOwn) {
  // Two colours 12 apart in CIELAB are told apart at a glance, as lines too.
  double least = 1e9;
  int a = -1, b = -1;
  for (int i = 0; i < kMaxComponents; ++i)
    for (int j = i + 1; j < kMaxComponents; ++j) {
      const double d = ColourDifference(ComponentColour(i), ComponentColour(j));
      if (d < least) least = d, a = i, b = j;
    }
  EXPECT_GE(least, 12) << "components " << a << " and " << b;
  // The first few, those ticked by default, stand far apart.
  for (int i = 0; i < 8; ++i)
    for (int j = i + 1; j < 8; ++j)
      EXPECT_GE(ColourDifference(ComponentColour(i), ComponentColour(j)), 35) << i << ", " << j;
  // Readable on white: none pale.
  for (int i = 0; i < kMaxComponents; ++i)
    EXPECT_GE(ColourDifference(ComponentColour(i), {255, 255, 255}), 30) << i;
}

TEST(PaletteTest, HexAndDifference) {
  EXPECT_EQ(HexOf({0, 128, 255}), "#0080ff");
  EXPECT_EQ(ColourDifference({10, 20, 30}, {10, 20, 30}), 0);
  EXPECT_NEAR(ColourDifference({0, 0, 0}, {255, 255, 255}), 100, 0.1);
}

TEST(MarksTest, EveryStreamOfTheColumnOnItsStageNumberedAsTheStageLines) {
  ColumnRecord column = testing::MakeColumn(10, 2, 1, 2, 2);
  column.Feeds.at(0).Name = "Feed A";
  column.Products.at(1).Name = "Bottoms";
  column.ProductStage.at(1) = 0;  // not found on a column stage
  column.PumpArounds.at(0).DrawStage = 4;
  column.PumpArounds.at(0).ReturnStage = 2;
  const std::vector<MarkedStream> marks = MarkedStreams(column);
  const std::vector<MarkedStream> expected = {
      {MarkKind::kFeed, "Feed A", column.FeedStage.at(0)},
      {MarkKind::kFeed, column.Feeds.at(1).Name, column.FeedStage.at(1)},
      {MarkKind::kProductDraw, column.Products.at(0).Name, column.ProductStage.at(0)},
      {MarkKind::kProductDraw, "Bottoms", 0},
      {MarkKind::kPumpAroundDraw, "PA-1", 5},  // 0-based positions in the record
      {MarkKind::kPumpAroundReturn, "PA-1", 3},
  };
  EXPECT_EQ(marks, expected);
  EXPECT_EQ(OffStageNote(marks, 10), "Not on a column stage: Bottoms (product draw)");
  EXPECT_EQ(OffStageNote(marks, 5), "Not on a column stage: Bottoms (product draw)");
  EXPECT_EQ(OffStageNote(marks, 4),
            "Not on a column stage: Bottoms (product draw), PA-1 (pump-around draw)");
  EXPECT_EQ(OffStageNote({}, 4), "");
}

TEST(MarksTest, KindsDrawnLaterAreNoLargerSoThatEachShowsRoundTheOneAbove) {
  for (int k = 1; k < kNumMarkKinds; ++k) {
    const MarkStyle& below = StyleOf(static_cast<MarkKind>(k - 1));
    const MarkStyle& above = StyleOf(static_cast<MarkKind>(k));
    EXPECT_LE(above.size, below.size) << above.name;
    EXPECT_NE(above.shape, below.shape) << above.name;
    EXPECT_NE(above.colour, below.colour) << above.name;
  }
  // Hollow marks lie lowest: a filled one drawn below them would hide.
  EXPECT_TRUE(StyleOf(MarkKind::kPumpAroundDraw).hollow);
  EXPECT_TRUE(StyleOf(MarkKind::kPumpAroundReturn).hollow);
  EXPECT_FALSE(StyleOf(MarkKind::kProductDraw).hollow);
  EXPECT_FALSE(StyleOf(MarkKind::kFeed).hollow);
}

}  // namespace
}  // namespace fenwold::chart
