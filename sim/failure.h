#ifndef FENWOLD_SIM_FAILURE_H_
#define FENWOLD_SIM_FAILURE_H_

#include <stdexcept>
#include <string>

namespace fenwold {

// The one failure type of the core. It is raised by every simulator call that
// fails (the simulator's reason is the message), by a value that does not
// convert to an Integer, by an index outside a table of the column record, and
// by a column data file that cannot be written (the path and the system's
// reason). The conversion command's guard is the only place that catches it.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace fenwold

#endif  // FENWOLD_SIM_FAILURE_H_
