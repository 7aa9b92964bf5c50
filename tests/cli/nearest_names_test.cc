// The nearness of member names, by which the probe lists an object's members.

#include "cli/nearest_names.h"

#include <gtest/gtest.h>

namespace fenwold::cli {
namespace {

TEST(NameDistanceTest, CountsEditsIgnoringCaseAndTheOrderOfWords) {
  const struct {
    const char* a;
    const char* b;
    std::size_t distance;
  } cases[] = {
      {"Temperature", "Temperature", 0},
      {"name", "Name", 0},                        // letter case
      {"MolarLiquidFlow", "LiquidMolarFlow", 0},  // words in another order
      {"MolarLiquidFlow", "MolarVapourFlow", 6},  // one word replaced
      {"StageNumber", "StageNumberValue", 5},     // a word added
      {"Vapour", "Vapor", 1},                     // spelling
      {"FLOW_RATE", "RateFlow", 0},               // words at an underscore
      {"IsValid", "", 7},
      {"", "", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    EXPECT_EQ(NameDistance(c.b, c.a), c.distance) << c.b << " / " << c.a;
  }
}

TEST(NearestFirstTest, OrdersByTheNearestNameAskedForThenAlphabetically) {
  const std::vector<std::string> members = {"Temperature", "Pressure",        "MolarVapourFlow",
                                            "Liquid",      "LiquidMolarFlow", "liquid",
                                            "Pressure"};
  EXPECT_EQ(NearestFirst(members, {"MolarLiquidFlow"}),
            (std::vector<std::string>{"LiquidMolarFlow", "MolarVapourFlow", "Liquid", "liquid",
                                      "Pressure", "Temperature"}));
  // The nearest of several names asked for decides.
  EXPECT_EQ(NearestFirst(members, {"MolarLiquidFlow", "Pressur"}).front(), "LiquidMolarFlow");
  EXPECT_EQ(NearestFirst(members, {"MolarLiquidFlow", "Pressur"})[1], "Pressure");
  EXPECT_EQ(NearestFirst(members, {}),
            (std::vector<std::string>{"Liquid", "liquid", "LiquidMolarFlow", "MolarVapourFlow",
                                      "Pressure", "Temperature"}));
}

}  // namespace
}  // namespace fenwold::cli
