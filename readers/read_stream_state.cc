#include "readers/read_stream_state.h"

#include <vector>

#include "readers/fractions.h"
#include "sim/integer.h"

namespace fenwold {

namespace {

constexpr double kVapourPhaseType = 0;

// Phase `i` of the fluid, fetched anew.
sim::Object Phase(const sim::Object& fluid, Integer i) {
  return fluid.Get("FluidPhaseList").Item(i);
}

bool IsVapour(const sim::Object& fluid, Integer i) {
  return Phase(fluid, i).Get("PhaseType").Number() == kVapourPhaseType;
}

double Enthalpy(const sim::Object& fluid, Integer i) {
  return Phase(fluid, i).Get("MolarEnthalpy").GetValue("kJ/kgmole");
}

double Entropy(const sim::Object& fluid, Integer i) {
  return Phase(fluid, i).Get("MolarEntropy").GetValue("kJ/kgmole-C");
}

// Only phase 0 is used; the other phase's values are set to 0.
void ReadSinglePhase(const sim::Object& fluid, Integer n, StreamRecord& record) {
  const std::vector<double> x = Phase(fluid, 0).Get("MolarFractionsValue").Numbers();
  if (IsVapour(fluid, 0)) {
    for (Integer k = 0; k < n; ++k) {
      record.LiquidComposition.at(k) = 0;
      double& entry = record.VapourComposition.at(k);
      entry = FractionAt(x, k);
    }
    record.LiquidEnthalpy = 0;
    record.VapourEnthalpy = Enthalpy(fluid, 0);
    record.LiquidEntropy = 0;
    record.VapourEntropy = Entropy(fluid, 0);
  } else {
    for (Integer k = 0; k < n; ++k) {
      double& entry = record.LiquidComposition.at(k);
      entry = FractionAt(x, k);
      record.VapourComposition.at(k) = 0;
    }
    record.LiquidEnthalpy = Enthalpy(fluid, 0);
    record.VapourEnthalpy = 0;
    record.LiquidEntropy = Entropy(fluid, 0);
    record.VapourEntropy = 0;
  }
}

// Phases 0 and 1 only. Compositions go by each phase's own PhaseType, so two
// phases of one kind leave the other table unwritten; enthalpies and entropies
// go by phase 0's PhaseType, read anew for each, from a fluid fetched anew.
void ReadTwoPhases(const sim::Object& stream, const sim::Object& fluid, Integer n,
                   StreamRecord& record) {
  // 1. Compositions.
  for (Integer i = 0; i <= 1; ++i) {
    const std::vector<double> x = Phase(fluid, i).Get("MolarFractionsValue").Numbers();
    Composition& table = IsVapour(fluid, i) ? record.VapourComposition : record.LiquidComposition;
    for (Integer k = 0; k < n; ++k) {
      double& entry = table.at(k);
      entry = FractionAt(x, k);
    }
  }

  // 2. Enthalpies.
  const sim::Object enthalpy_fluid = stream.Get("StreamFluid");
  if (IsVapour(enthalpy_fluid, 0)) {
    record.LiquidEnthalpy = Enthalpy(enthalpy_fluid, 1);
    record.VapourEnthalpy = Enthalpy(enthalpy_fluid, 0);
  } else {
    record.LiquidEnthalpy = Enthalpy(enthalpy_fluid, 0);
    record.VapourEnthalpy = Enthalpy(enthalpy_fluid, 1);
  }

  // 3. Entropies.
  const sim::Object entropy_fluid = stream.Get("StreamFluid");
  if (IsVapour(entropy_fluid, 0)) {
    record.LiquidEntropy = Entropy(entropy_fluid, 1);
    record.VapourEntropy = Entropy(entropy_fluid, 0);
  } else {
    record.LiquidEntropy = Entropy(entropy_fluid, 0);
    record.VapourEntropy = Entropy(entropy_fluid, 1);
  }
}

}  // namespace

void ReadStreamState(const sim::Object& stream, StreamRecord& record) {
  // 1. The stream's own component count.
  const Integer n = ToInteger(stream.Get("StreamComponentList").Count(), "StreamComponentList");
  // 2. and 3.
  record.Temperature = stream.Get("StreamTemperature").GetValue("C");
  record.Pressure = stream.Get("StreamPressure").GetValue("kPa");
  // 4. to 6. The flows come from the molar flow, read once for each part.
  const double vf = stream.Get("StreamVapourFraction").Number();
  record.LiquidFlow = stream.Get("StreamMolarFlow").GetValue("kgmole/s") * (1 - vf);
  record.VapourFlow = stream.Get("StreamMolarFlow").GetValue("kgmole/s") * vf;
  // 7. and 8.
  const sim::Object fluid = stream.Get("StreamFluid");
  const Integer phases = ToInteger(fluid.Get("FluidPhaseList").Count(), "FluidPhaseList");
  if (phases > 1)
    ReadTwoPhases(stream, fluid, n, record);
  else
    ReadSinglePhase(fluid, n, record);
}

}  // namespace fenwold
