/*
 * MaterialStreamsOf takes a list of streams and answers as a collection of only those whose
 * IsEnergyStream is false. It supports Count, Names and Item, by position or by name. Asking by
 * name for an energy stream fails with its own message. When any stream's kind cannot be read, the
 * whole question fails with that reason, and an empty object gives an empty collection.
 */
#include "sim/material_streams.h"

#include <gtest/gtest.h>

#include "sim/builtin_simulator.h"
#include "tests/sim/case_test_util.h"

namespace fenwold::sim {
namespace {

using testing::FailureOf;

// A stage's draws as the simulator lists them: a condenser's duty (an energy
// stream) between two liquid draws.
constexpr std::string_view kDraws = R"({"$format": "fenwold-case/1",
  "DrawStreams": [
    {"name": "LPG", "IsEnergyStream": false},
    {"name": "Condenser Q", "IsEnergyStream": true},
    {"name": "Side draw", "IsEnergyStream": false}],
  "Broken": [{"name": "X", "IsEnergyStream": {"$fail": "gone"}}]})";

TEST(MaterialStreams, AnswersAsACollectionOfTheMaterialStreamsAlone) {
  const auto the_case = OpenCaseText(kDraws, "draws");
  const Object draws = MaterialStreamsOf(the_case->Root().Get("DrawStreams"));
  // Of the three draws, "Condenser Q" is an energy stream, so the count is 2 and position 1 is
  // "Side draw", not the condenser.
  EXPECT_EQ(draws.Count(), 2);
  EXPECT_EQ(draws.Names(), (std::vector<std::string>{"LPG", "Side draw"}));
  EXPECT_EQ(draws.Item(Integer{0}).Get("name").Text(), "LPG");
  EXPECT_EQ(draws.Item(Integer{1}).Get("name").Text(), "Side draw");
  EXPECT_EQ(draws.Item("Side draw").Get("name").Text(), "Side draw");
  // Positions count only the material streams, so 2 is past the end of 2 even though the list
  // holds three entries.
  EXPECT_EQ(FailureOf([&] { draws.Item(Integer{2}); }), "no material stream at position 2 of 2");
  EXPECT_EQ(FailureOf([&] { draws.Item("Condenser Q"); }),
            "the stream \"Condenser Q\" is an energy stream");
  EXPECT_TRUE(MaterialStreamsOf(Object()).IsEmpty());
}

TEST(MaterialStreams, AStreamThatCannotTellItsKindFailsTheQuestion) {
  const auto the_case = OpenCaseText(kDraws, "draws");
  const Object broken = MaterialStreamsOf(the_case->Root().Get("Broken"));
  // The broken entry's IsEnergyStream is a "$fail" value, so reading it fails with "gone", and
  // that reason reaches Count and Names alike.
  EXPECT_NE(FailureOf([&] { broken.Count(); }).find("gone"), std::string::npos);
  EXPECT_NE(FailureOf([&] { broken.Names(); }).find("gone"), std::string::npos);
}

}  // namespace
}  // namespace fenwold::sim
