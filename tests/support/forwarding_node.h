#ifndef FENWOLD_TESTS_SUPPORT_FORWARDING_NODE_H_
#define FENWOLD_TESTS_SUPPORT_FORWARDING_NODE_H_

// A node that answers every operation by asking an inner object, and hands
// the objects it gets out through Wrap, so that a test backend changes only
// what it overrides. Its identity is the inner object's.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/object.h"

namespace fenwold::testing {

class ForwardingNode : public sim::Node {
 public:
  explicit ForwardingNode(sim::Object inner) : inner_(std::move(inner)) {}

  sim::Object Get(std::string_view name) const override { return Wrap(inner_.Get(name)); }
  bool Knows(std::string_view name) const override { return inner_.Knows(name); }
  std::int64_t Count() const override { return inner_.Count(); }
  sim::Object Item(Integer position) const override { return Wrap(inner_.Item(position)); }
  sim::Object Item(std::string_view name) const override { return Wrap(inner_.Item(name)); }
  std::vector<std::string> Names() const override { return inner_.Names(); }
  // The inner node's own answers: the checks of Object apply once, to what
  // this node hands out.
  double GetValue(std::string_view unit) const override { return inner_.node()->GetValue(unit); }
  bool IsKnown() const override { return inner_.IsKnown(); }
  std::string Text() const override { return inner_.Text(); }
  double Number() const override { return inner_.node()->Number(); }
  bool Boolean() const override { return inner_.Boolean(); }
  std::vector<double> Numbers() const override { return inner_.node()->Numbers(); }
  sim::Object As(sim::Kind kind) const override { return Wrap(inner_.As(kind)); }
  void Quit() const override { inner_.Quit(); }
  const void* Identity() const override { return inner_.node()->Identity(); }
  std::string Where() const override { return inner_.node()->Where(); }

 protected:
  // An object the inner object handed out, as this backend hands it out (the
  // empty reference stays empty).
  virtual sim::Object Wrap(sim::Object value) const = 0;
  const sim::Object& inner() const { return inner_; }

 private:
  sim::Object inner_;
};

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_SUPPORT_FORWARDING_NODE_H_
