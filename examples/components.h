#ifndef FENWOLD_EXAMPLES_COMPONENTS_H_
#define FENWOLD_EXAMPLES_COMPONENTS_H_

// Pure-component constants for the example generator: a small library of
// light hydrocarbons (real data) and a series of hypothetical petroleum cuts
// (n-alkane correlations in a fractional carbon number) for columns of any size.
// Throws fenwold::Failure for a name that is not in the library.

#include <string>
#include <vector>

namespace fenwold::casegen {

struct Component {
  std::string name;
  double mw;        // kg/kgmole
  double tb;        // normal boiling point, K
  double tc;        // K
  double pc;        // kPa
  double omega;     // acentric factor
  double hf;        // ideal-gas heat of formation at 298.15 K, kJ/kgmole
  double s0;        // ideal-gas absolute entropy at 298.15 K and 1 atm, kJ/kgmole-K
  double cp;        // mean ideal-gas heat capacity, kJ/kgmole-K
  double dhvap_tb;  // heat of vaporisation at tb, kJ/kgmole
  double sigma20;   // surface tension at 20 C, dyne/cm (0 when supercritical there)
};

// The library component called `name` ("Propane", "n-Butane", ...).
Component LibraryComponent(const std::string& name);

// `count` components in order of rising boiling point: the library from
// propane on when it has enough, otherwise hypothetical cuts named
// "NBP[k]<boiling point in C>*" spanning C5 to C20 boiling points.
std::vector<Component> ComponentSeries(int count);

}  // namespace fenwold::casegen

#endif  // FENWOLD_EXAMPLES_COMPONENTS_H_
