#include "sim/units.h"

#include <string>

#include "sim/failure.h"

namespace fenwold::sim {

namespace {

// Exact definitions: 1 lb = 0.45359237 kg, 1 ft = 0.3048 m, 1 in = 0.0254 m,
// 1 Btu(IT) = 1.05505585262 kJ, standard gravity 9.80665 m/s2, 1 atm =
// 101.325 kPa. Derived factors are written out to the nearest double:
// Btu/lb = 2.326 kJ/kg exactly, so Btu/lbmole-F = 2.326 * 9/5 = 4.1868
// kJ/kgmole-C exactly; psi = 0.45359237 * 9.80665 / 0.0254^2 Pa.
constexpr double kLbmole = 0.45359237;         // kgmole
constexpr double kBtu = 1.05505585262;         // kJ
constexpr double kPsi = 6.894757293168361;     // kPa
constexpr double kCubicFoot = 0.028316846592;  // m3, 0.3048^3 exactly

constexpr Unit kUnits[] = {
    // temperature, base K
    {"C", "temperature", 1.0, 273.15},
    {"K", "temperature", 1.0, 0.0},
    {"F", "temperature", 5.0 / 9.0, 459.67},
    {"R", "temperature", 5.0 / 9.0, 0.0},
    // pressure, base kPa
    {"kPa", "pressure", 1.0, 0.0},
    {"Pa", "pressure", 0.001, 0.0},
    {"bar", "pressure", 100.0, 0.0},
    {"atm", "pressure", 101.325, 0.0},
    {"psia", "pressure", kPsi, 0.0},
    {"MPa", "pressure", 1000.0, 0.0},
    // molar flow, base kgmole/s
    {"kgmole/s", "molar flow", 1.0, 0.0},
    {"kgmole/h", "molar flow", 1.0 / 3600.0, 0.0},
    {"lbmole/h", "molar flow", kLbmole / 3600.0, 0.0},
    {"mole/s", "molar flow", 0.001, 0.0},
    // molar enthalpy, base kJ/kgmole
    {"kJ/kgmole", "molar enthalpy", 1.0, 0.0},
    {"J/mole", "molar enthalpy", 1.0, 0.0},
    {"Btu/lbmole", "molar enthalpy", 2.326, 0.0},
    // molar entropy, base kJ/kgmole-C (a kelvin and a degree Celsius have the
    // same size; a degree Fahrenheit is 5/9 of them)
    {"kJ/kgmole-C", "molar entropy", 1.0, 0.0},
    {"kJ/kgmole-K", "molar entropy", 1.0, 0.0},
    {"Btu/lbmole-F", "molar entropy", 4.1868, 0.0},
    // heat flow, base kJ/s
    {"kJ/s", "heat flow", 1.0, 0.0},
    {"kW", "heat flow", 1.0, 0.0},
    {"kJ/h", "heat flow", 1.0 / 3600.0, 0.0},
    {"W", "heat flow", 0.001, 0.0},
    {"Btu/hr", "heat flow", kBtu / 3600.0, 0.0},
    // molar density, base kgmole/m3
    {"kgmole/m3", "molar density", 1.0, 0.0},
    {"mole/m3", "molar density", 0.001, 0.0},
    {"lbmole/ft3", "molar density", kLbmole / kCubicFoot, 0.0},
    // surface tension, base dyne/cm
    {"dyne/cm", "surface tension", 1.0, 0.0},
    {"N/m", "surface tension", 1000.0, 0.0},
    {"mN/m", "surface tension", 1.0, 0.0},
};

}  // namespace

const Unit* FindUnit(std::string_view text) {
  for (const Unit& unit : kUnits)
    if (unit.text == text) return &unit;
  return nullptr;
}

double ConvertValue(double value, const Unit& from, std::string_view to) {
  const Unit* target = FindUnit(to);
  if (target == nullptr) throw Failure("unknown unit \"" + std::string(to) + "\"");
  if (target->quantity != from.quantity)
    throw Failure("cannot convert " + std::string(from.quantity) + " in \"" +
                  std::string(from.text) + "\" to \"" + std::string(to) + "\", a unit of " +
                  std::string(target->quantity));
  if (target == &from) return value;
  if (from.factor == target->factor) return value + from.offset - target->offset;
  return (value + from.offset) * from.factor / target->factor - target->offset;
}

}  // namespace fenwold::sim
