#ifndef FENWOLD_TESTS_READERS_CASE_DOC_H_
#define FENWOLD_TESTS_READERS_CASE_DOC_H_

// Builders of small case documents for the reader tests, and the few hooks
// the tests share. Each builder returns plain JSON that a test may change
// member by member before opening it, so the document of every case shows
// what it is about.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "record/column_record.h"
#include "sim/object.h"
#include "tests/support/probed_case.h"

namespace fenwold::readers_test {

using nlohmann::json;

// A known variable holding `value` in `unit`.
json Var(double value, const char* unit);
// A variable the simulator does not know.
json UnknownVar(const char* unit);
// The value at a JSON Pointer of the document.
json Ref(const std::string& pointer);
// A member whose every use fails with `reason`.
json Fail(const std::string& reason);
// A collection that only answers Count.
json CountOnly(long count);

// A phase: PhaseType, MolarFractionsValue, MolarEnthalpy (kJ/kgmole) and
// MolarEntropy (kJ/kgmole-C).
json Phase(double phase_type, std::vector<double> fractions, double enthalpy, double entropy);

// A material stream at 60 C and 200 kPa.
struct StreamLayout {
  int components = 2;             // Count of StreamComponentList
  double molar_flow = 2;          // kgmole/s
  double vapour_fraction = 0.25;  // StreamVapourFraction
  json phases = json::array();    // FluidPhaseList of StreamFluid
};
json Stream(const StreamLayout& layout);

// The topology of a column operation "Op" whose feeds and products name their
// own column as their first downstream or upstream operation.
struct Listing {
  int stage_number;                  // the stage's StageNumber
  std::vector<std::string> streams;  // names in its FeedStreams or DrawStreams
};
struct NamedStream {
  std::string name;
  bool energy = false;
};
struct PumpAroundLayout {
  std::string name;
  int draw_stage_index;
  int return_stage_index;
};
struct ColumnLayout {
  int build = 3870;  // ProgramBuild of ColumnApplication
  int stages = 3;    // Count of ColumnStageList
  std::vector<std::string> components = {"Methane", "Ethane"};
  std::vector<NamedStream> feeds = {{"Feed"}};
  std::vector<NamedStream> products = {{"Bottoms"}};
  std::vector<Listing> feed_stages;
  std::vector<Listing> liquid_draw_stages;
  std::vector<Listing> vapour_draw_stages;
  std::vector<PumpAroundLayout> pump_arounds;
};
json TopologyCase(const ColumnLayout& layout);

// A separation stage (StageIndex `index`) with two components and these plain
// values: ExternalHeatFlow -500 kJ/s, Temperature 80 + index C, Pressure
// 200 + index kPa, StageLiquidFlow 10 and StageVapourFlow 20 kgmole/s, no
// draws; StageLiquid x {0.25, 0.75}, H -30000, S 100, density 12, MW 50.5,
// surface tension 18 dyne/cm in phase 0 and unknown in phase 1; StageVapour
// x {0.6, 0.4}, H -10000, S 150, density 0.1, MW 30.5.
json Stage(int index);
// A stage draw of `molar_flow` kgmole/s with its first attached operation of
// `attached_type` ("" for none).
json Draw(const std::string& name, double molar_flow, double vapour_fraction,
          const std::string& attached_type = "");
// A column operation "Op" whose ColumnStageList holds these separation stages.
json ProfileCase(const std::vector<json>& stages);
// A record as ReadColumnTopology leaves it for the stage profile reader.
void PrepareStages(ColumnRecord& column, Integer stages, Integer components);

// Opens a case document whose root members are `members`, probed.
std::shared_ptr<testing::ProbedCase> Open(json members);
// The root's member "Op" taken as a column operation.
sim::Object ColumnOperation(const testing::ProbedCase& opened);

// The reason `body` failed with, or "no failure".
std::string FailureOf(const std::function<void()>& body);
// The recorded calls as "object op arg" lines.
std::vector<std::string> TraceLines(const testing::ProbedCase& opened);

// Fills `column` as an earlier conversion of the run might have left it:
// counts kEarlierCount, stage entries kEarlierStage, every name kEarlierName.
inline constexpr Integer kEarlierCount = 9;
inline constexpr Integer kEarlierStage = 77;
inline const std::string kEarlierName = "earlier";
void FillAsEarlierConversion(ColumnRecord& column);

}  // namespace fenwold::readers_test

#endif  // FENWOLD_TESTS_READERS_CASE_DOC_H_
