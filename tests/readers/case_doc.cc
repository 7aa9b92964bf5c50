/*
 * Builds JSON case documents from small layout structs for the reader tests. It also wraps the
 * steps those tests share: opening a document as a probed case, taking out the column operation,
 * catching a failure's reason and formatting the recorded call trace. The builders nest: Var, Ref
 * and CountOnly leaves feed Phase and Stream, which feed TopologyCase, while Stage and Draw feed
 * ProfileCase. Open adds the "$format" member itself, so no builder writes it.
 * FillAsEarlierConversion seeds a record with sentinel values, so a test can tell which fields a
 * reader wrote.
 */
#include "tests/readers/case_doc.h"

#include "sim/failure.h"

namespace fenwold::readers_test {

json Var(double value, const char* unit) { return {{"$value", value}, {"$unit", unit}}; }
// The null "$value" keeps its unit, so only the number is missing and the member itself is still
// present.
json UnknownVar(const char* unit) { return {{"$value", nullptr}, {"$unit", unit}}; }
// Example: Ref("/Op") points at the root's member "Op". StreamList uses it so that each stream's
// operation list names the column itself.
json Ref(const std::string& pointer) { return {{"$ref", pointer}}; }
json Fail(const std::string& reason) { return {{"$fail", reason}}; }
json CountOnly(long count) { return {{"$count", count}}; }

// The fractions vector becomes a JSON array in the order given, one entry per component.
json Phase(double phase_type, std::vector<double> fractions, double enthalpy, double entropy) {
  return {{"PhaseType", phase_type},
          {"MolarFractionsValue", json(fractions)},
          {"MolarEnthalpy", Var(enthalpy, "kJ/kgmole")},
          {"MolarEntropy", Var(entropy, "kJ/kgmole-C")}};
}

// Only the component count, molar flow, vapour fraction and phases vary. Temperature is always 60
// C, which the topology tests read back as a pump-around stream's Temperature.
json Stream(const StreamLayout& layout) {
  return {{"StreamComponentList", CountOnly(layout.components)},
          {"StreamTemperature", Var(60, "C")},
          {"StreamPressure", Var(200, "kPa")},
          {"StreamVapourFraction", layout.vapour_fraction},
          {"StreamMolarFlow", Var(layout.molar_flow, "kgmole/s")},
          {"StreamFluid", json{{"FluidPhaseList", layout.phases}}}};
}

namespace {

// `opers` is the member key, "DownstreamOpers" for feeds or "UpstreamOpers" for products. Each
// list holds one Ref to "/Op", so every stream's first operation is this column.
json StreamList(const std::vector<NamedStream>& streams, const char* opers) {
  json list = json::array();
  for (const auto& s : streams)
    list.push_back(
        {{"name", s.name}, {"IsEnergyStream", s.energy}, {opers, json::array({Ref("/Op")})}});
  return list;
}

// `streams` is the member key, "FeedStreams" or "DrawStreams". Example: {2, {"Feed"}} with
// "FeedStreams" gives {"StageNumber":2,"SeparationStage":{"FeedStreams":[{"name":"Feed"}]}}, and
// stages keep their order.
json StageList(const std::vector<Listing>& stages, const char* streams) {
  json list = json::array();
  for (const auto& stage : stages) {
    json named = json::array();
    for (const auto& name : stage.streams) named.push_back({{"name", name}});
    list.push_back({{"StageNumber", stage.stage_number}, {"SeparationStage", {{streams, named}}}});
  }
  return list;
}

}  // namespace

json TopologyCase(const ColumnLayout& layout) {
  json components = json::array();
  for (const auto& name : layout.components) components.push_back({{"name", name}});
  json pump_arounds = json::array();
  // Every pump-around gets the same single liquid phase on both its draw and return streams; only
  // its name and stage indices vary.
  for (const auto& p : layout.pump_arounds) {
    const json liquid = json::array({Phase(1, {0.5, 0.5}, -20000, 90)});
    // "$is" lists the kinds the object may be taken as; a topology test replaces it with "stream"
    // so that the pump-around cast fails.
    pump_arounds.push_back({{"$is", json::array({"pumpAround"})},
                            {"PumpAroundName", p.name},
                            {"PumpAroundDrawStage", {{"StageIndex", p.draw_stage_index}}},
                            {"PumpAroundReturnStage", {{"StageIndex", p.return_stage_index}}},
                            {"PumpAroundDrawStream", Stream({.phases = liquid})},
                            {"PumpAroundReturnStream", Stream({.phases = liquid})}});
  }
  // ColumnApplication is a Ref to the root's "Application", so a test that changes ProgramBuild
  // there changes the build the column reports. The components sit under the first
  // FluidCarrierList entry, so an empty carrier list leaves them unreachable.
  return {{"Application", {{"ProgramBuild", layout.build}}},
          {"Op",
           {{"ColumnApplication", Ref("/Application")},
            {"ColumnFeedList", StreamList(layout.feeds, "DownstreamOpers")},
            {"ColumnProductList", StreamList(layout.products, "UpstreamOpers")},
            {"ColumnFlowsheet",
             {{"ColumnStageList", CountOnly(layout.stages)},
              {"FluidCarrierList",
               json::array({json{{"FluidPackage", json{{"Components", components}}}}})},
              {"FeedColumnStages", StageList(layout.feed_stages, "FeedStreams")},
              {"LiquidDrawColumnStages", StageList(layout.liquid_draw_stages, "DrawStreams")},
              {"VapourDrawColumnStages", StageList(layout.vapour_draw_stages, "DrawStreams")},
              {"ColumnPumpAroundList", pump_arounds}}}}}};
}

// Temperature and pressure grow with the index, so stages can be told apart: Stage(2) gives 82 C
// and 202 kPa.
json Stage(int index) {
  return {{"StageIndex", index},
          {"ExternalHeatFlow", Var(-500, "kJ/s")},
          {"Temperature", Var(80 + index, "C")},
          {"Pressure", Var(200 + index, "kPa")},
          {"StageDrawList", json::array()},
          {"StageLiquidFlow", Var(10, "kgmole/s")},
          {"StageVapourFlow", Var(20, "kgmole/s")},
          {"StageLiquid",
           {{"MolarFractionsValue", {0.25, 0.75}},
            {"MolarEnthalpy", Var(-30000, "kJ/kgmole")},
            {"MolarEntropy", Var(100, "kJ/kgmole-C")},
            {"MolarDensity", Var(12, "kgmole/m3")},
            {"MolecularWeightValue", 50.5},
            {"FluidPhaseList", json::array({json{{"SurfaceTension", Var(18, "dyne/cm")}},
                                            json{{"SurfaceTension", UnknownVar("dyne/cm")}}})}}},
          {"StageVapour",
           {{"MolarFractionsValue", {0.6, 0.4}},
            {"MolarEnthalpy", Var(-10000, "kJ/kgmole")},
            {"MolarEntropy", Var(150, "kJ/kgmole-C")},
            {"MolarDensity", Var(0.1, "kgmole/m3")},
            {"MolecularWeightValue", 30.5}}}};
}

json Draw(const std::string& name, double molar_flow, double vapour_fraction,
          const std::string& attached_type) {
  json attached = json::array();
  // An empty type leaves StreamAttachedList empty rather than holding one entry with an empty
  // TypeName.
  if (!attached_type.empty()) attached.push_back({{"TypeName", attached_type}});
  return {{"name", name},
          {"StreamVapourFraction", vapour_fraction},
          {"StreamMolarFlow", Var(molar_flow, "kgmole/s")},
          {"StreamAttachedList", attached}};
}

json ProfileCase(const std::vector<json>& stages) {
  json list = json::array();
  // Each stage is wrapped as its list entry's SeparationStage, in the order given, so position i
  // holds stages[i].
  for (const auto& stage : stages) list.push_back({{"SeparationStage", stage}});
  return {{"Op", {{"ColumnFlowsheet", {{"ColumnStageList", list}}}}}};
}

// Sets only the two counts and sizes the stage table; every other field of the record keeps its
// prior value.
void PrepareStages(ColumnRecord& column, Integer stages, Integer components) {
  column.NumStages = stages;
  column.NumComponents = components;
  column.Stages.Redim(stages);
}

std::shared_ptr<testing::ProbedCase> Open(json members) {
  // Overwrites any "$format" the caller set. Since `members` is taken by value, the caller's JSON
  // stays unchanged.
  members["$format"] = "fenwold-case/1";
  return testing::OpenProbedCase(members.dump(), "reader test case");
}

sim::Object ColumnOperation(const testing::ProbedCase& opened) {
  return opened.Root().Get("Op").As(sim::Kind::kColumnOperation);
}

// Only Failure is caught; any other exception passes through and fails the test. The "no failure"
// text is what tests compare against.
std::string FailureOf(const std::function<void()>& body) {
  try {
    body();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "no failure";
}

std::vector<std::string> TraceLines(const testing::ProbedCase& opened) {
  std::vector<std::string> lines;
  for (const auto& call : opened.Trace())
    lines.push_back(call.object + " " + call.op + (call.arg.empty() ? "" : " " + call.arg));
  return lines;
}

void FillAsEarlierConversion(ColumnRecord& column) {
  column.NumStages = column.NumFeeds = column.NumProducts = kEarlierCount;
  column.NumComponents = column.NumPumpArounds = kEarlierCount;
  // Fills every slot up to the capacity constants, not just up to the counts, so any slot a reader
  // skips still reads the sentinel.
  for (int i = 0; i < kMaxFeedStages; ++i) column.FeedStage.at(i) = kEarlierStage;
  for (int i = 0; i < kMaxProductStages; ++i) column.ProductStage.at(i) = kEarlierStage;
  for (int j = 0; j < kMaxComponents; ++j) column.ComponentNames.at(j) = kEarlierName;
  for (int i = 0; i < kMaxPumpArounds; ++i) {
    PumpAroundRecord& p = column.PumpArounds.at(i);
    p.Name = kEarlierName;
    p.DrawStage = p.ReturnStage = kEarlierStage;
    // The stream temperatures are set to kEarlierStage as markers, so a test can see whether a
    // pump-around's streams were read.
    p.DrawStream.Temperature = p.ReturnStream.Temperature = kEarlierStage;
  }
}

}  // namespace fenwold::readers_test
