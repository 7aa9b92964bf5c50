/*
 * Exercises ReadStageProfiles on column cases built by the case_doc.h helpers. Each test sets the
 * record's stage and component counts with PrepareStages, opens a case document, takes its column
 * operation and runs the reader. The tests check four things: the units each value is asked in,
 * how draws adjust the flows of the end stages, which liquid phase gives the surface tension, and
 * what a failing call leaves written. Results are compared field by field against values derived
 * from the case's defaults.
 */
#include "readers/read_stage_profiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/readers/case_doc.h"

namespace fenwold::readers_test {
namespace {

// Reads the stages of `doc` into a record prepared for `stages` stages of
// `components` components; returns the failure reason or "no failure".
std::string ReadProfiles(const json& doc, ColumnRecord& column, Integer stages,
                         Integer components = 2) {
  // The counts set here bound how many stages and components the reader walks. The Stages table
  // can hold more entries than that, as the later tests show.
  PrepareStages(column, stages, components);
  const auto opened = Open(doc);
  const sim::Object op = ColumnOperation(*opened);
  // `column` is taken by reference, so whatever the reader wrote before a failure stays visible
  // after FailureOf turns the failure into its reason.
  return FailureOf([&] { ReadStageProfiles(op, column); });
}

// Each value is converted to the unit the reader asks for: 353.15 K gives 80 C, 2 bar gives 200
// kPa, 7200 kJ/h gives 2 kJ/s, 36000 kgmole/h gives 10 kgmole/s, 100 mole/m3 gives 0.1 kgmole/m3
// and 0.02 N/m gives 20 dyne/cm.
TEST(ReadStageProfiles, ReadsEveryFieldInTheUnitItAsksFor) {
  // Values held in other units than the reader asks for.
  json stage = Stage(0);
  stage["Temperature"] = Var(353.15, "K");
  stage["Pressure"] = Var(2, "bar");
  stage["ExternalHeatFlow"] = Var(7200, "kJ/h");
  stage["StageLiquidFlow"] = Var(36000, "kgmole/h");
  stage["StageLiquid"]["MolarEnthalpy"] = Var(-1000, "Btu/lbmole");
  stage["StageVapour"]["MolarEntropy"] = Var(1, "Btu/lbmole-F");
  stage["StageVapour"]["MolarDensity"] = Var(100, "mole/m3");
  stage["StageLiquid"]["FluidPhaseList"][0]["SurfaceTension"] = Var(0.02, "N/m");
  ColumnRecord column;
  ASSERT_EQ(ReadProfiles(ProfileCase({stage}), column, 1), "no failure");
  const StageRecord& s = column.Stages.at(0);
  EXPECT_NEAR(s.Temperature, 80, 1e-9);
  EXPECT_NEAR(s.Pressure, 200, 1e-9);
  EXPECT_NEAR(s.HeatDuty, 2, 1e-9);
  EXPECT_NEAR(s.LiquidFlow, 10, 1e-9);
  // Fields not overridden above keep the defaults of Stage(0), which are already in the units
  // asked, so they are compared exactly.
  EXPECT_EQ(s.VapourFlow, 20);
  EXPECT_NEAR(s.LiquidEnthalpy, -2326, 0.01);
  EXPECT_EQ(s.VapourEnthalpy, -10000);
  EXPECT_EQ(s.LiquidEntropy, 100);
  EXPECT_NEAR(s.VapourEntropy, 4.1868, 1e-3);
  EXPECT_EQ(s.LiquidDensity, 12);
  EXPECT_NEAR(s.VapourDensity, 0.1, 1e-12);
  EXPECT_EQ(s.LiquidMolecularWeight, 50.5);
  EXPECT_EQ(s.VapourMolecularWeight, 30.5);
  EXPECT_NEAR(s.SurfaceTension, 20, 1e-9);
  EXPECT_EQ(s.LiquidComposition.at(1), 0.75);
  EXPECT_EQ(s.VapourComposition.at(0), 0.6);
  // Past the column's components and past the column's stages: not touched.
  EXPECT_EQ(s.LiquidComposition.at(2), 0);
  EXPECT_EQ(column.Stages.at(1).Temperature, 0);
}

TEST(ReadStageProfiles, UnknownHeatFlowGivesZeroWithoutAskingItsValue) {
  json stage = Stage(0);
  stage["ExternalHeatFlow"] = UnknownVar("kJ/s");
  ColumnRecord column;
  PrepareStages(column, 1, 2);
  // The stale 99 shows that an unknown heat flow overwrites the field with zero rather than
  // leaving it.
  column.Stages.at(0).HeatDuty = 99;
  const auto opened = Open(ProfileCase({stage}));
  const sim::Object op = ColumnOperation(*opened);
  // Tracing starts after the column operation is taken, so the trace holds only the reader's
  // calls.
  opened->SetTrace(true);
  ReadStageProfiles(op, column);
  EXPECT_EQ(column.Stages.at(0).HeatDuty, 0);
  const std::string heat_flow =
      "/Op/ColumnFlowsheet/ColumnStageList/0/SeparationStage/ExternalHeatFlow";
  const std::vector<std::string> trace = TraceLines(*opened);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), heat_flow + " IsKnown"), 1);
  // The value is never asked in the unit the reader uses, so an unknown variable is never read.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), heat_flow + " GetValue kJ/s"), 0);
}

