#ifndef FENWOLD_EXAMPLES_CASEGEN_H_
#define FENWOLD_EXAMPLES_CASEGEN_H_

// The example case generator: builds case documents (format "fenwold-case/1")
// of physically plausible converged columns, for the bundled examples, for
// tests and for benchmarks of any size.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fenwold::casegen {

// One column operation of a generated case.
struct ColumnSpec {
  std::string name = "T-100";
  std::string visible_type = "Distillation";  // or "Refluxed Absorber", "Column Sub-Flowsheet"
  int stages = 20;               // including the condenser stage and the reboiler stage
  int components = 6;            // 1 to any number
  int material_feeds = 1;
  int energy_feeds = 1;
  int side_draws = 1;            // material products besides distillate and bottoms
  int pump_arounds = 1;
  bool condenser = true;         // a totalcondenser draw on the first stage
  bool reboiler = true;          // a bpreboiler draw on the last stage
  bool converged = true;         // the operation's IsValid
  int program_build = 3871;
};

struct CaseSpec {
  std::string title = "Generated case";
  std::vector<ColumnSpec> columns = {ColumnSpec{}};
  int other_operations = 0;  // non-column operations (heaters, mixers) in the flowsheet
};

// The case document for `spec`. Deterministic: the same spec gives the same document.
nlohmann::json MakeCase(const CaseSpec& spec);

}  // namespace fenwold::casegen

#endif  // FENWOLD_EXAMPLES_CASEGEN_H_
