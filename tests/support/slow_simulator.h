#ifndef FENWOLD_TESTS_SUPPORT_SLOW_SIMULATOR_H_
#define FENWOLD_TESTS_SUPPORT_SLOW_SIMULATOR_H_

// The built-in simulator with its calls a millisecond slower, as calls
// through COM are: a bundled example takes seconds to read, long enough for
// a window program's progress window to show.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "sim/builtin_simulator.h"
#include "tests/support/forwarding_node.h"

namespace fenwold::testing {

class SlowNode final : public ForwardingNode {
 public:
  using ForwardingNode::ForwardingNode;
  static sim::Object Slow(sim::Object o) {
    return o.IsEmpty() ? o : sim::Object(std::make_shared<SlowNode>(std::move(o)));
  }
  std::int64_t Count() const override {
    Pause();
    return ForwardingNode::Count();
  }
  double GetValue(std::string_view unit) const override {
    Pause();
    return ForwardingNode::GetValue(unit);
  }

 protected:
  sim::Object Wrap(sim::Object value) const override {
    Pause();
    return Slow(std::move(value));
  }

 private:
  static void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
};

class SlowSimulator : public sim::Simulator {
 public:
  sim::Object Open(const std::string& path) override { return SlowNode::Slow(builtin_.Open(path)); }

 private:
  sim::BuiltinSimulator builtin_;
};

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_SUPPORT_SLOW_SIMULATOR_H_
