/*
 * Implements the Thermo model. LnK gives each component's K-value from its critical point and
 * acentric factor. BubbleT and DewT find the temperature by Newton steps in u = 1/T on log-sums of
 * K-weighted fractions. FlashVf bisects temperature between those two points, while FlashPT tests
 * the one-phase cases and otherwise bisects the vapour fraction at fixed t. TemperatureForEnthalpy
 * bisects temperature over repeated FlashPT and Enthalpy calls, and Enthalpy weights the Liquid
 * and Vapour phase enthalpies. The component list, fixed at construction, is the only state.
 */
#include "examples/thermo.h"

#include <algorithm>
#include <cmath>

namespace fenwold::casegen {
namespace {

constexpr double kR = 8.314462;  // kJ/kgmole-K, also kPa m3/kgmole-K
// Reference temperature and pressure (K, kPa): cp terms are measured from kT0 and pressure terms
// against kP0.
constexpr double kT0 = 298.15;
constexpr double kP0 = 101.325;

// log(sum(exp(v))) without overflow.
double LogSumExp(const std::vector<double>& v) {
  double top = -INFINITY;
  for (double e : v) top = std::max(top, e);
  // An empty vector, or one with only -INFINITY terms (every fraction zero), returns -INFINITY
  // here, since e - top would otherwise be NaN.
  if (top == -INFINITY) return top;
  double sum = 0;
  for (double e : v) sum += std::exp(e - top);
  return top + std::log(sum);
}

// ln K varies with u = 1/t as -Wilson(c) * tc * u, which gives BubbleT and DewT their slopes.
double Wilson(const Component& c) { return 5.373 * (1 + c.omega); }

}  // namespace

Thermo::Thermo(std::vector<Component> components) : components_(std::move(components)) {}

double Thermo::LnK(int i, double t, double p) const {
  const Component& c = components_[i];
  // When t = tc and p = pc this is 0, so K = 1.
  return std::log(c.pc / p) + Wilson(c) * (1 - c.tc / t);
}

// ln(sum x K) is convex and decreasing in u = 1/T, so Newton's method started
// on the hot side of the root climbs to it monotonically.
double Thermo::BubbleT(const Composition& x, double p) const {
  const int n = size();
  std::vector<double> term(n);
  double u = 1.0 / 3000.0;
  for (int iter = 0; iter < 200; ++iter) {
    for (int i = 0; i < n; ++i) {
      // Zero fractions get -INFINITY, so they drop out of LogSumExp instead of taking log(0).
      term[i] = x[i] > 0 ? std::log(x[i]) + LnK(i, 1 / u, p) : -INFINITY;
    }
    // g = ln(sum x K); the bubble point is the root g = 0.
    const double g = LogSumExp(term);
    double slope = 0;
    for (int i = 0; i < n; ++i) {
      // dg/du is the sum of each weight x_i K_i / sum x K times -Wilson * tc, and exp(term[i] - g)
      // is that weight.
      if (x[i] > 0) slope -= std::exp(term[i] - g) * Wilson(components_[i]) * components_[i].tc;
    }
    const double next = u - g / slope;
    // Stops on a relative step below 1e-15; after 200 iterations the last iterate is returned as
    // it stands.
    if (std::abs(next - u) < 1e-15 * u) return 1 / next;
    u = next;
  }
  return 1 / u;
}

// ln(sum y / K) is convex and increasing in u; Newton from the cold side.
double Thermo::DewT(const Composition& y, double p) const {
  const int n = size();
  std::vector<double> term(n);
  double u = 1.0 / 20.0;
  for (int iter = 0; iter < 200; ++iter) {
    for (int i = 0; i < n; ++i) {
      // term holds ln(y / K), so g = ln(sum y / K) and its root is the dew point.
      term[i] = y[i] > 0 ? std::log(y[i]) - LnK(i, 1 / u, p) : -INFINITY;
    }
    const double g = LogSumExp(term);
    double slope = 0;
    for (int i = 0; i < n; ++i) {
      if (y[i] > 0) slope += std::exp(term[i] - g) * Wilson(components_[i]) * components_[i].tc;
    }
    const double next = u - g / slope;
    if (std::abs(next - u) < 1e-15 * u) return 1 / next;
    u = next;
  }
  return 1 / u;
}

Composition Thermo::IncipientVapour(const Composition& x, double t, double p) const {
  Composition y(x.size());
  double sum = 0;
  // For x = (0.5, 0.5) and K = (2, 0.5), the raw values (1, 0.25) normalise to y = (0.8, 0.2).
  for (int i = 0; i < size(); ++i) sum += y[i] = x[i] * std::exp(LnK(i, t, p));
  for (double& e : y) e /= sum;
  return y;
}

FlashResult Thermo::FlashVf(const Composition& z, double p, double vf) const {
  // A vf of zero or below returns the bubble point with vapour fraction 0.
  if (vf <= 0) {
    const double t = BubbleT(z, p);
    return {t, 0, z, IncipientVapour(z, t, p)};
  }
  double lo = BubbleT(z, p);
  double hi = DewT(z, p);
  std::vector<double> k(z.size());
  for (int iter = 0; iter < 100; ++iter) {
    const double t = 0.5 * (lo + hi);
    double h = 0;
    for (int i = 0; i < size(); ++i) {
      const double ki = std::exp(LnK(i, t, p));
      // h rises with t at fixed vf, so h < 0 means t is too cold and lo moves up.
      h += z[i] * (ki - 1) / (1 + vf * (ki - 1));
    }
    (h < 0 ? lo : hi) = t;
  }
  const double t = 0.5 * (lo + hi);
  FlashResult r{t, vf, Composition(z.size()), Composition(z.size())};
  double sx = 0, sy = 0;
  for (int i = 0; i < size(); ++i) {
    const double ki = std::exp(LnK(i, t, p));
    sx += r.x[i] = z[i] / (1 + vf * (ki - 1));
    sy += r.y[i] = ki * r.x[i];
  }
  // Renormalised because the bisected t only nearly zeroes h.
  for (int i = 0; i < size(); ++i) r.x[i] /= sx, r.y[i] /= sy;
  return r;
}

FlashResult Thermo::FlashPT(const Composition& z, double t, double p) const {
  std::vector<double> k(z.size());
  double szk = 0, szok = 0;
  for (int i = 0; i < size(); ++i) {
    k[i] = std::exp(LnK(i, t, p));
    szk += z[i] * k[i];
    szok += z[i] / k[i];
  }
  if (szk <= 1) return {t, 0, z, IncipientVapour(z, t, p)};
  // With z = (0.5, 0.5) and K = (4, 2), sum z/K = 0.375, so this is all vapour and x = (1/3, 2/3).
  if (szok <= 1) {
    Composition x(z.size());
    double sum = 0;
    for (int i = 0; i < size(); ++i) sum += x[i] = z[i] / k[i];
    for (double& e : x) e /= sum;
    return {t, 1, x, z};
  }
  // For z summing to 1, h falls from sum zK - 1 > 0 at beta 0 to 1 - sum z/K < 0 at beta 1.
  double lo = 0, hi = 1;
  for (int iter = 0; iter < 100; ++iter) {
    const double beta = 0.5 * (lo + hi);
    double h = 0;
    for (int i = 0; i < size(); ++i) h += z[i] * (k[i] - 1) / (1 + beta * (k[i] - 1));
    (h > 0 ? lo : hi) = beta;
  }
  const double beta = 0.5 * (lo + hi);
  FlashResult r{t, beta, Composition(z.size()), Composition(z.size())};
  double sx = 0, sy = 0;
  for (int i = 0; i < size(); ++i) {
    sx += r.x[i] = z[i] / (1 + beta * (k[i] - 1));
    sy += r.y[i] = k[i] * r.x[i];
  }
  for (int i = 0; i < size(); ++i) r.x[i] /= sx, r.y[i] /= sy;
  return r;
}

double Thermo::Enthalpy(const FlashResult& f) const {
  const double p = kP0;  // enthalpy does not depend on pressure in this model
  double h = 0;
  // A phase counts only when present, so a one-phase result never weighs the incipient
  // composition.
  if (f.vapour_fraction > 0) h += f.vapour_fraction * Vapour(f.y, f.t, p).enthalpy;
  if (f.vapour_fraction < 1) h += (1 - f.vapour_fraction) * Liquid(f.x, f.t, p).enthalpy;
  return h;
}

double Thermo::TemperatureForEnthalpy(const Composition& z, double p, double h) const {
  // The search runs over 100 to 1500 K; a target outside that range's enthalpies ends near the
  // nearer end.
  double lo = 100, hi = 1500;
  for (int iter = 0; iter < 80; ++iter) {
    const double t = 0.5 * (lo + hi);
    (Enthalpy(FlashPT(z, t, p)) < h ? lo : hi) = t;
  }
  return 0.5 * (lo + hi);
}

double Thermo::HeatOfVaporisation(int i, double t) const {
  const Component& c = components_[i];
  // At t = tb the ratio is 1 and dhvap_tb is returned exactly.
  if (t >= c.tc) return 0;
  return c.dhvap_tb * std::pow((c.tc - t) / (c.tc - c.tb), 0.38);  // Watson
}

double Thermo::MolecularWeight(const Composition& x) const {
  double mw = 0;
  for (int i = 0; i < size(); ++i) mw += x[i] * components_[i].mw;
  return mw;
}

PhaseProps Thermo::Liquid(const Composition& x, double t, double p) const {
  (void)p;
  PhaseProps r{0, 0, 0, MolecularWeight(x), 0};
  double volume = 0;
  for (int i = 0; i < size(); ++i) {
    if (x[i] <= 0) continue;
    const Component& c = components_[i];
    const double dhv = HeatOfVaporisation(i, t);
    // This is LnK without the pressure, so it gives the log of the vapour pressure in kPa.
    const double ln_psat = std::log(c.pc) + Wilson(c) * (1 - c.tc / t);
    r.enthalpy += x[i] * (c.hf + c.cp * (t - kT0) - dhv);
    r.entropy += x[i] * (c.s0 + c.cp * std::log(t / kT0) - kR * (ln_psat - std::log(kP0)) -
                         dhv / t - kR * std::log(x[i]));
    // Capped so that 1 - tr stays positive above tc.
    const double tr = std::min(t / c.tc, 0.99);
    const double zra = 0.29056 - 0.08775 * c.omega;
    volume += x[i] * kR * c.tc / c.pc * std::pow(zra, 1 + std::pow(1 - tr, 2.0 / 7.0));
    // Only components with tc above 293.15 K and t below tc add to the surface tension.
    if (c.tc > 293.15 && t < c.tc) {
      r.surface_tension += x[i] * c.sigma20 * std::pow((c.tc - t) / (c.tc - 293.15), 1.22);
    }
  }
  r.density = 1 / volume;
  return r;
}

PhaseProps Thermo::Vapour(const Composition& y, double t, double p) const {
  PhaseProps r{0, 0, 0, MolecularWeight(y), 0};
  double tpc = 0, ppc = 0, omega = 0;
  for (int i = 0; i < size(); ++i) {
    if (y[i] <= 0) continue;
    const Component& c = components_[i];
    r.enthalpy += y[i] * (c.hf + c.cp * (t - kT0));
    r.entropy += y[i] * (c.s0 + c.cp * std::log(t / kT0) - kR * std::log(y[i]));
    tpc += y[i] * c.tc;
    ppc += y[i] * c.pc;
    omega += y[i] * c.omega;
  }
  r.entropy -= kR * std::log(p / kP0);
  // Pitzer's virial correlation on Kay's pseudo-critical point.
  const double tr = t / tpc, pr = p / ppc;
  const double b0 = 0.083 - 0.422 / std::pow(tr, 1.6);
  const double b1 = 0.139 - 0.172 / std::pow(tr, 4.2);
  // The floor of 0.3 keeps z positive when the virial term is strongly negative.
  const double z = std::max(0.3, 1 + (b0 + omega * b1) * pr / tr);
  // Gives kgmole/m3, because kR is also in kPa m3/kgmole-K.
  r.density = p / (z * kR * t);
  return r;
}

}  // namespace fenwold::casegen
