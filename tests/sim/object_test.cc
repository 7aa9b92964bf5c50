// What every backend's answers pass through: a number that is not finite, or
// the simulator's empty value, is never handed on, whichever backend answered
// it.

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

// The simulator's empty values are no numbers: a read that gives one fails,
// naming the value, as a failed call does.
TEST(SimObject, TheSimulatorsEmptyValueIsAFailedRead) {
  const auto c = OpenDoc(R"({
    "$format": "fenwold-case/1",
    "Unknown": {"$value": null, "$unit": "C"},
    "Empty": -32767,
    "Hidden": {"$value": -32768, "$unit": "kJ/s"},
    "Fractions": [0.5, -32767],
    "Near": -32766.5
  })");
  const Object root = c->Root();
  const struct {
    const char* label;
    std::function<void()> call;
    const char* reason;
  } cases[] = {
      {"a variable not known", [&] { root.Get("Unknown").GetValue("C"); },
       "the simulator has no value for the variable at \"/Unknown\" (its empty value, -32767)"},
      {"in another unit", [&] { root.Get("Unknown").GetValue("K"); }, "(its empty value, -32767)"},
      {"a number", [&] { root.Get("Empty").Number(); },
       "the simulator has no value for the number at \"/Empty\" (its empty value, -32767)"},
      {"a hidden value", [&] { root.Get("Hidden").GetValue("kJ/s"); }, "(a hidden value, -32768)"},
      {"in an array", [&] { root.Get("Fractions").Numbers(); }, "(its empty value, -32767)"},
  };
  for (const auto& k : cases) EXPECT_THAT(FailureOf(k.call), HasSubstr(k.reason)) << k.label;
  EXPECT_EQ(root.Get("Near").Number(), -32766.5);
  // Converted, the hidden value is a value like any other.
  EXPECT_EQ(root.Get("Hidden").GetValue("kJ/h"), -32768 * 3600.0);
}

}  // namespace
}  // namespace fenwold::sim
