#include "readers/read_stage_profiles.h"

#include <string>
#include <vector>

#include "readers/fractions.h"
#include "sim/failure.h"
#include "sim/integer.h"

namespace fenwold {

namespace {

// The object at the end of the path to stage i, walked anew from the column
// operation.
sim::Object StageAt(const sim::Object& op, Integer i) {
  return op.Get("ColumnFlowsheet").Get("ColumnStageList").Item(i).Get("SeparationStage");
}

// The draw totals L and V of one stage, in kgmole/s.
struct DrawTotals {
  double liquid = 0;
  double vapour = 0;
};

// Applies the reset of the draw's first attached operation. Each comparison
// fetches the attached list anew, and every comparison is made.
void ApplyAttachedReset(const sim::Object& draw, DrawTotals& totals) {
  const auto attached_type = [&] {
    return draw.Get("StreamAttachedList").Item(Integer{0}).Get("TypeName").Text();
  };
  if (attached_type() == "bpreboiler") totals.liquid = 0;
  if (attached_type() == "bptraysection") {
    totals.vapour = 0;
    totals.liquid = 0;
  }
  const bool partial_condenser = attached_type() == "partialcondenser";
  const bool total_condenser = attached_type() == "totalcondenser";
  if (partial_condenser || total_condenser) totals.vapour = 0;
}

Integer StageIndexOf(const sim::Object& stage) {
  return ToInteger(stage.Get("StageIndex").Number(), "StageIndex");
}

// Step 6: the liquid and vapour parts of the stage's draws. Only the first
// stage (StageIndex 0) and the last (StageIndex num_stages - 1) keep them.
DrawTotals ReadDrawTotals(const sim::Object& stage, Integer num_stages) {
  DrawTotals totals;
  // The test takes the count as it is; only the second read is the 16-bit M.
  if (stage.Get("StageDrawList").Count() <= 0) return totals;
  const Integer m = ToInteger(stage.Get("StageDrawList").Count(), "StageDrawList");
  for (Integer j = 0; j < m; ++j) {
    // 1. A draw without a name is skipped without being fetched.
    const std::vector<std::string> names = stage.Get("StageDrawList").Names();
    if (static_cast<std::size_t>(j) >= names.size())
      throw Failure("StageDrawList names " + std::to_string(names.size()) + " draws; draw " +
                    std::to_string(j) + " has no name");
    if (names[static_cast<std::size_t>(j)].empty()) continue;
    // 2. to 5.
    const sim::Object draw = stage.Get("StageDrawList").Item(j).As(sim::Kind::kStream);
    const double vf = draw.Get("StreamVapourFraction").Number();
    totals.liquid += draw.Get("StreamMolarFlow").GetValue("kgmole/s") * (1 - vf);
    totals.vapour += draw.Get("StreamMolarFlow").GetValue("kgmole/s") * vf;
    // 6. Resets by the first attached operation.
    if (draw.Get("StreamAttachedList").Count() > 0) ApplyAttachedReset(draw, totals);
    // 7. End-stage rule: StageIndex is read for each comparison.
    const bool not_first = StageIndexOf(stage) != 0;
    const bool not_last = StageIndexOf(stage) != num_stages - 1;
    if (not_first && not_last) totals = DrawTotals{};
  }
  return totals;
}

// Steps 9 and 10: the first `num_components` fractions of a phase.
void CopyFractions(const std::vector<double>& x, Integer num_components, Composition& table) {
  for (Integer k = 0; k < num_components; ++k) {
    double& entry = table.at(k);
    entry = FractionAt(x, k);
  }
}

// Step 12: phase p of the stage liquid's phase list, fetched anew.
sim::Object LiquidSurfaceTension(const sim::Object& stage, Integer p) {
  return stage.Get("StageLiquid").Get("FluidPhaseList").Item(p).Get("SurfaceTension");
}

void ReadStage(const sim::Object& op, Integer i, Integer num_stages, Integer num_components,
               StageRecord& record) {
  // 1. The separation stage.
  sim::Object stage = StageAt(op, i).As(sim::Kind::kSeparationStage);

  // 2. Heat duty, only when known.
  if (StageAt(op, i).Get("ExternalHeatFlow").IsKnown() == true)
    record.HeatDuty = StageAt(op, i).Get("ExternalHeatFlow").GetValue("kJ/s");
  else
    record.HeatDuty = 0;

  // 3. The separation stage again.
  stage = StageAt(op, i).As(sim::Kind::kSeparationStage);

  // 4. and 5.
  record.Temperature = StageAt(op, i).Get("Temperature").GetValue("C");
  record.Pressure = StageAt(op, i).Get("Pressure").GetValue("kPa");

  // 6. to 8. Flows less what is drawn off at the end stages.
  const DrawTotals totals = ReadDrawTotals(stage, num_stages);
  record.LiquidFlow = stage.Get("StageLiquidFlow").GetValue("kgmole/s") - totals.liquid;
  record.VapourFlow = stage.Get("StageVapourFlow").GetValue("kgmole/s") - totals.vapour;

  // 9. and 10. Compositions over the column's components.
  CopyFractions(stage.Get("StageLiquid").Get("MolarFractionsValue").Numbers(), num_components,
                record.LiquidComposition);
  CopyFractions(stage.Get("StageVapour").Get("MolarFractionsValue").Numbers(), num_components,
                record.VapourComposition);

  // 11. Phase properties, each from the phase fetched anew.
  record.LiquidEnthalpy = stage.Get("StageLiquid").Get("MolarEnthalpy").GetValue("kJ/kgmole");
  record.VapourEnthalpy = stage.Get("StageVapour").Get("MolarEnthalpy").GetValue("kJ/kgmole");
  record.LiquidEntropy = stage.Get("StageLiquid").Get("MolarEntropy").GetValue("kJ/kgmole-C");
  record.VapourEntropy = stage.Get("StageVapour").Get("MolarEntropy").GetValue("kJ/kgmole-C");
  record.LiquidDensity = stage.Get("StageLiquid").Get("MolarDensity").GetValue("kgmole/m3");
  record.VapourDensity = stage.Get("StageVapour").Get("MolarDensity").GetValue("kgmole/m3");
  record.LiquidMolecularWeight = stage.Get("StageLiquid").Get("MolecularWeightValue").Number();
  record.VapourMolecularWeight = stage.Get("StageVapour").Get("MolecularWeightValue").Number();

  // 12. Surface tension: phase 1 is asked for in every case, and wins.
  record.SurfaceTension = 0;
  for (Integer p = 0; p <= 1; ++p) {
    if (LiquidSurfaceTension(stage, p).IsKnown() == true)
      record.SurfaceTension = LiquidSurfaceTension(stage, p).GetValue("dyne/cm");
  }
}

}  // namespace

void ReadStageProfiles(const sim::Object& column_operation, ColumnRecord& column,
                       const ReportProgress& progress) {
  const Integer num_stages = column.NumStages;
  for (Integer i = 0; i < num_stages; ++i) {
    if (progress) progress("stage", static_cast<Integer>(i + 1), num_stages);
    StageRecord& record = column.Stages.at(i);
    ReadStage(column_operation, i, num_stages, column.NumComponents, record);
  }
}

}  // namespace fenwold
