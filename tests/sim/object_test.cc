// What every backend's answers pass through: a number that is not finite is
// never handed on, whichever backend answered it.

#include "sim/object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "tests/sim/case_test_util.h"
#include "tests/support/forwarding_node.h"

namespace fenwold::sim {
namespace {

using testing::FailureOf;
using ::testing::HasSubstr;
using testing::OpenDoc;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A pressure that a double holds in psia but not in kPa.
constexpr char kDoc[] = R"({
  "$format": "fenwold-case/1",
  "Huge": {"$value": 1.797e308, "$unit": "psia"},
  "HugeBelow": {"$value": -1.797e308, "$unit": "psia"},
  "Plain": 2.5,
  "Fractions": [0.5, 0.5]
})";

// A backend whose plain numbers are not finite.
class NotFiniteNode final : public fenwold::testing::ForwardingNode {
 public:
  using ForwardingNode::ForwardingNode;
  double Number() const override { return kNaN; }
  std::vector<double> Numbers() const override { return {0.5, -kInfinity}; }

 private:
  Object Wrap(Object value) const override { return value; }
};

TEST(SimObject, ANumberThatIsNotFiniteIsAFailedRead) {
  const auto c = OpenDoc(kDoc);
  const Object root = c->Root();
  const Object odd(std::make_shared<NotFiniteNode>(root.Get("Plain")));
  const Object odd_list(std::make_shared<NotFiniteNode>(root.Get("Fractions")));
  const struct {
    const char* label;
    std::function<void()> call;
    const char* reason;
  } cases[] = {
      {"infinite once in kPa", [&] { root.Get("Huge").GetValue("kPa"); }, "(+infinity in kPa)"},
      {"below", [&] { root.Get("HugeBelow").GetValue("kPa"); }, "(-infinity in kPa)"},
      {"Number", [&] { odd.Number(); }, "(NaN)"},
      {"Numbers", [&] { odd_list.Numbers(); }, "(-infinity)"},
  };
  for (const auto& k : cases)
    EXPECT_THAT(FailureOf(k.call),
                HasSubstr(std::string("the simulator answered a value that is not a finite "
                                      "number ") +
                          k.reason))
        << k.label;
  // The same values where they are finite pass unchanged.
  EXPECT_EQ(root.Get("Huge").GetValue("psia"), 1.797e308);
  EXPECT_EQ(root.Get("Plain").Number(), 2.5);
  EXPECT_EQ(root.Get("Fractions").Numbers(), (std::vector<double>{0.5, 0.5}));
}

}  // namespace
}  // namespace fenwold::sim
