#ifndef FENWOLD_EXAMPLES_THERMO_H_
#define FENWOLD_EXAMPLES_THERMO_H_

// A simple ideal-solution thermodynamic model for the example generator:
// Wilson K-values, bubble and dew points, flashes, and the properties that a
// case document records for a phase (molar enthalpy on a heat-of-formation
// basis, absolute molar entropy, molar density from Rackett and a virial
// equation, molecular weight, surface tension). Units: K, kPa, kJ/kgmole,
// kJ/kgmole-K, kgmole/m3, dyne/cm. Compositions are mole fractions over the
// model's components, in the model's order.

#include <vector>

#include "examples/components.h"

namespace fenwold::casegen {

using Composition = std::vector<double>;

// One phase at a temperature and pressure.
struct PhaseProps {
  double enthalpy;
  double entropy;
  double density;
  double molecular_weight;
  double surface_tension;  // 0 for a vapour
};

// The result of a flash: vapour fraction, temperature and the two phases'
// compositions (the absent phase's composition is the incipient one).
struct FlashResult {
  double t;
  double vapour_fraction;
  Composition x;
  Composition y;
};

class Thermo {
 public:
  explicit Thermo(std::vector<Component> components);

  int size() const { return static_cast<int>(components_.size()); }
  const std::vector<Component>& components() const { return components_; }

  double LnK(int i, double t, double p) const;
  double BubbleT(const Composition& x, double p) const;
  double DewT(const Composition& y, double p) const;
  // The vapour in equilibrium with liquid x at t, p (normalised).
  Composition IncipientVapour(const Composition& x, double t, double p) const;
  // The temperature at which z splits into the given vapour fraction at p.
  FlashResult FlashVf(const Composition& z, double p, double vf) const;
  FlashResult FlashPT(const Composition& z, double t, double p) const;
  // The temperature at which z at p has molar enthalpy h.
  double TemperatureForEnthalpy(const Composition& z, double p, double h) const;
  double Enthalpy(const FlashResult& f) const;

  PhaseProps Liquid(const Composition& x, double t, double p) const;
  PhaseProps Vapour(const Composition& y, double t, double p) const;
  double MolecularWeight(const Composition& x) const;

 private:
  double HeatOfVaporisation(int i, double t) const;

  std::vector<Component> components_;
};

}  // namespace fenwold::casegen

#endif  // FENWOLD_EXAMPLES_THERMO_H_
