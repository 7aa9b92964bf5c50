#ifndef FENWOLD_EXAMPLES_COLUMN_MODEL_H_
#define FENWOLD_EXAMPLES_COLUMN_MODEL_H_

// The converged state of one generated column, in the generator's base units
// (K, kPa, kgmole/h, kJ/kgmole, kJ/kgmole-K, kgmole/m3, dyne/cm, kW), before
// it is written as a document. Stage 0 is the condenser; with a reboiler the
// last stage is the reboiler. Flows of a stage are everything that leaves it:
// the liquid (vapour) going to the next stage plus the liquid (vapour) drawn
// off it, so a draw total taken off an end stage leaves the internal traffic.

#include <optional>
#include <string>
#include <vector>

#include "examples/casegen.h"
#include "examples/thermo.h"

namespace fenwold::casegen {

// The operation inside the column flowsheet that a stream is attached to.
enum class Attached { kCondenser, kTraySection, kReboiler };

struct StreamModel {
  std::string name;
  bool energy = false;
  double heat_flow = 0;  // energy streams, kW
  double t = 0, p = 0, flow = 0, vapour_fraction = 0;
  Composition z;
  bool has_liquid = false, has_vapour = false;
  Composition x, y;
  PhaseProps liquid{}, vapour{};
  double enthalpy = 0, entropy = 0;  // the whole stream
  Attached attached = Attached::kTraySection;
  bool internal_only = false;  // pump-around streams live in the column flowsheet only
};

// A material stream in the state `f` at pressure p.
StreamModel MakeStream(const Thermo& thermo, std::string name, const FlashResult& f, double p,
                       double flow);

struct StageModel {
  double t = 0, p = 0;
  Composition x, y;
  PhaseProps liquid{}, vapour{};
  double liquid_flow = 0, vapour_flow = 0;
  std::optional<double> heat;     // external heat flow, kW; none on trays
  std::vector<int> feeds, draws;  // streams entering, leaving (index in streams)
};

struct PumpAroundModel {
  std::string name;
  int draw_stage = 0, return_stage = 0;
  int draw_stream = 0, return_stream = 0;
};

struct ColumnModel {
  std::vector<StageModel> stages;
  std::vector<StreamModel> streams;
  std::vector<int> feed_list, product_list;  // the operation's feeds and products, in order
  std::vector<PumpAroundModel> pump_arounds;
};

// Lays out (when the lists are empty) and solves the column of `design`.
ColumnDesign LaidOut(const ColumnDesign& design);
ColumnModel SolveColumn(const Thermo& thermo, const ColumnDesign& design);

}  // namespace fenwold::casegen

#endif  // FENWOLD_EXAMPLES_COLUMN_MODEL_H_