TEST(ReadStageProfiles, TakesDrawsOffTheFirstAndLastStagesOnly) {
  // Every stage has StageLiquidFlow 10 and StageVapourFlow 20 kgmole/s; a draw
  // gives molar flow x (1 - vf) to L and molar flow x vf to V.
  json unnamed = Draw("", 100, 0.5);  // would add 50 and 50, and is no stream
  // This draw has no name and is not a stream. If it were counted, its 100 at vf 0.5 would move
  // both totals by 50.
  unnamed.erase("name");
  unnamed["$is"] = json::array({"pumpAround"});
  // Worked first case: Reflux 2 at vf 0.25 takes 2 × 0.75 = 1.5 off the liquid 10 and 0.5 off the
  // vapour 20, giving 8.5 and 19.5. A reboiler draw zeroes the liquid total gathered so far, its
  // own included. So Bottoms then Boilup gives liquid 10 and vapour 20 − 2 − 0.5 = 17.5.
  struct Case {
    const char* what;
    int stages;
    int at;  // the stage that has the draws
    std::vector<json> draws;
    double liquid_flow, vapour_flow;
  };
  // clang-format off
  const Case cases[] = {
      // what, stages, at, draws (name, molar flow, vf, attached), liquid flow, vapour flow
      {"first stage, draw attached to nothing", 3, 0,
       {Draw("Reflux", 2, 0.25)}, 8.5, 19.5},
      {"interior stage keeps its own flows", 3, 1,
       {Draw("Side", 2, 0.25)}, 10, 20},
      {"last stage, draw attached to nothing", 3, 2,
       {Draw("Bottoms", 4, 0.5)}, 8, 18},
      {"reboiler clears the liquid of every earlier draw", 3, 2,
       {Draw("Bottoms", 4, 0.5), Draw("Boilup", 2, 0.25, "bpreboiler")}, 10, 17.5},
      {"a reset leaves later draws counted", 3, 2,
       {Draw("Boilup", 2, 0.25, "bpreboiler"), Draw("Bottoms", 4, 0.5)}, 8, 17.5},
      {"total condenser clears the vapour", 3, 0,
       {Draw("Vent", 1, 1), Draw("Reflux", 2, 0.25, "totalcondenser")}, 8.5, 20},
      {"partial condenser clears the vapour", 3, 0,
       {Draw("Reflux", 2, 0.25, "partialcondenser")}, 8.5, 20},
      {"tray section clears both", 3, 2,
       {Draw("Bottoms", 4, 0.5), Draw("ToTS", 2, 0.25, "bptraysection")}, 10, 20},
      {"other operations reset nothing", 3, 2,
       {Draw("Bottoms", 4, 0.5, "heater")}, 8, 18},
      {"type names compared exactly", 3, 2,
       {Draw("Bottoms", 4, 0.5, "BPReboiler")}, 8, 18},
      {"a draw without a name is skipped", 3, 0,
       {unnamed, Draw("Reflux", 2, 0.25)}, 8.5, 19.5},
      {"one-stage column", 1, 0,
       {Draw("Product", 2, 0.25)}, 8.5, 19.5},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<json> stages;
    for (int i = 0; i < c.stages; ++i) stages.push_back(Stage(i));
    // Only stage `at` has draws. An interior stage with draws must still keep its own flows.
    stages[c.at]["StageDrawList"] = c.draws;
    ColumnRecord column;
    // The components argument defaults to 2, which matches the two fractions each Stage holds.
    ASSERT_EQ(ReadProfiles(ProfileCase(stages), column, c.stages), "no failure");
    EXPECT_DOUBLE_EQ(column.Stages.at(c.at).LiquidFlow, c.liquid_flow);
    EXPECT_DOUBLE_EQ(column.Stages.at(c.at).VapourFlow, c.vapour_flow);
  }
}

