/*
 * Supplies pure-component constants for the generator. Library rows are converted to Component,
 * with their per-mole energies scaled to per-kgmole. ComponentSeries falls back to hypothetical
 * cuts from carbon-number correlations when the library, counted from propane on, is too short for
 * the requested count.
 */
#include "examples/components.h"

#include <cmath>
#include <cstdio>

#include "sim/failure.h"

namespace fenwold::casegen {
namespace {

// Name, MW, Tb, Tc, Pc (kPa), omega, Hf (kJ/mole), S0 (J/mole-K), Cp (J/mole-K),
// heat of vaporisation at Tb (kJ/mole), surface tension at 20 C.
struct Row {
  const char* name;
  double mw, tb, tc, pc, omega, hf, s0, cp, dhv, sigma20;
};
constexpr Row kLibrary[] = {
    {"Methane", 16.043, 111.7, 190.6, 4599, 0.012, -74.5, 186.3, 38.0, 8.2, 0.0},
    {"Ethane", 30.070, 184.6, 305.3, 4872, 0.100, -83.8, 229.1, 60.0, 14.7, 0.6},
    {"Propane", 44.097, 231.1, 369.8, 4248, 0.152, -104.7, 270.3, 84.0, 19.0, 7.0},
    {"i-Butane", 58.123, 261.4, 408.1, 3648, 0.181, -134.2, 295.4, 109.0, 21.3, 10.4},
    {"n-Butane", 58.123, 272.7, 425.1, 3796, 0.200, -125.8, 310.0, 111.0, 22.4, 12.5},
    {"i-Pentane", 72.150, 301.0, 460.4, 3381, 0.227, -153.7, 343.7, 134.0, 24.7, 15.0},
    {"n-Pentane", 72.150, 309.2, 469.7, 3370, 0.252, -146.8, 349.0, 136.0, 25.8, 16.0},
    {"n-Hexane", 86.177, 341.9, 507.6, 3025, 0.301, -166.9, 388.4, 162.0, 28.9, 18.4},
    {"n-Heptane", 100.204, 371.6, 540.2, 2740, 0.350, -187.8, 427.9, 188.0, 31.8, 20.1},
    {"n-Octane", 114.231, 398.8, 568.7, 2490, 0.399, -208.7, 467.1, 213.0, 34.4, 21.6},
    {"n-Nonane", 128.258, 424.0, 594.6, 2290, 0.445, -228.2, 506.5, 239.0, 36.9, 22.7},
    {"n-Decane", 142.285, 447.3, 617.7, 2110, 0.490, -249.5, 545.8, 265.0, 38.8, 23.8},
};
constexpr int kPropane = 2;
// There are 12 rows, so a series starting at propane can draw at most 10 components from the
// library.
constexpr int kLibrarySize = sizeof(kLibrary) / sizeof(kLibrary[0]);

Component FromRow(const Row& r) {
  // J/mole-K equals kJ/kgmole-K, so s0 and cp pass through unchanged, while the kJ/mole energies
  // are multiplied by 1000.
  return {r.name,      r.mw, r.tb, r.tc,         r.pc,     r.omega,
          r.hf * 1000, r.s0, r.cp, r.dhv * 1000, r.sigma20};
}

// A hypothetical cut of fractional carbon number n, from n-alkane correlations.
Component Hypothetical(int index, double n) {
  const double n23 = std::pow(n, 2.0 / 3.0);
  Component c;
  c.tb = 1071.28 - std::exp(6.97596 - 0.116307 * n23);
  c.tc = 959.98 - std::exp(6.81536 - 0.211145 * n23);
  const double root = 0.1305 + 0.0086 * n;  // 1 / sqrt(Pc in bar)
  // Pc in bar is 1 / root², and 1 bar is 100 kPa. At n = 5, root = 0.1735, giving Pc ≈ 3322 kPa.
  c.pc = 100.0 / (root * root);
  c.omega = 0.301 + 0.0433 * (n - 6);
  // This is the CnH2n+2 molar mass.
  c.mw = 14.027 * n + 2.016;
  c.hf = -(20.63 * n + 43.1) * 1000;
  c.s0 = 388.4 + 39.35 * (n - 6);
  c.cp = 27.0 * n + 4.0;
  c.dhvap_tb = (36.1 + 8.314 * std::log(c.tb)) * c.tb;  // Kistiakowsky
  c.sigma20 = 30.5 - 72.0 / n;
  char name[48];
  // The name carries the index, which keeps the cuts distinct, and the boiling point rounded to
  // whole degrees Celsius.
  std::snprintf(name, sizeof name, "NBP[%d]%.0f*", index, c.tb - 273.15);
  c.name = name;
  return c;
}

}  // namespace

Component LibraryComponent(const std::string& name) {
  for (const Row& r : kLibrary) {
    // The name must match exactly, including case.
    if (name == r.name) return FromRow(r);
  }
  throw Failure("no library component called \"" + name + "\"");
}

std::vector<Component> ComponentSeries(int count) {
  std::vector<Component> out;
  // Up to 10 components come from the library; any larger count switches the whole series to
  // hypothetical cuts, with n spread evenly from 5 to 20.
  if (count <= kLibrarySize - kPropane) {
    for (int k = 0; k < count; ++k) out.push_back(FromRow(kLibrary[kPropane + k]));
    return out;
  }
  for (int k = 0; k < count; ++k) {
    const double n = count == 1 ? 5.0 : 5.0 + 15.0 * k / (count - 1);
    out.push_back(Hypothetical(k, n));
  }
  return out;
}

}  // namespace fenwold::casegen
