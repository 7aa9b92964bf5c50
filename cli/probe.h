#ifndef FENWOLD_CLI_PROBE_H_
#define FENWOLD_CLI_PROBE_H_

// fenwold-convert CASE --probe (Windows): opens the case and, on the objects
// of the first convertible column (the case, its application and flowsheet,
// the column operation and flowsheet, a stage, its separation stage, a
// stream, its fluid), asks the simulator whether it knows the first member of
// each entry of the member table, by GetIDsOfNames alone: no value is asked
// for. Prints one line per entry: the name, the member path, the table's
// confidence, and the objects that know the member ("not found" when none).
// This is what a user attaches when a mapping is wrong.

#include <ostream>
#include <string>

#include "sim/com/com_simulator.h"

namespace fenwold::cli {

// Returns the exit status: 0 when the case opened, 1 when it could not.
int Probe(sim::com::ComSimulator& simulator, const std::string& case_path, std::ostream& out,
          std::ostream& err);

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_PROBE_H_
