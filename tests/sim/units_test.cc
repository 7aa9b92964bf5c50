/*
 * Tests the unit table through FindUnit, which looks up a unit text, and ConvertValue, which turns
 * a value in that unit into another named unit. The local Convert helper joins the two, and
 * kQuantities groups every unit text by quantity so that the loops can pair units within a row and
 * across rows. The tests check conversion factors, that a unit converted to itself gives its value
 * back unchanged, that units of different quantities refuse to convert, and that lookup matches
 * texts exactly.
 */
#include "sim/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sim/failure.h"

namespace fenwold::sim {
namespace {

// Every unit text of the table, grouped by quantity.
const char* const kQuantities[][6] = {
    {"C", "K", "F", "R"},
    {"kPa", "Pa", "bar", "atm", "psia", "MPa"},
    {"kgmole/s", "kgmole/h", "lbmole/h", "mole/s"},
    {"kJ/kgmole", "J/mole", "Btu/lbmole"},
    {"kJ/kgmole-C", "kJ/kgmole-K", "Btu/lbmole-F"},
    {"kJ/s", "kW", "kJ/h", "W", "Btu/hr"},
    {"kgmole/m3", "mole/m3", "lbmole/ft3"},
    {"dyne/cm", "N/m", "mN/m"},
};

// Throws Failure for an unknown `from`; the tests expect ConvertValue to throw Failure too when
// `to` is unknown or of another quantity.
double Convert(double value, const char* from, const char* to) {
  const Unit* unit = FindUnit(from);
  if (unit == nullptr) throw Failure(std::string("no unit ") + from);
  return ConvertValue(value, *unit, to);
}

TEST(Units, ConvertWithExactFactors) {
  const struct {
    double value;
    const char* from;
    const char* to;
    double expected;
  } cases[] = {
      {60, "C", "K", 333.15},
      {60, "C", "F", 140},
      {60, "C", "R", 599.67},
      {212, "F", "C", 100},
      {-40, "F", "C", -40},
      {0, "K", "C", -273.15},
      {491.67, "R", "C", 0},
      {101.325, "kPa", "atm", 1},
      {1, "atm", "psia", 101.325 / 6.894757293168361},
      {1, "psia", "kPa", 6.894757293168361},
      {1, "bar", "kPa", 100},
      {1, "MPa", "kPa", 1000},
      {2500, "Pa", "kPa", 2.5},
      {1, "kgmole/s", "kgmole/h", 3600},
      {1, "lbmole/h", "kgmole/s", 0.45359237 / 3600},
      {250, "mole/s", "kgmole/s", 0.25},
      {1, "Btu/lbmole", "kJ/kgmole", 2.326},
      {-1500, "J/mole", "kJ/kgmole", -1500},
      {1, "Btu/lbmole-F", "kJ/kgmole-C", 4.1868},
      {120.5, "kJ/kgmole-K", "kJ/kgmole-C", 120.5},
      {1, "kW", "kJ/s", 1},
      {7200, "kJ/h", "kJ/s", 2},
      {1500, "W", "kJ/s", 1.5},
      {3600, "Btu/hr", "kJ/s", 1.05505585262},
      {1, "lbmole/ft3", "kgmole/m3", 0.45359237 / 0.028316846592},
      {1000, "mole/m3", "kgmole/m3", 1},
      {0.02, "N/m", "dyne/cm", 20},
      {18.5, "mN/m", "dyne/cm", 18.5},
  };
  for (const auto& k : cases) {
    const double got = Convert(k.value, k.from, k.to);
    // The tolerance is relative above 1 and absolute below it: for an expected 333.15 it is
    // 3.3315e-10, for an expected 0 it is 1e-12.
    EXPECT_NEAR(got, k.expected, 1e-12 * std::max(1.0, std::fabs(k.expected)))
        << k.value << " " << k.from << " to " << k.to;
  }
}

TEST(Units, SameUnitGivesTheValueUnchanged) {
  for (const auto& quantity : kQuantities)
    for (const char* unit : quantity) {
      // Rows shorter than six are padded with null pointers by aggregate initialisation, so those
      // slots are skipped.
      if (unit == nullptr) continue;
      // EXPECT_EQ demands the exact bits: converting a unit to itself must not pass through a
      // factor and back.
      EXPECT_EQ(Convert(78.123456789, unit, unit), 78.123456789) << unit;
    }
}

TEST(Units, ConvertOnlyWithinTheirQuantityAndRoundTrip) {
  for (const auto& a : kQuantities) {
    for (const auto& b : kQuantities) {
      for (const char* from : a) {
        if (from == nullptr) continue;
        for (const char* to : b) {
          if (to == nullptr) continue;
          // Rows are told apart by their addresses, so every pair drawn from two different rows
          // must throw.
          if (&a != &b) {
            EXPECT_THROW(Convert(1, from, to), Failure) << from << " to " << to;
            continue;
          }
          const double there = Convert(37.5, from, to);
          // Each pair within a row must round-trip 37.5 to within 1e-12, in both directions, since
          // the loops visit (from, to) and (to, from).
          EXPECT_NEAR(Convert(there, to, from), 37.5, 1e-12) << from << " to " << to;
        }
      }
    }
  }
}

TEST(Units, UnknownTextsAreNoUnits) {
  // Lookup is exact, so a change of letter case, a different spelling or a leading space is not a
  // unit.
  for (const char* text : {"", "c", "KPA", "kgmol/s", "degC", "kJ/kgmole-c", "Btu/h", " C"}) {
    EXPECT_EQ(FindUnit(text), nullptr) << text;
    EXPECT_THROW(Convert(1, "C", text), Failure) << text;
  }
}

}  // namespace
}  // namespace fenwold::sim
