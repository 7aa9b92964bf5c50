/*
 * Checks the two sorts of ColumnRecord table: dynamic ones (Stages, Feeds) start empty and are
 * sized by Redim, while fixed ones give a zero or empty default in range and throw a Failure
 * naming the table outside it.
 */
#include "record/column_record.h"

#include <gtest/gtest.h>

#include <functional>

namespace fenwold {
namespace {

TEST(ColumnRecord, StartsEmptyWithNoDynamicEntries) {
  ColumnRecord c;
  EXPECT_EQ(c.Stages.size(), 0);
  EXPECT_EQ(c.Feeds.size(), 0);
  EXPECT_THROW(c.Stages.at(0), Failure);
  EXPECT_EQ(c.FeedStage.at(10), 0);
  EXPECT_EQ(c.ComponentNames.at(100), "");
  // Defaults hold through nesting: a fixed table inside a fixed-table entry also reads zero.
  EXPECT_EQ(c.PumpArounds.at(10).DrawStream.LiquidComposition.at(100), 0.0);
}

TEST(ColumnRecord, FixedTablesRejectIndexesOutsideTheirRange) {
  ColumnRecord c;
  struct {
    const char* table;
    std::function<void()> use;
  } cases[] = {
      {"FeedStage", [&] { c.FeedStage.at(11) = 1; }},
      {"ProductStage", [&] { c.ProductStage.at(21) = 1; }},
      {"PumpArounds", [&] { c.PumpArounds.at(11).Name = "x"; }},
      {"ComponentNames", [&] { c.ComponentNames.at(101) = "x"; }},
      {"LiquidComposition", [&] { c.PumpArounds.at(0).DrawStream.LiquidComposition.at(-1) = 1; }},
  };
  for (const auto& k : cases) {
    try {
      k.use();
      ADD_FAILURE() << k.table << ": no failure";
    } catch (const Failure& f) {
      // The reason must name the table whose bound was crossed.
      EXPECT_NE(std::string(f.what()).find(k.table), std::string::npos) << f.what();
    }
  }
  // No rejected write reached entry 10, the last valid pump-around.
  EXPECT_EQ(c.PumpArounds.at(10).Name, "");
}

TEST(ColumnRecord, RedimMakesFreshZeroedEntriesToCountPlusOne) {
  ColumnRecord c;
  c.Feeds.Redim(3);
  c.Feeds.at(0).Name = "Feed";
  // Redim(3) makes indexes 0 through 4 valid, so at(5) throws.
  c.Feeds.at(4).LiquidComposition.at(100) = 0.5;
  EXPECT_THROW(c.Feeds.at(5), Failure);
  c.Feeds.Redim(0);
  EXPECT_EQ(c.Feeds.size(), 2);
  // Redim(0) still leaves two entries, and the earlier Name is gone because Redim makes fresh
  // entries.
  EXPECT_EQ(c.Feeds.at(0).Name, "");
  c.Feeds.Redim(3);
  EXPECT_EQ(c.Feeds.at(4).LiquidComposition.at(100), 0.0);
  EXPECT_THROW(c.Feeds.Redim(-3), Failure);
}

}  // namespace
}  // namespace fenwold
