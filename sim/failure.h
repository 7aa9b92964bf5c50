#ifndef FENWOLD_SIM_FAILURE_H_
#define FENWOLD_SIM_FAILURE_H_

#include <stdexcept>
#include <string>

namespace fenwold {

// The one failure type of the core. It is raised by every simulator call that
// fails (the simulator's reason is the message), by a value that does not
// convert to an Integer, by an index outside a table of the column record, and
// by a column data file that cannot be written (the path and the system's
// reason).
//
// Within a conversion, the conversion command's guard (convert/mainconv.cc)
// is the one place that catches it to tell the user and to decide whether
// the conversion goes on. Elsewhere it is caught only where one of these is
// so:
//  - a layer adds what it knows to the reason (the file, the member, the
//    value asked) and throws it on, or turns it into an outcome of its own (a
//    bad member file, a column data file that cannot be read, a table of the
//    record that ran out while writing);
//  - the recording keeps the failing answer, and the COM backend ends a
//    server it started, before throwing it on;
//  - the probe asks a value as each shape in turn: failing is the answer;
//  - closing or quitting a simulator that may be gone: the COM backend's
//    close of the last case (when the simulator is gone) and the window
//    programs' exit (whatever the reason) go on without it;
//  - a program's outermost level (the batch tools, an export from the
//    profile view, the Windows program's start) tells the reason and sets
//    the exit status, outside any conversion.
// Nothing catches every exception to hide this one.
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
