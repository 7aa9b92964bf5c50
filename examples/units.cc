/*
 * Each function converts a value from the generator's base unit into the named unit text by a
 * fixed factor, with offsets only for temperature. Any other text goes to Unknown, which throws
 * Failure; because Unknown is marked noreturn, each function can end there without a return.
 */
#include "examples/units.h"

#include "sim/failure.h"

namespace fenwold::casegen {
namespace {

[[noreturn]] void Unknown(const std::string& unit) {
  throw Failure("the generator cannot write unit \"" + unit + "\"");
}

}  // namespace

double FromKelvin(double t, const std::string& unit) {
  if (unit == "K") return t;
  // 300 K gives 26.85 C; in R it gives 540, and in F 80.33.
  if (unit == "C") return t - 273.15;
  if (unit == "F") return t * 1.8 - 459.67;
  if (unit == "R") return t * 1.8;
  Unknown(unit);
}

double FromKilopascal(double p, const std::string& unit) {
  if (unit == "kPa") return p;
  if (unit == "Pa") return p * 1000;
  // 250 kPa gives 2.5 bar.
  if (unit == "bar") return p / 100;
  if (unit == "MPa") return p / 1000;
  if (unit == "atm") return p / 101.325;
  if (unit == "psia") return p / 6.894757293168361;
  Unknown(unit);
}

double FromKgmolePerHour(double f, const std::string& unit) {
  if (unit == "kgmole/h") return f;
  if (unit == "kgmole/s") return f / 3600;
  if (unit == "mole/s") return f / 3.6;
  if (unit == "lbmole/h") return f / 0.45359237;
  Unknown(unit);
}

double FromKilojoulePerKgmole(double h, const std::string& unit) {
  // kJ/kgmole and J/mole are numerically equal, so both return h unchanged.
  if (unit == "kJ/kgmole" || unit == "J/mole") return h;
  if (unit == "Btu/lbmole") return h / 2.326;
  Unknown(unit);
}

double FromEntropyBase(double s, const std::string& unit) {
  // A one-degree step is the same in C and K, so both entropy texts share a value.
  if (unit == "kJ/kgmole-C" || unit == "kJ/kgmole-K") return s;
  if (unit == "Btu/lbmole-F") return s / 4.1868;
  Unknown(unit);
}

double FromKilowatt(double q, const std::string& unit) {
  if (unit == "kW" || unit == "kJ/s") return q;
  // 2 kW gives 7200 kJ/h.
  if (unit == "kJ/h") return q * 3600;
  if (unit == "W") return q * 1000;
  if (unit == "Btu/hr") return q * 3600 / 1.05505585262;
  Unknown(unit);
}

double FromKgmolePerCubicMetre(double d, const std::string& unit) {
  if (unit == "kgmole/m3") return d;
  if (unit == "mole/m3") return d * 1000;
  if (unit == "lbmole/ft3") return d / 16.018463373960138;
  Unknown(unit);
}

double FromDynePerCm(double s, const std::string& unit) {
  if (unit == "dyne/cm" || unit == "mN/m") return s;
  if (unit == "N/m") return s / 1000;
  Unknown(unit);
}

}  // namespace fenwold::casegen
