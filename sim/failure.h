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
//
// A failure says whether the simulator itself is gone (its process ended or
// its connection broke), or left a call unanswered for longer than the tool
// waits, or the user stopped a call while it waited: then no later call is
// asked of it, and the conversion stops at once rather than going on call by
// failing call.
class Failure : public std::runtime_error {
 public:
  enum class Cause {
    kCall,           // this call failed; others may still be answered
    kSimulatorGone,  // the simulator no longer answers at all
    kNoAnswer,       // a call went unanswered (or was refused as busy) too long
    kStopped,        // the user stopped a call that waited for the simulator
  };

  explicit Failure(const std::string& reason, Cause cause = Cause::kCall)
      : std::runtime_error(reason), cause_(cause) {}

  Cause cause() const { return cause_; }

 private:
  Cause cause_;
};

}  // namespace fenwold

#endif  // FENWOLD_SIM_FAILURE_H_
