#ifndef FENWOLD_TESTS_SUPPORT_PROBED_CASE_H_
#define FENWOLD_TESTS_SUPPORT_PROBED_CASE_H_

// A probe over one case of the built-in simulator, for tests and benchmarks:
// it hands out the case's objects behind nodes of its own that count every
// call, can trace them and can make one of them fail, and otherwise forward
// each call to the built-in simulator's object unchanged (a decorator over
// sim::Node, like the recording simulator).
//
// The calls are Get, Count, Item, Names, GetValue, IsKnown, As and Quit;
// handing out Root() and converting a returned value (Text, Number, Boolean,
// Numbers) are not calls. A probed object's identity (Node::Identity) is the
// built-in object's. A probe is used from one thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/failure.h"
#include "sim/object.h"

namespace fenwold::testing {

// One traced call: the object (the JSON Pointer where the value is defined in
// the case document; a value reached through a $ref by its target's place,
// the root ""), the operation (Get, Count, Item, Names, GetValue, IsKnown, As,
// Quit) and its argument (the member name; the position in decimal; the item
// name in double quotes; the unit text; the kind name; empty when there is
// none).
struct Call {
  std::string object;
  std::string op;
  std::string arg;
  // "object op arg", the argument left out when empty, e.g.
  // "/Flowsheet/Operations/0 Get ColumnFlowsheet", " Get Flowsheet".
  std::string ToString() const;
  bool operator==(const Call&) const = default;
};

class ProbedCase {
 public:
  // Probes the case whose root `root` is: a case of the built-in simulator,
  // as OpenCaseText, OpenCaseFile or BuiltinSimulator::Open return it. Calls
  // made on the case's objects handed out before are not seen.
  explicit ProbedCase(sim::Object root);

  // The case object, probed: the same object each time.
  const sim::Object& Root() const { return root_; }

  // Calls made on the probed objects since the probe began, failed ones
  // included.
  std::int64_t CallCount() const;

  // Makes the nth call from now (1 = the next one) fail with `reason`, once;
  // the call is counted and traced, and fails before the built-in simulator
  // sees it. 0 cancels a pending failure. Throws Failure when `nth` < 0.
  void FailCall(std::int64_t nth, std::string reason);

  // Makes the simulator stop answering at the nth call from now (1 = the
  // next one): that call and every later one fail with `reason` and `cause`,
  // as when the simulator's process has ended (or hangs, kNoAnswer). The calls are
  // still counted, so a test sees any call made after it.
  void StopAnswering(std::int64_t nth, std::string reason,
                     Failure::Cause cause = Failure::Cause::kSimulatorGone);

  // Starts tracing calls (clearing what was traced), or stops.
  void SetTrace(bool on);
  const std::vector<Call>& Trace() const;

  // True once a Quit on a probed object has returned.
  bool HasQuit() const;

  // The counts and the trace, shared by the objects the probe hands out.
  struct State;

 private:
  std::shared_ptr<State> state_;
  sim::Object root_;
};

// Opens a case document from text (sim::OpenCaseText), probed.
std::shared_ptr<ProbedCase> OpenProbedCase(std::string_view json, std::string_view source);

// The built-in simulator's own object behind a probed one; any other object
// (the empty reference included) as it is. Not a call.
sim::Object Unprobed(const sim::Object& probed);

// The built-in simulator, each case it opens probed from its first call on,
// and every case remembered.
class ProbedSimulator : public sim::Simulator {
 public:
  // Opens as sim::BuiltinSimulator does, lets `on_open` prepare the probed
  // case (inject failures from its first call on), and returns its root.
  sim::Object Open(const std::string& path) override;

  std::function<void(ProbedCase&)> on_open;

  // The case of the last successful Open, or null.
  std::shared_ptr<ProbedCase> LastCase() const { return last_; }
  // Every successful Open, in order.
  const std::vector<std::shared_ptr<ProbedCase>>& Opened() const { return opened_; }

 private:
  std::shared_ptr<ProbedCase> last_;
  std::vector<std::shared_ptr<ProbedCase>> opened_;
};

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_SUPPORT_PROBED_CASE_H_
