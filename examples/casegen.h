#ifndef FENWOLD_EXAMPLES_CASEGEN_H_
#define FENWOLD_EXAMPLES_CASEGEN_H_

// The example case generator: builds case documents (format "fenwold-case/1")
// of physically plausible converged columns, for the bundled examples, for
// tests and for benchmarks of any size.
//
// A column is modelled simply but consistently: Wilson K-values, overhead
// and bottoms split by Fenske's distribution, stage liquids mixed from the two
// along an S-shaped profile centred on the feeds, bubble-point stage
// temperatures, constant molar overflow, products drawn at the stage states,
// and feeds whose compositions are split from the products so that the column
// balances per component exactly (up to the printed digits). Deterministic:
// the same design gives the same document, byte for byte. An impossible design (a
// stage outside the column, a flow that would turn negative, an unknown
// component) throws fenwold::Failure.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fenwold::casegen {

// A material feed of a column.
struct FeedDesign {
  std::string name;
  int stage = 1;               // 0-based position in the column's stage list
  double flow = 100;           // kgmole/h
  double vapour_fraction = 0;  // 0 = bubble-point liquid
};

// A side product, drawn from a stage's liquid (or vapour).
struct DrawDesign {
  std::string name;
  int stage = 1;
  double flow = 10;  // kgmole/h
  bool vapour = false;
};

// A pump-around: liquid drawn from draw_stage, cooled, returned higher up.
struct PumpAroundDesign {
  std::string name;
  int draw_stage = 3;
  int return_stage = 1;  // above the draw stage
  double flow = 50;      // kgmole/h
  double cooling = 30;   // K below the draw temperature
};

// Units of the variables written for one column and its streams.
struct UnitChoice {
  std::string stage_temperature = "C";
  std::string stage_pressure = "kPa";
  std::string stage_flow = "kgmole/h";
  std::string stream_temperature = "C";
  std::string stream_pressure = "kPa";
  std::string stream_flow = "kgmole/h";
  std::string enthalpy = "kJ/kgmole";
  std::string entropy = "kJ/kgmole-C";
  std::string density = "kgmole/m3";
  std::string surface_tension = "dyne/cm";
  std::string heat_flow = "kW";
};

// One column operation of a generated case. The explicit lists (feeds,
// side_draws, pump_arounds) win; when one is empty, it is laid out evenly
// from the matching count (material_feeds, side_draws_count,
// pump_arounds_count).
struct ColumnDesign {
  std::string name = "T-100";
  std::string visible_type = "Distillation";  // or "Refluxed Absorber", "Column Sub-Flowsheet"
  std::string type_name = "distillation";
  int stages = 20;                 // stage 0 is the condenser; with a reboiler, the last stage
  bool partial_condenser = false;  // a vapour overhead product besides the liquid one
  bool reboiler = true;            // the last stage is a reboiler, with an energy feed
  bool converged = true;           // the operation's IsValid
  int program_build = 0;           // 0: the case's application; else one of its own

  // Operating data.
  double top_pressure = 1000;            // kPa, the condenser
  double condenser_drop = 35;            // kPa between the condenser and the top tray
  double tray_drop = 0.7;                // kPa per tray
  double distillate = 100;               // kgmole/h, liquid overhead product
  double vapour_distillate = 0;          // kgmole/h, partial condenser only
  double reflux_ratio = 2.5;             // reflux / overhead products (with a reboiler)
  double separation = 0.5;               // Fenske's minimum stages per stage of the column
  std::vector<double> base_composition;  // the profile's centre; empty: uniform

  // Topology.
  int material_feeds = 1;
  int side_draws_count = 1;
  int pump_arounds_count = 1;
  std::vector<FeedDesign> feeds;
  std::vector<DrawDesign> side_draws;
  std::vector<PumpAroundDesign> pump_arounds;

  // Names of the overhead, bottoms and duty streams; empty: derived from `name`.
  std::string distillate_name, vapour_name, bottoms_name;
  std::string condenser_duty_name, reboiler_duty_name;

  UnitChoice units;
};

struct CaseDesign {
  std::string title = "Generated case";
  std::string name;  // the case's name; empty: the title
  int program_build = 3871;
  bool valid = true;
  // The case's components (library names), or, when empty, `components` of
  // the generator's series (light hydrocarbons, then hypothetical cuts).
  std::vector<std::string> component_names;
  int components = 6;
  std::vector<ColumnDesign> columns = {ColumnDesign{}};
  // Non-column operations: a valve on the first column's first feed, and a
  // mixer of two inlets followed by a heater (with its duty stream) on the
  // second column's first feed, whose phases are then listed liquid first.
  // Needs two columns.
  bool with_auxiliaries = false;
};

// The case document for `design` as a JSON value.
nlohmann::json MakeCase(const CaseDesign& design);

// The same document as text, members in a readable order, indented by
// `indent` (negative: compact). This is what the tool writes.
std::string MakeCaseText(const CaseDesign& design, int indent = 2);

// A column of any size for benchmarks and tests: `stages` stages with a total
// condenser and a reboiler, `components` components, `feeds` feeds (material
// feeds and the reboiler duty), `products` products (distillate, bottoms,
// side draws and the condenser duty) and `pump_arounds` pump-arounds.
CaseDesign SizedCase(int stages, int components, int feeds, int products, int pump_arounds);

// The bundled examples, by name ("debutanizer", "gas-plant").
std::vector<std::string> ExampleNames();
CaseDesign Example(const std::string& name);  // throws Failure for an unknown name

}  // namespace fenwold::casegen

#endif  // FENWOLD_EXAMPLES_CASEGEN_H_
