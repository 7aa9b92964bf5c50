#ifndef FENWOLD_EXAMPLES_UNITS_H_
#define FENWOLD_EXAMPLES_UNITS_H_

// Conversion of the generator's base units (K, kPa, kgmole/h, kJ/kgmole,
// kJ/kgmole-K, kW, kgmole/m3, dyne/cm) into the unit texts a case document
// may carry. Throws fenwold::Failure for a unit text it does not know.

#include <string>

namespace fenwold::casegen {

double FromKelvin(double t, const std::string& unit);
double FromKilopascal(double p, const std::string& unit);
double FromKgmolePerHour(double f, const std::string& unit);
double FromKilojoulePerKgmole(double h, const std::string& unit);
double FromEntropyBase(double s, const std::string& unit);
double FromKilowatt(double q, const std::string& unit);
double FromKgmolePerCubicMetre(double d, const std::string& unit);
double FromDynePerCm(double s, const std::string& unit);

}  // namespace fenwold::casegen

#endif  // FENWOLD_EXAMPLES_UNITS_H_
