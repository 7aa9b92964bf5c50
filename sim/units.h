#ifndef FENWOLD_SIM_UNITS_H_
#define FENWOLD_SIM_UNITS_H_

// The unit texts of the built-in simulator's variables and their conversions.
// Each unit belongs to one quantity (temperature, pressure, molar flow, ...);
// a value converts only between units of the same quantity. Unit texts are
// compared exactly and case-sensitively. The factors are the exact standard
// ones (international pound and foot, IT British thermal unit).

#include <string_view>

namespace fenwold::sim {

struct Unit {
  std::string_view text;
  std::string_view quantity;
  // A value v in this unit is (v + offset) * factor in the quantity's base
  // unit (K for temperature, the converter's own unit for the others).
  double factor;
  double offset;
};

// The unit named `text`, or nullptr when there is none.
const Unit* FindUnit(std::string_view text);

// `value` in unit `from` expressed in unit `to`. Returns `value` unchanged when
// the units are the same. Throws Failure when `to` is not a unit or is of
// another quantity than `from`.
double ConvertValue(double value, const Unit& from, std::string_view to);

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_UNITS_H_
