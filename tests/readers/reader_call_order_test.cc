// The exact calls the readers make, in order, as the built-in simulator
// records them ("object op arg", the object named by the JSON Pointer of its
// definition). What a failing call leaves written depends on this order, so a
// change in it must show here.

#include <gtest/gtest.h>

#include <algorithm>

#include "readers/read_column_topology.h"
#include "readers/read_stage_profiles.h"
#include "readers/read_stream_state.h"
#include "sim/failure.h"
#include "tests/readers/case_doc.h"

namespace fenwold::readers_test {
namespace {

// The calls of `trace` from the first one equal to `first` on; none when no
// call equals it.
std::vector<std::string> From(const std::vector<std::string>& trace, const std::string& first) {
  return {std::find(trace.begin(), trace.end(), first), trace.end()};
}

TEST(ReaderCallOrder, OneFeedAndOneProductOfAColumn) {
  // One component; feed "Feed" on feed stage 2, product "Vent" on vapour-draw
  // stage 1; no pump-around. Each feed and product walks its path to its
  // stage collection anew from the column operation.
  ColumnLayout layout;
  layout.build = 3871;
  layout.components = {"Methane"};
  layout.products = {{"Vent"}};
  layout.feed_stages = {{2, {"Feed"}}};
  layout.vapour_draw_stages = {{1, {"Vent"}}};
  ColumnRecord column;
  const auto opened = Open(TopologyCase(layout));
  const sim::Object op = ColumnOperation(*opened);
  opened->SetTrace(true);
  ReadColumnTopology(op, column);

  const std::string cf = "/Op/ColumnFlowsheet";
  const std::string carrier = cf + "/FluidCarrierList";
  const std::string components = carrier + "/0/FluidPackage/Components";
  const std::string feed = "/Op/ColumnFeedList/0";
  const std::string feed_stage = cf + "/FeedColumnStages/0";
  const std::string product = "/Op/ColumnProductList/0";
  const std::string vapour_stage = cf + "/VapourDrawColumnStages/0";
  const std::vector<std::string> expected = {
      // 1. Counts.
      "/Op Get ColumnFlowsheet",
      cf + " Get ColumnStageList",
      cf + "/ColumnStageList Count",
      "/Op Get ColumnFeedList",
      "/Op/ColumnFeedList Count",
      "/Op Get ColumnProductList",
      "/Op/ColumnProductList Count",
      // 3. Components: the path is walked for the count and for each name.
      "/Op Get ColumnFlowsheet",
      cf + " Get FluidCarrierList",
      carrier + " Item 0",
      carrier + "/0 Get FluidPackage",
      carrier + "/0/FluidPackage Get Components",
      components + " Count",
      "/Op Get ColumnFlowsheet",
      cf + " Get FluidCarrierList",
      carrier + " Item 0",
      carrier + "/0 Get FluidPackage",
      carrier + "/0/FluidPackage Get Components",
      components + " Item 0",
      components + "/0 Get name",
      // 4. The feed: name, kind, then its feed stages (DownstreamOpers(0)
      // is the column operation itself).
      "/Op Get ColumnFeedList",
      "/Op/ColumnFeedList Item 0",
      feed + " Get name",
      "/Op Get ColumnFeedList",
      "/Op/ColumnFeedList Item 0",
      feed + " Get IsEnergyStream",
      "/Op Get ColumnFeedList",
      "/Op/ColumnFeedList Item 0",
      feed + " Get DownstreamOpers",
      feed + "/DownstreamOpers Item 0",
      "/Op Get ColumnFlowsheet",
      cf + " Get FeedColumnStages",
      cf + "/FeedColumnStages Count",
      "/Op Get ColumnFeedList",
      "/Op/ColumnFeedList Item 0",
      feed + " Get DownstreamOpers",
      feed + "/DownstreamOpers Item 0",
      "/Op Get ColumnFlowsheet",
      cf + " Get FeedColumnStages",
      cf + "/FeedColumnStages Item 0",
      feed_stage + " Get SeparationStage",
      feed_stage + "/SeparationStage Get FeedStreams",
      feed_stage + "/SeparationStage/FeedStreams Count",
      feed_stage + " Get SeparationStage",
      feed_stage + "/SeparationStage Get FeedStreams",
      feed_stage + "/SeparationStage/FeedStreams Item 0",
      feed_stage + "/SeparationStage/FeedStreams/0 Get name",
      // The match: the stage number, then the build.
      feed_stage + " Get StageNumber",
      "/Op Get ColumnApplication",
      "/Application Get ProgramBuild",
      // 5. The product: name, kind, no liquid-draw stage, one vapour-draw
      // stage whose match reads no build.
      "/Op Get ColumnProductList",
      "/Op/ColumnProductList Item 0",
      product + " Get name",
      "/Op Get ColumnProductList",
      "/Op/ColumnProductList Item 0",
      product + " Get IsEnergyStream",
      "/Op Get ColumnProductList",
      "/Op/ColumnProductList Item 0",
      product + " Get UpstreamOpers",
      product + "/UpstreamOpers Item 0",
      "/Op Get ColumnFlowsheet",
      cf + " Get LiquidDrawColumnStages",
      cf + "/LiquidDrawColumnStages Count",
      "/Op Get ColumnProductList",
      "/Op/ColumnProductList Item 0",
      product + " Get UpstreamOpers",
      product + "/UpstreamOpers Item 0",
      "/Op Get ColumnFlowsheet",
      cf + " Get VapourDrawColumnStages",
      cf + "/VapourDrawColumnStages Count",
      "/Op Get ColumnProductList",
      "/Op/ColumnProductList Item 0",
      product + " Get UpstreamOpers",
      product + "/UpstreamOpers Item 0",
      "/Op Get ColumnFlowsheet",
      cf + " Get VapourDrawColumnStages",
      cf + "/VapourDrawColumnStages Item 0",
      vapour_stage + " Get SeparationStage",
      vapour_stage + "/SeparationStage Get DrawStreams",
      vapour_stage + "/SeparationStage/DrawStreams Count",
      vapour_stage + " Get SeparationStage",
      vapour_stage + "/SeparationStage Get DrawStreams",
      vapour_stage + "/SeparationStage/DrawStreams Item 0",
      vapour_stage + "/SeparationStage/DrawStreams/0 Get name",
      vapour_stage + " Get StageNumber",
      // 6. Pump-arounds.
      "/Op Get ColumnFlowsheet",
      cf + " Get ColumnPumpAroundList",
      cf + "/ColumnPumpAroundList Count",
  };
  EXPECT_EQ(TraceLines(*opened), expected);
  EXPECT_EQ(column.FeedStage.at(0), 3);
  EXPECT_EQ(column.ProductStage.at(0), 1);
}

TEST(ReaderCallOrder, EveryLiquidDrawMatchReadsTheBuildAfresh) {
  // Product "Bottoms" listed on two liquid-draw stages (numbers 3 and 5) and
  // on one vapour-draw stage (number 2); one component, no feed.
  ColumnLayout layout;
  layout.build = 3871;
  layout.components = {"Methane"};
  layout.feeds = {};
  layout.liquid_draw_stages = {{3, {"Bottoms"}}, {5, {"Bottoms"}}};
  layout.vapour_draw_stages = {{2, {"Bottoms"}}};
  ColumnRecord column;
  const auto opened = Open(TopologyCase(layout));
  const sim::Object op = ColumnOperation(*opened);
  opened->SetTrace(true);
  ReadColumnTopology(op, column);

  const std::string cf = "/Op/ColumnFlowsheet";
  const std::string product = "/Op/ColumnProductList/0";
  // The stage collection, walked anew from the column operation.
  const auto collection = [&](const std::string& stages) {
    return std::vector<std::string>{
        "/Op Get ColumnProductList",    "/Op/ColumnProductList Item 0",
        product + " Get UpstreamOpers", product + "/UpstreamOpers Item 0",
        "/Op Get ColumnFlowsheet",      cf + " Get " + stages,
    };
  };
  // Stage s of the collection and the name of its one draw stream.
  const auto stage = [&](const std::string& stages, int s) {
    const std::string t = cf + "/" + stages + "/" + std::to_string(s);
    std::vector<std::string> lines = collection(stages);
    lines.insert(lines.end(), {
                                  cf + "/" + stages + " Item " + std::to_string(s),
                                  t + " Get SeparationStage",
                                  t + "/SeparationStage Get DrawStreams",
                                  t + "/SeparationStage/DrawStreams Count",
                                  t + " Get SeparationStage",
                                  t + "/SeparationStage Get DrawStreams",
                                  t + "/SeparationStage/DrawStreams Item 0",
                                  t + "/SeparationStage/DrawStreams/0 Get name",
                              });
    return lines;
  };
  std::vector<std::string> expected;
  const auto add = [&](std::vector<std::string> lines) {
    expected.insert(expected.end(), lines.begin(), lines.end());
  };
  // Name and kind.
  add({"/Op/ColumnProductList Item 0", product + " Get name", "/Op Get ColumnProductList",
       "/Op/ColumnProductList Item 0", product + " Get IsEnergyStream"});
  // Liquid draws: each match reads the stage number, then the build.
  add(collection("LiquidDrawColumnStages"));
  add({cf + "/LiquidDrawColumnStages Count"});
  add(stage("LiquidDrawColumnStages", 0));
  add({cf + "/LiquidDrawColumnStages/0 Get StageNumber", "/Op Get ColumnApplication",
       "/Application Get ProgramBuild"});
  add(stage("LiquidDrawColumnStages", 1));
  add({cf + "/LiquidDrawColumnStages/1 Get StageNumber", "/Op Get ColumnApplication",
       "/Application Get ProgramBuild"});
  // Vapour draws: the match reads the stage number and no build.
  add(collection("VapourDrawColumnStages"));
  add({cf + "/VapourDrawColumnStages Count"});
  add(stage("VapourDrawColumnStages", 0));
  add({cf + "/VapourDrawColumnStages/0 Get StageNumber"});
  // Pump-arounds.
  add({"/Op Get ColumnFlowsheet", cf + " Get ColumnPumpAroundList",
       cf + "/ColumnPumpAroundList Count"});
  EXPECT_EQ(From(TraceLines(*opened), "/Op/ColumnProductList Item 0"), expected);
  EXPECT_EQ(column.ProductStage.at(0), 2);
}

// The calls of ReadStreamState on a stream `s` of one liquid phase.
std::vector<std::string> OneLiquidPhaseStreamCalls(const std::string& s) {
  const std::string f = s + "/StreamFluid";
  const std::string p = f + "/FluidPhaseList";
  return {
      s + " Get StreamComponentList",
      s + "/StreamComponentList Count",
      s + " Get StreamTemperature",
      s + "/StreamTemperature GetValue C",
      s + " Get StreamPressure",
      s + "/StreamPressure GetValue kPa",
      s + " Get StreamVapourFraction",
      s + " Get StreamMolarFlow",
      s + "/StreamMolarFlow GetValue kgmole/s",
      s + " Get StreamMolarFlow",
      s + "/StreamMolarFlow GetValue kgmole/s",
      s + " Get StreamFluid",
      f + " Get FluidPhaseList",
      p + " Count",
      f + " Get FluidPhaseList",
      p + " Item 0",
      p + "/0 Get MolarFractionsValue",
      f + " Get FluidPhaseList",
      p + " Item 0",
      p + "/0 Get PhaseType",
      f + " Get FluidPhaseList",
      p + " Item 0",
      p + "/0 Get MolarEnthalpy",
      p + "/0/MolarEnthalpy GetValue kJ/kgmole",
      f + " Get FluidPhaseList",
      p + " Item 0",
      p + "/0 Get MolarEntropy",
      p + "/0/MolarEntropy GetValue kJ/kgmole-C",
  };
}

TEST(ReaderCallOrder, OnePumpAroundPass) {
  // One stage, no feed or product; pump-around "PA-1" whose two streams have
  // one component in one liquid phase, the return stream at 40 C.
  ColumnLayout layout;
  layout.stages = 1;
  layout.components = {"Methane"};
  layout.feeds = {};
  layout.products = {};
  layout.pump_arounds = {{"PA-1", 0, 0}};
  json doc = TopologyCase(layout);
  json& pump_around = doc["Op"]["ColumnFlowsheet"]["ColumnPumpAroundList"][0];
  const json liquid = json::array({Phase(1, {1.0}, -20000, 90)});
  pump_around["PumpAroundDrawStream"] = Stream({.components = 1, .phases = liquid});
  pump_around["PumpAroundReturnStream"] = Stream({.components = 1, .phases = liquid});
  pump_around["PumpAroundReturnStream"]["StreamTemperature"] = Var(40, "C");
  ColumnRecord column;
  const auto opened = Open(doc);
  const sim::Object op = ColumnOperation(*opened);
  opened->SetTrace(true);
  ReadColumnTopology(op, column);

  const std::string list = "/Op/ColumnFlowsheet/ColumnPumpAroundList";
  const std::string pa = list + "/0";
  std::vector<std::string> expected = {
      list + " Count",
      // P is taken as a pump-around once and held for the whole pass.
      "/Op Get ColumnFlowsheet",
      "/Op/ColumnFlowsheet Get ColumnPumpAroundList",
      list + " Item 0",
      pa + " As pumpAround",
      pa + " Get PumpAroundName",
      pa + " Get PumpAroundDrawStage",
      pa + "/PumpAroundDrawStage Get StageIndex",
      pa + " Get PumpAroundReturnStage",
      pa + "/PumpAroundReturnStage Get StageIndex",
      pa + " Get PumpAroundDrawStream",
  };
  const std::vector<std::string> draw = OneLiquidPhaseStreamCalls(pa + "/PumpAroundDrawStream");
  expected.insert(expected.end(), draw.begin(), draw.end());
  expected.push_back(pa + " Get PumpAroundReturnStream");
  const std::vector<std::string> back = OneLiquidPhaseStreamCalls(pa + "/PumpAroundReturnStream");
  expected.insert(expected.end(), back.begin(), back.end());
  EXPECT_EQ(From(TraceLines(*opened), list + " Count"), expected);

  const PumpAroundRecord& p = column.PumpArounds.at(0);
  EXPECT_EQ(p.Name, "PA-1");
  EXPECT_EQ(p.DrawStream.Temperature, 60);
  EXPECT_EQ(p.ReturnStream.Temperature, 40);
  EXPECT_EQ(p.ReturnStream.LiquidComposition.at(0), 1.0);
}

TEST(ReaderCallOrder, OneStage) {
  // One stage of one component with one draw attached to a total condenser;
  // the surface tension is known in phase 0 only.
  json stage = Stage(0);
  stage["StageDrawList"] = json::array({Draw("Reflux", 2, 0.25, "totalcondenser")});
  ColumnRecord column;
  PrepareStages(column, 1, 1);
  const auto opened = Open(ProfileCase({stage}));
  const sim::Object op = ColumnOperation(*opened);
  opened->SetTrace(true);
  ReadStageProfiles(op, column);

  const std::string list = "/Op/ColumnFlowsheet/ColumnStageList";
  const std::string s = list + "/0/SeparationStage";
  const std::string d = s + "/StageDrawList/0";
  const std::string phase = s + "/StageLiquid/FluidPhaseList";
  const std::vector<std::string> path = {
      "/Op Get ColumnFlowsheet",
      "/Op/ColumnFlowsheet Get ColumnStageList",
      list + " Item 0",
      list + "/0 Get SeparationStage",
  };
  std::vector<std::string> expected;
  const auto add = [&](std::vector<std::string> lines) {
    expected.insert(expected.end(), lines.begin(), lines.end());
  };
  // 1. The separation stage.
  add(path);
  add({s + " As separationStage"});
  // 2. Heat duty: the path is walked for the test and for the value.
  add(path);
  add({s + " Get ExternalHeatFlow", s + "/ExternalHeatFlow IsKnown"});
  add(path);
  add({s + " Get ExternalHeatFlow", s + "/ExternalHeatFlow GetValue kJ/s"});
  // 3. The separation stage again.
  add(path);
  add({s + " As separationStage"});
  // 4. and 5.
  add(path);
  add({s + " Get Temperature", s + "/Temperature GetValue C"});
  add(path);
  add({s + " Get Pressure", s + "/Pressure GetValue kPa"});
  // 6. Draw totals.
  add({
      s + " Get StageDrawList",
      s + "/StageDrawList Count",  // greater than 0?
      s + " Get StageDrawList",
      s + "/StageDrawList Count",  // the bound
      s + " Get StageDrawList",
      s + "/StageDrawList Names",
      s + " Get StageDrawList",
      s + "/StageDrawList Item 0",
      d + " As stream",
      d + " Get StreamVapourFraction",
      d + " Get StreamMolarFlow",
      d + "/StreamMolarFlow GetValue kgmole/s",
      d + " Get StreamMolarFlow",
      d + "/StreamMolarFlow GetValue kgmole/s",
      d + " Get StreamAttachedList",
      d + "/StreamAttachedList Count",
      // "bpreboiler", "bptraysection", "partialcondenser", "totalcondenser"
      d + " Get StreamAttachedList",
      d + "/StreamAttachedList Item 0",
      d + "/StreamAttachedList/0 Get TypeName",
      d + " Get StreamAttachedList",
      d + "/StreamAttachedList Item 0",
      d + "/StreamAttachedList/0 Get TypeName",
      d + " Get StreamAttachedList",
      d + "/StreamAttachedList Item 0",
      d + "/StreamAttachedList/0 Get TypeName",
      d + " Get StreamAttachedList",
      d + "/StreamAttachedList Item 0",
      d + "/StreamAttachedList/0 Get TypeName",
      // End-stage rule: one read for each comparison.
      s + " Get StageIndex",
      s + " Get StageIndex",
  });
  // 7. and 8. Flows.
  add({s + " Get StageLiquidFlow", s + "/StageLiquidFlow GetValue kgmole/s",
       s + " Get StageVapourFlow", s + "/StageVapourFlow GetValue kgmole/s"});
  // 9. and 10. Compositions.
  add({s + " Get StageLiquid", s + "/StageLiquid Get MolarFractionsValue", s + " Get StageVapour",
       s + "/StageVapour Get MolarFractionsValue"});
  // 11. Phase properties.
  add({
      s + " Get StageLiquid",
      s + "/StageLiquid Get MolarEnthalpy",
      s + "/StageLiquid/MolarEnthalpy GetValue kJ/kgmole",
      s + " Get StageVapour",
      s + "/StageVapour Get MolarEnthalpy",
      s + "/StageVapour/MolarEnthalpy GetValue kJ/kgmole",
      s + " Get StageLiquid",
      s + "/StageLiquid Get MolarEntropy",
      s + "/StageLiquid/MolarEntropy GetValue kJ/kgmole-C",
      s + " Get StageVapour",
      s + "/StageVapour Get MolarEntropy",
      s + "/StageVapour/MolarEntropy GetValue kJ/kgmole-C",
      s + " Get StageLiquid",
      s + "/StageLiquid Get MolarDensity",
      s + "/StageLiquid/MolarDensity GetValue kgmole/m3",
      s + " Get StageVapour",
      s + "/StageVapour Get MolarDensity",
      s + "/StageVapour/MolarDensity GetValue kgmole/m3",
      s + " Get StageLiquid",
      s + "/StageLiquid Get MolecularWeightValue",
      s + " Get StageVapour",
      s + "/StageVapour Get MolecularWeightValue",
  });
  // 12. Surface tension: phase 0 is known and read, phase 1 is asked.
  add({
      s + " Get StageLiquid",
      s + "/StageLiquid Get FluidPhaseList",
      phase + " Item 0",
      phase + "/0 Get SurfaceTension",
      phase + "/0/SurfaceTension IsKnown",
      s + " Get StageLiquid",
      s + "/StageLiquid Get FluidPhaseList",
      phase + " Item 0",
      phase + "/0 Get SurfaceTension",
      phase + "/0/SurfaceTension GetValue dyne/cm",
      s + " Get StageLiquid",
      s + "/StageLiquid Get FluidPhaseList",
      phase + " Item 1",
      phase + "/1 Get SurfaceTension",
      phase + "/1/SurfaceTension IsKnown",
  });
  EXPECT_EQ(TraceLines(*opened), expected);
}

TEST(ReaderCallOrder, OneTwoPhaseStream) {
  // One component; phase 0 the vapour, phase 1 the liquid.
  const json stream =
      Stream({.components = 1,
              .phases = json::array({Phase(0, {1.0}, -1000, 150), Phase(1, {1.0}, -3000, 80)})});
  const auto opened = Open({{"S", stream}});
  const sim::Object s = opened->Root().Get("S");
  StreamRecord record;
  opened->SetTrace(true);
  ReadStreamState(s, record);

  const std::string f = "/S/StreamFluid";
  const std::string p = f + "/FluidPhaseList";
  const std::vector<std::string> expected = {
      // 1. to 6.
      "/S Get StreamComponentList",
      "/S/StreamComponentList Count",
      "/S Get StreamTemperature",
      "/S/StreamTemperature GetValue C",
      "/S Get StreamPressure",
      "/S/StreamPressure GetValue kPa",
      "/S Get StreamVapourFraction",
      "/S Get StreamMolarFlow",
      "/S/StreamMolarFlow GetValue kgmole/s",
      "/S Get StreamMolarFlow",
      "/S/StreamMolarFlow GetValue kgmole/s",
      // 7. The fluid and its phase count.
      "/S Get StreamFluid",
      f + " Get FluidPhaseList",
      p + " Count",
      // Compositions: fractions, then the phase's type, for phase 0 and 1.
      f + " Get FluidPhaseList",
      p + " Item 0",
      p + "/0 Get MolarFractionsValue",
      f + " Get FluidPhaseList",
      p + " Item 0",
      p + "/0 Get PhaseType",
      f + " Get FluidPhaseList",
      p + " Item 1",
      p + "/1 Get MolarFractionsValue",
      f + " Get FluidPhaseList",
      p + " Item 1",
      p + "/1 Get PhaseType",
      // Enthalpies: the fluid again, phase 0's type, liquid then vapour.
      "/S Get StreamFluid",
      f + " Get FluidPhaseList",
      p + " Item 0",
      p + "/0 Get PhaseType",
      f + " Get FluidPhaseList",
      p + " Item 1",
      p + "/1 Get MolarEnthalpy",
      p + "/1/MolarEnthalpy GetValue kJ/kgmole",
      f + " Get FluidPhaseList",
      p + " Item 0",
      p + "/0 Get MolarEnthalpy",
      p + "/0/MolarEnthalpy GetValue kJ/kgmole",
      // Entropies: likewise.
      "/S Get StreamFluid",
      f + " Get FluidPhaseList",
      p + " Item 0",
      p + "/0 Get PhaseType",
      f + " Get FluidPhaseList",
      p + " Item 1",
      p + "/1 Get MolarEntropy",
      p + "/1/MolarEntropy GetValue kJ/kgmole-C",
      f + " Get FluidPhaseList",
      p + " Item 0",
      p + "/0 Get MolarEntropy",
      p + "/0/MolarEntropy GetValue kJ/kgmole-C",
  };
  EXPECT_EQ(TraceLines(*opened), expected);
}

TEST(ReaderCallOrder, ADrawCountBeyondAnIntegerIsReadTwiceBeforeItFails) {
  // The "greater than 0" test takes the count as it is; the second read is
  // the 16-bit bound, and only it fails.
  json stage = Stage(0);
  stage["StageDrawList"] = {{"$count", 40000}};
  ColumnRecord column;
  PrepareStages(column, 1, 1);
  const auto opened = Open(ProfileCase({stage}));
  const sim::Object op = ColumnOperation(*opened);
  opened->SetTrace(true);
  EXPECT_THROW(ReadStageProfiles(op, column), Failure);

  const std::string s = "/Op/ColumnFlowsheet/ColumnStageList/0/SeparationStage";
  const std::vector<std::string> expected = {
      s + " Get StageDrawList",
      s + "/StageDrawList Count",
      s + " Get StageDrawList",
      s + "/StageDrawList Count",
  };
  EXPECT_EQ(From(TraceLines(*opened), s + " Get StageDrawList"), expected);
}

}  // namespace
}  // namespace fenwold::readers_test
