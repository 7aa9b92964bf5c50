/*
 * Wraps each object of a built-in simulator case in a ProbedNode that shares one State with the
 * ProbedCase that made it, so calls on any probed object, however deep, move one counter and one
 * trace. Each overridden call runs Enter before forwarding; Enter counts the call, traces it and
 * may throw. Objects the inner node hands back pass through Wrap, so they come back probed with
 * the same State. ProbedSimulator opens each case through a fresh BuiltinSimulator and keeps every
 * probed case.
 */
#include "tests/support/probed_case.h"

#include <limits>
#include <utility>

#include "sim/builtin_simulator.h"
#include "sim/case_graph.h"
#include "sim/failure.h"
#include "tests/support/forwarding_node.h"

namespace fenwold::testing {

// Call{"", "Get", "Flowsheet"} gives " Get Flowsheet": the root's empty pointer leaves a leading
// blank.
std::string Call::ToString() const {
  std::string text = object + " " + op;
  if (!arg.empty()) text += " " + arg;
  return text;
}

// Held through shared_ptr by the ProbedCase and every ProbedNode it hands out, so it lives as long
// as any of them.
struct ProbedCase::State {
  std::int64_t calls = 0;
  std::int64_t fail_at = 0;  // the value of `calls` that fails; 0: none
  std::string fail_reason;
  std::int64_t gone_at = 0;  // from this value of `calls` on, every call fails; 0: never
  std::string gone_reason;
  Failure::Cause gone_cause = Failure::Cause::kSimulatorGone;
  bool tracing = false;
  bool quit = false;
  std::vector<Call> trace;
};

namespace {

// The argument text is built only when tracing is on, since Enter calls the function only then.
std::string NoArg() { return {}; }

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

class ProbedNode final : public ForwardingNode {
  using State = ProbedCase::State;

 public:
  ProbedNode(sim::Object inner, std::shared_ptr<State> state)
      : ForwardingNode(std::move(inner)), state_(std::move(state)) {}

  sim::Object Get(std::string_view name) const override {
    // The lambda captures `name` by reference; Enter calls it before this method returns, so the
    // view is still valid.
    Enter("Get", [&] { return std::string(name); });
    return ForwardingNode::Get(name);
  }
  std::int64_t Count() const override {
    Enter("Count", NoArg);
    return ForwardingNode::Count();
  }
  sim::Object Item(Integer position) const override {
    Enter("Item", [&] { return std::to_string(position); });
    return ForwardingNode::Item(position);
  }
  sim::Object Item(std::string_view name) const override {
    Enter("Item", [&] { return Quoted(name); });
    return ForwardingNode::Item(name);
  }
  std::vector<std::string> Names() const override {
    Enter("Names", NoArg);
    return ForwardingNode::Names();
  }
  double GetValue(std::string_view unit) const override {
    Enter("GetValue", [&] { return std::string(unit); });
    return ForwardingNode::GetValue(unit);
  }
  bool IsKnown() const override {
    Enter("IsKnown", NoArg);
    return ForwardingNode::IsKnown();
  }
  sim::Object As(sim::Kind kind) const override {
    Enter("As", [&] { return std::string(sim::KindName(kind)); });
    return ForwardingNode::As(kind);
  }
  // `quit` is set only after the inner Quit returns, so a Quit that throws, injected or not,
  // leaves HasQuit false.
  void Quit() const override {
    Enter("Quit", NoArg);
    ForwardingNode::Quit();
    state_->quit = true;
  }

  // What Unprobed hands back: the object this node forwards to.
  const sim::Object& built_in() const { return inner(); }

 private:
  sim::Object Wrap(sim::Object value) const override {
    // Empty results stay empty, so callers can still test IsEmpty on what a probed call returns.
    if (value.IsEmpty()) return value;
    return sim::Object(std::make_shared<ProbedNode>(std::move(value), state_));
  }

  // One call of `op`: counts and traces it, then fails it when it is the
  // injected failure.
  template <typename ArgFn>
  void Enter(std::string_view op, ArgFn&& arg) const {
    // The count goes up before either check, so a call that fails is still counted and traced.
    State& s = *state_;
    ++s.calls;
    if (s.tracing) {
      // Tracing needs the inner node to be a DocNode, for its Pointer; the constructor checks this
      // for the root.
      const auto& value = dynamic_cast<const sim::DocNode&>(*inner().node());
      s.trace.push_back(Call{value.Pointer(), std::string(op), arg()});
    }
    // The stop is checked first and keeps firing: with gone_at 5 and fail_at 6, calls 5, 6, 7 all
    // throw the stop's reason and the injected failure never fires.
    if (s.gone_at != 0 && s.calls >= s.gone_at) throw Failure(s.gone_reason, s.gone_cause);
    if (s.fail_at != 0 && s.calls == s.fail_at) {
      // Cleared before the throw, so the injected failure fires once.
      s.fail_at = 0;
      throw Failure(s.fail_reason);
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace

// Only a DocNode root is accepted, so traced calls can read its Pointer.
ProbedCase::ProbedCase(sim::Object root) : state_(std::make_shared<State>()) {
  if (dynamic_cast<const sim::DocNode*>(root.node()) == nullptr)
    throw Failure("only a case of the built-in simulator can be probed");
  root_ = sim::Object(std::make_shared<ProbedNode>(std::move(root), state_));
}

std::int64_t ProbedCase::CallCount() const { return state_->calls; }

void ProbedCase::FailCall(std::int64_t nth, std::string reason) {
  if (nth < 0) throw Failure("FailCall: the call to fail must be 1 or later (0 cancels)");
  const std::int64_t calls = state_->calls;
  // A call so far ahead that it can never come cancels too.
  state_->fail_at =
      nth == 0 || nth > std::numeric_limits<std::int64_t>::max() - calls ? 0 : calls + nth;
  state_->fail_reason = std::move(reason);
}

void ProbedCase::StopAnswering(std::int64_t nth, std::string reason, Failure::Cause cause) {
  if (nth < 1) throw Failure("StopAnswering: the call must be 1 or later");
  // With 4 calls made, StopAnswering(1, ...) sets gone_at 5, so the very next call fails.
  state_->gone_at = state_->calls + nth;
  state_->gone_reason = std::move(reason);
  state_->gone_cause = cause;
}

void ProbedCase::SetTrace(bool on) {
  // Clearing only when tracing starts lets a test read the trace after turning it off.
  if (on) state_->trace.clear();
  state_->tracing = on;
}

const std::vector<Call>& ProbedCase::Trace() const { return state_->trace; }

bool ProbedCase::HasQuit() const { return state_->quit; }

std::shared_ptr<ProbedCase> OpenProbedCase(std::string_view json, std::string_view source) {
  return std::make_shared<ProbedCase>(sim::OpenCaseText(json, source)->Root());
}

sim::Object Unprobed(const sim::Object& probed) {
  // Strips one layer; any object that is not a ProbedNode, empty included, comes back as it is.
  const auto* node = dynamic_cast<const ProbedNode*>(probed.node());
  return node == nullptr ? probed : node->built_in();
}

sim::Object ProbedSimulator::Open(const std::string& path) {
  // The case is opened before the probe exists, so nothing done inside Open is counted.
  sim::BuiltinSimulator builtin;
  auto opened = std::make_shared<ProbedCase>(builtin.Open(path));
  // Remembered before on_open runs, so a throwing on_open still leaves the case in Opened and
  // LastCase.
  opened_.push_back(opened);
  last_ = opened;
  if (on_open) on_open(*opened);
  return opened->Root();
}

}  // namespace fenwold::testing
