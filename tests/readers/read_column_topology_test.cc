/*
 * Tests ReadColumnTopology on documents from TopologyCase. Each document is read into a record
 * that FillAsEarlierConversion has pre-filled, so every field the reader leaves alone keeps a
 * sentinel. The tests cover counts and fresh tables, stream names and kinds, the search for the
 * stages where streams are listed, the build-dependent raising of stage numbers, and a table of
 * failures. For each failure they check exactly which fields were written before the first failing
 * step.
 */
#include "readers/read_column_topology.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/readers/case_doc.h"

namespace fenwold::readers_test {
namespace {

// Reads `doc` into a record left by an earlier conversion; returns the reason
// of the failure that stopped the reader, or "no failure".
std::string ReadTopology(const json& doc, ColumnRecord& column) {
  FillAsEarlierConversion(column);
  const auto opened = Open(doc);
  const sim::Object op = ColumnOperation(*opened);
  // The operation is taken outside FailureOf, so a cast that fails there aborts the test instead
  // of counting as the reader's failure.
  return FailureOf([&] { ReadColumnTopology(op, column); });
}

TEST(ReadColumnTopology, ReadsCountsFreshTablesComponentsNamesAndKinds) {
  ColumnLayout layout;
  layout.feeds = {{"Feed"}, {"Q-Reb", true}};
  layout.products = {{"Vent"}, {"Bottoms"}, {"Q-Cond", true}};
  ColumnRecord column;
  // A pre-sized stage table with a nonzero temperature shows that the reader replaces the table:
  // entry 0 reads 0 afterwards.
  column.Stages.Redim(1);
  column.Stages.at(0).Temperature = 5;
  ASSERT_EQ(ReadTopology(TopologyCase(layout), column), "no failure");

  EXPECT_EQ(column.NumStages, 3);
  EXPECT_EQ(column.NumFeeds, 2);
  EXPECT_EQ(column.NumProducts, 3);
  EXPECT_EQ(column.NumComponents, 2);
  EXPECT_EQ(column.NumPumpArounds, 0);
  // Fresh tables of count + 2 entries.
  EXPECT_EQ(column.Stages.size(), 5);
  EXPECT_EQ(column.Stages.at(0).Temperature, 0);
  EXPECT_EQ(column.Feeds.size(), 4);
  EXPECT_EQ(column.Products.size(), 5);
  EXPECT_EQ(column.Feeds.at(2).Name, "");
  EXPECT_EQ(column.Products.at(4).Kind, "");

  EXPECT_EQ(column.ComponentNames.at(0), "Methane");
  EXPECT_EQ(column.ComponentNames.at(1), "Ethane");
  // Only as many names as there are components are written; slot 2 keeps the sentinel.
  EXPECT_EQ(column.ComponentNames.at(2), kEarlierName);
  const struct {
    const StreamRecord& record;
    const char* name;
    const char* kind;
  } streams[] = {
      {column.Feeds.at(0), "Feed", "MATERIAL"},    {column.Feeds.at(1), "Q-Reb", "ENERGY"},
      {column.Products.at(0), "Vent", "MATERIAL"}, {column.Products.at(1), "Bottoms", "MATERIAL"},
      {column.Products.at(2), "Q-Cond", "ENERGY"},
  };
  for (const auto& s : streams) {
    EXPECT_EQ(s.record.Name, s.name);
    EXPECT_EQ(s.record.Kind, s.kind) << s.name;
  }
  // No stage lists any stream: every stage entry keeps its earlier value.
  EXPECT_EQ(column.FeedStage.at(0), kEarlierStage);
  EXPECT_EQ(column.ProductStage.at(0), kEarlierStage);
  EXPECT_EQ(column.PumpArounds.at(0).Name, kEarlierName);
}

TEST(ReadColumnTopology, NoFeedsProductsOrPumpAroundsMakesNoSearch) {
  // The stage collections list streams, but the column has none to look for.
  ColumnLayout layout;
  // The stage lists name streams the column doesn't have, so any search would find nothing anyway;
  // the trace below shows that no search runs at all.
  layout.feeds = {};
  layout.products = {};
  layout.feed_stages = {{2, {"Feed"}}};
  layout.liquid_draw_stages = {{3, {"Bottoms"}}};
  layout.vapour_draw_stages = {{1, {"Vent"}}};
  ColumnRecord column;
  FillAsEarlierConversion(column);
  const auto opened = Open(TopologyCase(layout));
  const sim::Object op = ColumnOperation(*opened);
  // The trace is turned on after opening and casting, so it holds only the reader's own calls.
  opened->SetTrace(true);
  ASSERT_EQ(FailureOf([&] { ReadColumnTopology(op, column); }), "no failure");

  EXPECT_EQ(column.NumFeeds, 0);
  EXPECT_EQ(column.NumProducts, 0);
  EXPECT_EQ(column.NumPumpArounds, 0);
  // Counts of zero still get tables of two blank entries.
  ASSERT_EQ(column.Feeds.size(), 2);
  ASSERT_EQ(column.Products.size(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(column.Feeds.at(i).Name, "");
    EXPECT_EQ(column.Feeds.at(i).Kind, "");
    EXPECT_EQ(column.Products.at(i).Name, "");
    EXPECT_EQ(column.Products.at(i).Kind, "");
  }
  EXPECT_EQ(column.FeedStage.at(0), kEarlierStage);
  EXPECT_EQ(column.ProductStage.at(0), kEarlierStage);
  EXPECT_EQ(column.PumpArounds.at(0).Name, kEarlierName);
  // The reader ran to its end, the count of pump-arounds, without a search.
  const std::vector<std::string> trace = TraceLines(*opened);
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), "/Op/ColumnFlowsheet/ColumnPumpAroundList Count");
  for (const std::string& call : trace) {
    // No call may touch the stage collections or fetch any feed, product or pump-around item.
    for (const char* member :
         {"FeedColumnStages", "LiquidDrawColumnStages", "VapourDrawColumnStages",
          "ColumnFeedList Item", "ColumnProductList Item", "ColumnPumpAroundList Item"})
      EXPECT_EQ(call.find(member), std::string::npos) << call;
  }
}

// At build 3870 stage numbers are kept as listed. At 3871 feed and liquid-draw stages gain one and
// vapour-draw stages don't: 2 becomes 3, 3 becomes 4, and 1 stays 1.
TEST(ReadColumnTopology, RaisesFeedAndLiquidDrawStagesFromBuild3871Only) {
  const struct {
    int build;
    Integer feed, liquid_draw, vapour_draw;
  } cases[] = {
      {3870, 2, 3, 1},
      {3871, 3, 4, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.build);
    ColumnLayout layout;
    layout.build = c.build;
    // Bottoms comes first, so ProductStage 0 holds the liquid draw and ProductStage 1 the vapour
    // draw.
    layout.products = {{"Bottoms"}, {"Vent"}};
    layout.feed_stages = {{2, {"Feed"}}};
    layout.liquid_draw_stages = {{3, {"Bottoms"}}};
    layout.vapour_draw_stages = {{1, {"Vent"}}};
    layout.pump_arounds = {{"PA-1", 2, 0}};
    ColumnRecord column;
    ASSERT_EQ(ReadTopology(TopologyCase(layout), column), "no failure");
    EXPECT_EQ(column.FeedStage.at(0), c.feed);
    EXPECT_EQ(column.ProductStage.at(0), c.liquid_draw);
    EXPECT_EQ(column.ProductStage.at(1), c.vapour_draw);
    // Pump-around stages are 0-based positions, never raised.
    EXPECT_EQ(column.PumpArounds.at(0).DrawStage, 2);
    EXPECT_EQ(column.PumpArounds.at(0).ReturnStage, 0);
  }
}

TEST(ReadColumnTopology, FindsTheStageOfTheLastExactMatch) {
  constexpr Integer kKept = kEarlierStage;  // not written
  struct Case {
    const char* what;
    std::vector<NamedStream> feeds;
    std::vector<Listing> feed_stages, liquid_draw_stages, vapour_draw_stages;
    Integer feed_stage, product_stage;
  };
  // clang-format off
  const Case cases[] = {
      // what, feeds, feed stages, liquid-draw stages, vapour-draw stages,
      //   FeedStage(0), ProductStage(0) of product "Bottoms"
      {"the later feed stage wins", {{"Feed"}}, {{2, {"Feed"}}, {5, {"Feed"}}}, {}, {},
       5, kKept},
      {"vapour draw beats liquid draw", {{"Feed"}}, {}, {{4, {"Bottoms"}}}, {{2, {"Bottoms"}}},
       kKept, 2},
      {"found at any position among the draws", {{"Feed"}}, {}, {},
       {{1, {"Reflux", "Vent", "Bottoms", "Side"}}},
       kKept, 1},
      {"an energy feed is searched like a material one", {{"Q-Reb", true}}, {{3, {"Q-Reb"}}},
       {}, {},
       3, kKept},
      {"letter case matters", {{"Feed"}}, {{2, {"FEED"}}}, {{3, {"bottoms"}}}, {},
       kKept, kKept},
      {"names compared whole", {{"Feed"}}, {{2, {"Feed "}}}, {{3, {"Bottoms-2"}}}, {},
       kKept, kKept},
      {"listed on no stage", {{"Feed"}}, {{2, {"Other"}}}, {{3, {"Other"}}}, {{1, {}}},
       kKept, kKept},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColumnLayout layout;
    layout.feeds = c.feeds;
    layout.feed_stages = c.feed_stages;
    layout.liquid_draw_stages = c.liquid_draw_stages;
    layout.vapour_draw_stages = c.vapour_draw_stages;
    ColumnRecord column;
    ASSERT_EQ(ReadTopology(TopologyCase(layout), column), "no failure");
    EXPECT_EQ(column.FeedStage.at(0), c.feed_stage);
    EXPECT_EQ(column.ProductStage.at(0), c.product_stage);
  }
}

// Feeds "F0" to "F<count - 1>".
// prefix + number, e.g. "F3". (Built by append: "F" + std::to_string(3)
// trips a false -Wrestrict alarm of GCC 12 at -O3.)
std::string Numbered(const char* prefix, int number) {
  return std::string(prefix).append(std::to_string(number));
}

// Example: NumberedFeeds(3) gives "F0", "F1" and "F2".
std::vector<NamedStream> NumberedFeeds(int count) {
  std::vector<NamedStream> feeds;
  for (int i = 0; i < count; ++i) feeds.push_back({Numbered("F", i)});
  return feeds;
}

// F11 is listed on no stage, so the search for position 11 finds nothing and nothing fails.
// Compare the failure table, where F11 listed on a stage fails with a reason naming FeedStage.
TEST(ReadColumnTopology, FeedAtPosition11WhoseStageIsNotFoundIsNoFailure) {
  ColumnLayout layout;
  layout.feeds = NumberedFeeds(12);
  layout.feed_stages = {{4, {"F10"}}};
  layout.liquid_draw_stages = {{3, {"Bottoms"}}};
  ColumnRecord column;
  ASSERT_EQ(ReadTopology(TopologyCase(layout), column), "no failure");
  EXPECT_EQ(column.FeedStage.at(10), 4);
  EXPECT_EQ(column.Feeds.at(11).Name, "F11");
  // Build 3870 leaves the liquid-draw stage at 3.
  EXPECT_EQ(column.ProductStage.at(0), 3);
}

TEST(ReadColumnTopology, StopsAtTheFirstFailingStep) {
  struct Case {
    const char* what;
    std::function<void(json&)> change;  // applied to the document below
    const char* failure;                // a fragment of the reason
    std::function<void(const ColumnRecord&)> check;
  };
  // Three stages; feeds "Feed" (stage 2) and energy "Q-Reb"; product
  // "Bottoms" (liquid draw, stage 3); pump-around "PA-1"; build 3871.
  ColumnLayout layout;
  layout.build = 3871;
  layout.feeds = {{"Feed"}, {"Q-Reb", true}};
  layout.feed_stages = {{2, {"Feed"}}};
  layout.liquid_draw_stages = {{3, {"Bottoms"}}};
  layout.pump_arounds = {{"PA-1", 1, 0}};
  const json doc = TopologyCase(layout);
  // The failure comes before any count is stored, so no feed table is made either.
  const auto nothing_written = [](const ColumnRecord& c) {
    EXPECT_EQ(c.NumStages, kEarlierCount);
    EXPECT_EQ(c.NumFeeds, kEarlierCount);
    EXPECT_EQ(c.Feeds.size(), 0);
  };
  // The reader stopped before the feeds were searched and before the pump-arounds were counted.
  const auto feeds_not_read = [](const ColumnRecord& c) {
    EXPECT_EQ(c.Feeds.at(0).Name, "");
    EXPECT_EQ(c.FeedStage.at(0), kEarlierStage);
    EXPECT_EQ(c.NumPumpArounds, kEarlierCount);
  };
  const Case cases[] = {
      {"no column flowsheet", [](json& d) { d["Op"].erase("ColumnFlowsheet"); }, "ColumnFlowsheet",
       nothing_written},
      {"40000 stages",
       [](json& d) { d["Op"]["ColumnFlowsheet"]["ColumnStageList"] = CountOnly(40000); }, "40000",
       nothing_written},
      {"no fluid carrier",
       [](json& d) { d["Op"]["ColumnFlowsheet"]["FluidCarrierList"] = json::array(); }, "",
       [&](const ColumnRecord& c) {
         EXPECT_EQ(c.NumStages, 3);
         EXPECT_EQ(c.NumFeeds, 2);
         EXPECT_EQ(c.NumProducts, 1);
         EXPECT_EQ(c.Products.size(), 3);
         EXPECT_EQ(c.NumComponents, kEarlierCount);
         EXPECT_EQ(c.ComponentNames.at(0), kEarlierName);
         feeds_not_read(c);
       }},
      {"102 components",
       [](json& d) {
         json& components =
             d["Op"]["ColumnFlowsheet"]["FluidCarrierList"][0]["FluidPackage"]["Components"];
         components = json::array();
         // NumComponents becomes 102, and names up to C101 at index 100 are stored before the
         // failure naming ComponentNames.
         for (int j = 1; j <= 102; ++j) components.push_back({{"name", Numbered("C", j)}});
       },
       "ComponentNames",
       [&](const ColumnRecord& c) {
         EXPECT_EQ(c.NumComponents, 102);
         EXPECT_EQ(c.ComponentNames.at(0), "C1");
         EXPECT_EQ(c.ComponentNames.at(100), "C101");
         feeds_not_read(c);
       }},
      {"first downstream operation of a feed has no column flowsheet",
       [](json& d) {
         // The stream's first operation lacks a ColumnFlowsheet. Feed 0 has already been found on
         // stage 3 (2 raised by build 3871), and Q-Reb is named and given its kind before the
         // check fails; no product is read.
         d["Op"]["ColumnFeedList"][1]["DownstreamOpers"] = json::array({json{{"name", "MIX-100"}}});
       },
       "ColumnFlowsheet",
       [](const ColumnRecord& c) {
         EXPECT_EQ(c.FeedStage.at(0), 3);
         EXPECT_EQ(c.Feeds.at(1).Name, "Q-Reb");
         EXPECT_EQ(c.Feeds.at(1).Kind, "ENERGY");
         EXPECT_EQ(c.Products.at(0).Name, "");
       }},
      {"first upstream operation of a product has no column flowsheet",
       [](json& d) {
         // Bottoms is named and given its kind, then the check of its operation fails before its
         // stage is searched.
         d["Op"]["ColumnProductList"][0]["UpstreamOpers"] =
             json::array({json{{"name", "TEE-100"}}});
       },
       "ColumnFlowsheet",
       [](const ColumnRecord& c) {
         EXPECT_EQ(c.Products.at(0).Name, "Bottoms");
         EXPECT_EQ(c.Products.at(0).Kind, "MATERIAL");
         EXPECT_EQ(c.ProductStage.at(0), kEarlierStage);
         EXPECT_EQ(c.NumPumpArounds, kEarlierCount);
       }},
      // The stage number is stored before the build is read.
      {"build beyond 16 bits", [](json& d) { d["Application"]["ProgramBuild"] = 40000; }, "40000",
       [](const ColumnRecord& c) {
         EXPECT_EQ(c.FeedStage.at(0), 2);
         EXPECT_EQ(c.Feeds.at(1).Name, "");
       }},
      {"stage number 32767 raised by one",
       [](json& d) { d["Op"]["ColumnFlowsheet"]["FeedColumnStages"][0]["StageNumber"] = 32767; },
       "overflow",
       [](const ColumnRecord& c) {
         EXPECT_EQ(c.FeedStage.at(0), 32767);
         EXPECT_EQ(c.Feeds.at(1).Name, "");
       }},
      {"feed at position 11 found on a stage",
       [](json& d) {
         json& feeds = d["Op"]["ColumnFeedList"];
         // Feeds F2 to F11 bring the count to 12, and F11 is listed on the feed stage. The product
         // table exists at count + 2 entries but holds no name yet.
         for (int i = 2; i < 12; ++i)
           feeds.push_back({{"name", Numbered("F", i)},
                            {"IsEnergyStream", false},
                            {"DownstreamOpers", json::array({Ref("/Op")})}});
         d["Op"]["ColumnFlowsheet"]["FeedColumnStages"][0]["SeparationStage"]["FeedStreams"]
             .push_back({{"name", "F11"}});
       },
       "FeedStage",
       [](const ColumnRecord& c) {
         EXPECT_EQ(c.NumFeeds, 12);
         EXPECT_EQ(c.Feeds.at(11).Name, "F11");
         EXPECT_EQ(c.NumProducts, 1);
         EXPECT_EQ(c.Products.size(), 3);
         EXPECT_EQ(c.Products.at(0).Name, "");
         EXPECT_EQ(c.ProductStage.at(0), kEarlierStage);
         EXPECT_EQ(c.NumPumpArounds, kEarlierCount);
       }},
      {"product at position 21 found on a stage",
       [](json& d) {
         json& products = d["Op"]["ColumnProductList"];
         // Copies P1 to P21 make 22 products, and P21 is listed on the liquid-draw stage. Bottoms'
         // stage (3 raised to 4) is stored, slot 20 is never written, and the failure names
         // ProductStage.
         for (int i = 1; i < 22; ++i) {
           products.push_back(products[0]);
           products.back()["name"] = Numbered("P", i);
         }
         d["Op"]["ColumnFlowsheet"]["LiquidDrawColumnStages"][0]["SeparationStage"]["DrawStreams"]
             .push_back({{"name", "P21"}});
       },
       "ProductStage",
       [](const ColumnRecord& c) {
         EXPECT_EQ(c.ProductStage.at(0), 4);
         EXPECT_EQ(c.ProductStage.at(20), kEarlierStage);
         EXPECT_EQ(c.Products.at(21).Name, "P21");
         EXPECT_EQ(c.NumPumpArounds, kEarlierCount);
       }},
      {"pump-around that cannot be taken as one",
       [](json& d) {
         json& list = d["Op"]["ColumnFlowsheet"]["ColumnPumpAroundList"];
         // The copy fails the cast after the count of 2 is stored. The first pump-around is read
         // in full, with its return stream at 60 C.
         list.push_back(list[0]);
         list[1]["$is"] = json::array({"stream"});
         list[1]["PumpAroundName"] = "PA-2";
       },
       "pumpAround",
       [](const ColumnRecord& c) {
         EXPECT_EQ(c.ProductStage.at(0), 4);
         EXPECT_EQ(c.NumPumpArounds, 2);
         EXPECT_EQ(c.PumpArounds.at(0).Name, "PA-1");
         EXPECT_EQ(c.PumpArounds.at(0).ReturnStream.Temperature, 60);
         EXPECT_EQ(c.PumpArounds.at(1).Name, kEarlierName);
       }},
      {"12 pump-arounds",
       [](json& d) {
         json& list = d["Op"]["ColumnFlowsheet"]["ColumnPumpAroundList"];
         // PA-2 to PA-12 make 12 in all. Pump-around 10 is read in full, and the failure names
         // PumpArounds.
         for (int i = 2; i <= 12; ++i) {
           list.push_back(list[0]);
           list.back()["PumpAroundName"] = Numbered("PA-", i);
         }
       },
       "PumpArounds",
       [](const ColumnRecord& c) {
         EXPECT_EQ(c.NumPumpArounds, 12);
         EXPECT_EQ(c.PumpArounds.at(10).Name, "PA-11");
         EXPECT_EQ(c.PumpArounds.at(10).DrawStage, 1);
         EXPECT_EQ(c.PumpArounds.at(10).ReturnStream.Temperature, 60);
       }},
      {"pump-around stage index beyond 16 bits",
       [](json& d) {
         // The name and draw stage are stored first. The return stage and both streams keep their
         // sentinels.
         d["Op"]["ColumnFlowsheet"]["ColumnPumpAroundList"][0]["PumpAroundReturnStage"]
          ["StageIndex"] = 40000;
       },
       "40000",
       [](const ColumnRecord& c) {
         EXPECT_EQ(c.PumpArounds.at(0).Name, "PA-1");
         EXPECT_EQ(c.PumpArounds.at(0).DrawStage, 1);
         EXPECT_EQ(c.PumpArounds.at(0).ReturnStage, kEarlierStage);
         EXPECT_EQ(c.PumpArounds.at(0).DrawStream.Temperature, kEarlierStage);
       }},
      {"pump-around draw stream with no phase",
       [](json& d) {
         // The empty phase list fails after the draw stream's temperature is stored, so only the
         // return stream keeps its sentinel.
         d["Op"]["ColumnFlowsheet"]["ColumnPumpAroundList"][0]["PumpAroundDrawStream"]
          ["StreamFluid"]["FluidPhaseList"] = json::array();
       },
       "",
       [](const ColumnRecord& c) {
         EXPECT_EQ(c.PumpArounds.at(0).DrawStage, 1);
         EXPECT_EQ(c.PumpArounds.at(0).DrawStream.Temperature, 60);
         EXPECT_EQ(c.PumpArounds.at(0).ReturnStream.Temperature, kEarlierStage);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes a fresh copy, so no change carries over to the next case.
    json changed = doc;
    c.change(changed);
    ColumnRecord column;
    const std::string failure = ReadTopology(changed, column);
    // Every case in the table must fail.
    EXPECT_NE(failure, "no failure");
    EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    c.check(column);
  }
}

}  // namespace
}  // namespace fenwold::readers_test