TEST(ReadStageProfiles, SurfaceTensionOfTheLastKnownLiquidPhase) {
  const struct {
    const char* what;
    json phase0, phase1;
    double expected;
  } cases[] = {
      {"phase 0 only", Var(18, "dyne/cm"), UnknownVar("dyne/cm"), 18},
      {"phase 1 only", UnknownVar("dyne/cm"), Var(22, "dyne/cm"), 22},
      {"both: phase 1 wins", Var(18, "dyne/cm"), Var(22, "dyne/cm"), 22},
      {"neither", UnknownVar("dyne/cm"), UnknownVar("dyne/cm"), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    json stage = Stage(0);
    // Phase 1 is read after phase 0, so when both are known the later one overwrites the earlier.
    stage["StageLiquid"]["FluidPhaseList"] =
        json::array({json{{"SurfaceTension", c.phase0}}, json{{"SurfaceTension", c.phase1}}});
    ColumnRecord column;
    PrepareStages(column, 1, 2);
    // The stale 99 shows that the "neither" case writes 0 rather than leaving the field alone.
    column.Stages.at(0).SurfaceTension = 99;
    const auto opened = Open(ProfileCase({stage}));
    ReadStageProfiles(ColumnOperation(*opened), column);
    EXPECT_EQ(column.Stages.at(0).SurfaceTension, c.expected);
  }
}

TEST(ReadStageProfiles, NoStagesMakesNoCall) {
  ColumnRecord column;
  PrepareStages(column, 0, 2);
  const auto opened = Open(ProfileCase({Stage(0)}));
  const sim::Object op = ColumnOperation(*opened);
  // The count is taken after the column operation is fetched, so any call made by the reader would
  // raise it.
  const std::int64_t before = opened->CallCount();
  ReadStageProfiles(op, column);
  EXPECT_EQ(opened->CallCount(), before);
  // The reader does not resize the table: with a stage count of 0 it keeps its two entries.
  EXPECT_EQ(column.Stages.size(), 2);
}

TEST(ReadStageProfiles, StopsAtTheFailingStageKeepingWhatWasWritten) {
  struct Case {
    const char* what;
    std::function<void(json& second_stage)> change;
    Integer components;
    const char* failure;  // a fragment of the reason
    std::function<void(const StageRecord& second_stage)> check;
  };
  // Each case breaks stage 1 only. Its check shows which of that stage's fields were written
  // before the failing call, which follows the reader's call order.
  const Case cases[] = {
      {"not a separation stage", [](json& s) { s["$is"] = json::array({"stream"}); }, 2,
       "separationStage",
       [](const StageRecord& s) {
         EXPECT_EQ(s.HeatDuty, 0);
         EXPECT_EQ(s.Temperature, 0);
       }},
      {"pressure refused", [](json& s) { s["Pressure"] = Fail("no pressure"); }, 2, "no pressure",
       [](const StageRecord& s) {
         EXPECT_EQ(s.HeatDuty, -500);
         EXPECT_EQ(s.Temperature, 81);
         EXPECT_EQ(s.Pressure, 0);
       }},
      {"fewer fractions than components", [](json&) {}, 3, "MolarFractionsValue",
       [](const StageRecord& s) {
         EXPECT_EQ(s.LiquidFlow, 10);
         EXPECT_EQ(s.LiquidComposition.at(1), 0.75);
         EXPECT_EQ(s.LiquidComposition.at(2), 0);
         EXPECT_EQ(s.VapourComposition.at(0), 0);
         EXPECT_EQ(s.LiquidEnthalpy, 0);
       }},
      // Read after the draw totals, before the flows.
      {"stage index beyond 16 bits",
       [](json& s) {
         // 40000 does not fit 16 bits. The index is read after the draw totals, so a draw is added
         // here to make that read happen.
         s["StageIndex"] = 40000;
         s["StageDrawList"] = json::array({Draw("Side", 2, 0.25)});
       },
       2, "40000",
       [](const StageRecord& s) {
         EXPECT_EQ(s.Pressure, 201);
         EXPECT_EQ(s.LiquidFlow, 0);
       }},
      // Phase 1 is asked for even when phase 0 is known.
      {"liquid with one phase", [](json& s) { s["StageLiquid"]["FluidPhaseList"].erase(1); }, 2, "",
       [](const StageRecord& s) {
         EXPECT_EQ(s.VapourMolecularWeight, 30.5);
         EXPECT_EQ(s.SurfaceTension, 18);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<json> stages = {Stage(0), Stage(1), Stage(2)};
    c.change(stages[1]);
    // With three components, stage 0 needs a third fraction in each phase, or it would fail first
    // instead of stage 1.
    if (c.components > 2) stages[0]["StageLiquid"]["MolarFractionsValue"].push_back(0.0);
    if (c.components > 2) stages[0]["StageVapour"]["MolarFractionsValue"].push_back(0.0);
    ColumnRecord column;
    const std::string failure = ReadProfiles(ProfileCase(stages), column, 3, c.components);
    EXPECT_NE(failure, "no failure");
    EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    // The stage before is complete, the stage after not read.
    EXPECT_EQ(column.Stages.at(0).SurfaceTension, 18);
    c.check(column.Stages.at(1));
    // The failure ends the reader, so stage 2 is never started.
    EXPECT_EQ(column.Stages.at(2).Temperature, 0);
  }
}

TEST(ReadStageProfiles, MoreThan101ComponentsStopAtLiquidEntry101) {
  // Two stages of 102 components, with 102 fractions in each phase.
  std::vector<json> stages = {Stage(0), Stage(1)};
  for (json& stage : stages) {
    for (const char* phase : {"StageLiquid", "StageVapour"}) {
      std::vector<double> x;
      // Fraction k is 0.1 + k/1000, so entry 100 is 0.2. Entry 101 is the first that cannot be
      // written, and the reason names it.
      for (int k = 0; k < 102; ++k) x.push_back(0.1 + k / 1000.0);
      stage[phase]["MolarFractionsValue"] = x;
    }
  }
  ColumnRecord column;
  const std::string failure = ReadProfiles(ProfileCase(stages), column, 2, 102);
  EXPECT_NE(failure.find("LiquidComposition(101)"), std::string::npos) << failure;
  const StageRecord& s = column.Stages.at(0);
  EXPECT_EQ(s.VapourFlow, 20);
  EXPECT_DOUBLE_EQ(s.LiquidComposition.at(0), 0.1);
  EXPECT_DOUBLE_EQ(s.LiquidComposition.at(100), 0.2);
  // What follows the liquid composition is not written.
  EXPECT_EQ(s.VapourComposition.at(0), 0);
  EXPECT_EQ(s.LiquidEnthalpy, 0);
  EXPECT_EQ(s.SurfaceTension, 0);
  // The failure happens on stage 0, so stage 1 is never read.
  EXPECT_EQ(column.Stages.at(1).Temperature, 0);
}

}  // namespace
}  // namespace fenwold::readers_test
