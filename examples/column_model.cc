/*
 * Builds a plausible converged state for one distillation column without iterating the stage
 * equations. LaidOut fills in and checks the design. SolveColumn then derives, in order,
 * pressures, constant-molar-overflow flows, a Fenske split of the base composition into overhead
 * and bottoms, S-shaped stage compositions, the product and feed streams, the duties that close
 * the energy balance, and the pump-around streams. Every stream goes into ColumnModel::streams,
 * and stages, feed_list, product_list and pump_arounds refer to streams by index. Design errors
 * throw Failure through Fail, so a returned model has positive reflux, bottoms and duties.
 */
#include "examples/column_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "sim/failure.h"

namespace fenwold::casegen {
namespace {

// Every design error goes through here, so each message starts with the column's name.
[[noreturn]] void Fail(const ColumnDesign& design, const std::string& what) {
  throw Failure("column " + design.name + ": " + what);
}

// Places item k of count strictly inside first..last at equal spacing, rounded to a stage. For two
// feeds on trays 1 to 22, k = 0 gives 1 + round(21/3) = 8 and k = 1 gives 1 + round(42/3) = 15.
int Evenly(int k, int count, int first, int last) {
  const double span = last - first;
  return first + static_cast<int>(std::lround(span * (k + 1) / (count + 1)));
}

// Names are numbered from 1, so k = 0 gives "Feed-1".
std::string Numbered(const std::string& stem, int k) { return stem + "-" + std::to_string(k + 1); }

// Splits the component flows `total` among feeds of the given flows, each
// feed preferring the composition `weight[k]`: iterative proportional fitting,
// ending on the component sums so that the column balances per component.
std::vector<Composition> SplitFeeds(const Composition& total, const std::vector<double>& flows,
                                    std::vector<Composition> weight) {
  const int nf = static_cast<int>(flows.size());
  const int nc = static_cast<int>(total.size());
  // A component with no weight in any feed would stay zero under the scaling below, so it is
  // spread in proportion to the feed flows instead.
  for (int i = 0; i < nc; ++i) {
    double sum = 0;
    for (int k = 0; k < nf; ++k) sum += weight[k][i];
    if (sum <= 0) {
      for (int k = 0; k < nf; ++k) weight[k][i] = flows[k];
    }
  }
  // Each pass first scales every feed to its flow, then every component to its total. Ending on
  // the component step makes the component sums exact, while the feed totals only approach their
  // flows.
  for (int iter = 0; iter < 200; ++iter) {
    for (int k = 0; k < nf; ++k) {
      double sum = 0;
      for (int i = 0; i < nc; ++i) sum += weight[k][i];
      for (int i = 0; i < nc; ++i) weight[k][i] *= flows[k] / sum;
    }
    for (int i = 0; i < nc; ++i) {
      double sum = 0;
      for (int k = 0; k < nf; ++k) sum += weight[k][i];
      for (int k = 0; k < nf; ++k) weight[k][i] *= total[i] / sum;
    }
  }
  return weight;  // component flows of each feed
}

}  // namespace

// Takes the state from f as given and evaluates properties only for the phases present, so a
// vapour fraction of exactly 0 or 1 leaves the absent phase's properties at their defaults. The
// whole-stream enthalpy and entropy are the phase values weighted by vapour fraction, added onto
// the zero defaults.
StreamModel MakeStream(const Thermo& thermo, std::string name, const FlashResult& f, double p,
                       double flow) {
  StreamModel s;
  s.name = std::move(name);
  s.t = f.t;
  s.p = p;
  s.flow = flow;
  s.vapour_fraction = f.vapour_fraction;
  s.has_vapour = f.vapour_fraction > 0;
  s.has_liquid = f.vapour_fraction < 1;
  s.x = f.x;
  s.y = f.y;
  // z is the overall composition, recovered from the phase compositions weighted by vapour
  // fraction.
  s.z.assign(f.x.size(), 0);
  for (size_t i = 0; i < s.z.size(); ++i) {
    s.z[i] = f.vapour_fraction * f.y[i] + (1 - f.vapour_fraction) * f.x[i];
  }
  if (s.has_liquid) {
    s.liquid = thermo.Liquid(f.x, f.t, p);
    s.enthalpy += (1 - f.vapour_fraction) * s.liquid.enthalpy;
    s.entropy += (1 - f.vapour_fraction) * s.liquid.entropy;
  }
  if (s.has_vapour) {
    s.vapour = thermo.Vapour(f.y, f.t, p);
    s.enthalpy += f.vapour_fraction * s.vapour.enthalpy;
    s.entropy += f.vapour_fraction * s.vapour.entropy;
  }
  return s;
}

// Works on a copy. Empty feed, side-draw and pump-around lists are generated from the counts and
// spaced evenly over the trays, while nonempty lists are kept as given. Every attachment is then
// checked to lie on a tray, never on the condenser or the reboiler, and empty product and duty
// names are defaulted from the column name.
ColumnDesign LaidOut(const ColumnDesign& in) {
  ColumnDesign design = in;
  // Trays run from 1 to last_tray: stage 0 is the condenser and, with a reboiler, stage stages - 1
  // is the reboiler.
  const int last_tray = design.stages - (design.reboiler ? 2 : 1);
  if (last_tray < 1) Fail(design, "too few stages");
  if (design.feeds.empty()) {
    for (int k = 0; k < design.material_feeds; ++k) {
      // Each generated feed is 100, and every second one (odd k) is a quarter vapour.
      design.feeds.push_back({Numbered("Feed", k), Evenly(k, design.material_feeds, 1, last_tray),
                              100.0, k % 2 == 1 ? 0.25 : 0.0});
    }
  }
  // The generated side draws and pump-arounds are sized from the total feed, so it is summed only
  // after the feeds are settled.
  double total_feed = 0;
  for (const FeedDesign& f : design.feeds) total_feed += f.flow;
  if (design.side_draws.empty()) {
    for (int k = 0; k < design.side_draws_count; ++k) {
      // Together the side draws take 20% of the feed, and every third one (k % 3 == 2) is vapour.
      design.side_draws.push_back({Numbered("Side", k),
                                   Evenly(k, design.side_draws_count, 1, last_tray),
                                   0.2 * total_feed / design.side_draws_count, k % 3 == 2});
    }
  }
  if (design.pump_arounds.empty()) {
    for (int k = 0; k < design.pump_arounds_count; ++k) {
      // The draw is kept at stage 3 or lower in the column, so a return two stages up is still a
      // tray. Together the pump-arounds circulate 30% of the feed, each cooled by 30.
      const int draw = std::clamp(Evenly(k, design.pump_arounds_count, 3, last_tray), 3, last_tray);
      design.pump_arounds.push_back(
          {Numbered("PA", k), draw, draw - 2, 0.3 * total_feed / design.pump_arounds_count, 30.0});
    }
  }
  auto check_tray = [&](int stage, const std::string& what) {
    if (stage < 1 || stage > last_tray) {
      Fail(design, what + " on stage " + std::to_string(stage) + ", not a tray (1 to " +
                       std::to_string(last_tray) + ")");
    }
  };
  for (const FeedDesign& f : design.feeds) check_tray(f.stage, "feed " + f.name);
  for (const DrawDesign& d : design.side_draws) check_tray(d.stage, "side draw " + d.name);
  for (const PumpAroundDesign& pa : design.pump_arounds) {
    check_tray(pa.draw_stage, "pump-around " + pa.name);
    check_tray(pa.return_stage, "pump-around " + pa.name);
    // Stage numbers grow downward, so a return must have a smaller number than its draw.
    if (pa.return_stage >= pa.draw_stage)
      Fail(design, "pump-around " + pa.name + " returns below its draw");
  }
  // This is checked after generation, so it fails only when the list was empty and material_feeds
  // was not positive.
  if (design.feeds.empty()) Fail(design, "no material feed");
  auto named = [&](std::string& field, const char* suffix) {
    if (field.empty()) field = design.name + " " + suffix;
  };
  named(design.distillate_name, "Distillate");
  named(design.vapour_name, "Vapour");
  named(design.bottoms_name, "Bottoms");
  named(design.condenser_duty_name, "Condenser Q");
  named(design.reboiler_duty_name, "Reboiler Q");
  return design;
}

// Flows and pressures come first, then compositions and temperatures, then streams. The products
// must exist before the feeds, because the feeds are split from the products' component totals,
// and the duties need both.
ColumnModel SolveColumn(const Thermo& thermo, const ColumnDesign& given) {
  const ColumnDesign design = LaidOut(given);
  const int n = design.stages;
  const int nc = thermo.size();
  const int last_tray = n - (design.reboiler ? 2 : 1);
  ColumnModel m;
  m.stages.resize(n);

  // Pressures: condenser, then trays falling by tray_drop from the bottom up.
  for (int j = 0; j < n; ++j) {
    m.stages[j].p = j == 0
                        ? design.top_pressure
                        : design.top_pressure + design.condenser_drop + design.tray_drop * (j - 1);
  }

  // Flows by constant molar overflow; L[j], V[j] leave stage j to its neighbours.
  std::vector<double> feed_liquid(n), feed_vapour(n), draw_liquid(n), draw_vapour(n), pa_draw(n);
  // Each feed adds its liquid part to the liquid and its vapour part to the vapour of its stage.
  double total_feed = 0;
  for (const FeedDesign& f : design.feeds) {
    feed_liquid[f.stage] += f.flow * (1 - f.vapour_fraction);
    feed_vapour[f.stage] += f.flow * f.vapour_fraction;
    total_feed += f.flow;
  }
  double side_vapour = 0;
  for (const DrawDesign& d : design.side_draws) {
    (d.vapour ? draw_vapour : draw_liquid)[d.stage] += d.flow;
    if (d.vapour) side_vapour += d.flow;
  }
  const double dl = design.distillate;
  // dv, the vapour product, counts only with a partial condenser.
  const double dv = design.partial_condenser ? design.vapour_distillate : 0;
  double reflux;
  // Without a reboiler nothing boils up from the bottom, so the reflux is the feed vapour not
  // taken as vapour products. For the gas plant's absorber this is 400 × 0.85 - 0 - 20 - 300 = 20.
  if (design.reboiler) {
    reflux = design.reflux_ratio * (dl + dv);
  } else {
    const double vapour_in = std::accumulate(feed_vapour.begin(), feed_vapour.end(), 0.0);
    reflux = vapour_in - side_vapour - dl - dv;
  }
  if (reflux <= 0) Fail(design, "the reflux would not be positive");
  // L[j] leaves stage j downward and V[j] leaves stage j upward. V has n + 1 entries because the
  // loop writes V[last_tray + 1], which is V[n] when there is no reboiler.
  std::vector<double> L(n), V(n + 1);
  L[0] = reflux;
  V[1] = reflux + dl + dv;
  // Walking down from the condenser, each tray passes on the liquid it received plus its liquid
  // feed, less its liquid draws. The vapour rising into the tray is what leaves it upward, less
  // its vapour feed, plus its vapour draws.
  for (int j = 1; j <= last_tray; ++j) {
    L[j] = L[j - 1] + feed_liquid[j] - draw_liquid[j];
    V[j + 1] = V[j] - feed_vapour[j] + draw_vapour[j];
    if (L[j] <= 0)
      Fail(design, "the liquid leaving stage " + std::to_string(j) + " would not be positive");
    // Without a reboiler no stage lies below the last tray, so the vapour that would rise into it
    // is not a stream and is not checked.
    if (j < last_tray || design.reboiler) {
      if (V[j + 1] <= 0) {
        Fail(design,
             "the vapour leaving stage " + std::to_string(j + 1) + " would not be positive");
      }
    }
  }
  // With a reboiler, the bottoms is the liquid entering it less the boilup; without one, it is the
  // last tray's liquid.
  const double bottoms = design.reboiler ? L[n - 2] - V[n - 1] : L[n - 1];
  if (bottoms <= 0) Fail(design, "the bottoms flow would not be positive");
  // Pump-arounds are added after the bottoms is fixed. The pumped liquid runs down from the return
  // to the draw, adding to L only on those stages, and it leaves at the draw stage, so it changes
  // no product flow.
  for (const PumpAroundDesign& pa : design.pump_arounds) {
    for (int j = pa.return_stage; j < pa.draw_stage; ++j) L[j] += pa.flow;
    pa_draw[pa.draw_stage] += pa.flow;
  }
  // Stage flows count everything leaving the stage, draws included; the condenser's liquid is the
  // reflux plus the liquid distillate.
  for (int j = 0; j < n; ++j) {
    StageModel& s = m.stages[j];
    if (j == 0) {
      s.liquid_flow = reflux + dl;
      s.vapour_flow = dv;
    } else if (design.reboiler && j == n - 1) {
      s.liquid_flow = bottoms;
      s.vapour_flow = V[j];
    } else {
      s.liquid_flow = L[j] + draw_liquid[j] + pa_draw[j];
      s.vapour_flow = V[j] + draw_vapour[j];
    }
  }

  // Compositions. The overhead and the bottoms split the base composition by
  // Fenske's distribution at constant relative volatility (ln(d/b) = ln A +
  // Nm ln alpha, A such that the overhead takes its share of the feed).
  Composition base = design.base_composition;
  // An empty base composition means equal fractions of every component.
  if (base.empty()) base.assign(nc, 1.0 / nc);
  if (static_cast<int>(base.size()) != nc) Fail(design, "base composition has the wrong length");
  const double mid_p = m.stages[n / 2].p;
  // Relative volatilities at the temperature where the base splits like the
  // column: its overhead share as vapour.
  const double mid_t = thermo.FlashVf(base, mid_p, (dl + dv) / total_feed).t;
  std::vector<double> ln_alpha(nc);
  for (int i = 0; i < nc; ++i) ln_alpha[i] = thermo.LnK(i, mid_t, mid_p);
  const auto [lo_alpha, hi_alpha] = std::minmax_element(ln_alpha.begin(), ln_alpha.end());
  // The floor keeps the cap on nm finite when every ln K is equal.
  const double spread = std::max(*hi_alpha - *lo_alpha, 1e-6);
  // Capping nm at 60 / spread keeps nm * spread at most 60, so the d/b ratios of the lightest and
  // heaviest components differ by at most a factor of e^60.
  const double nm = std::min(design.separation * (n - 1), 60.0 / spread);
  const double overhead_share = (dl + dv) / total_feed;
  // Gives the share of the base that goes overhead for a given ln A, summing each component's d/(d
  // + b) = 1 / (1 + exp(-u)). The share rises with ln A.
  auto overhead_fraction = [&](double ln_a) {
    double share = 0;
    for (int i = 0; i < nc; ++i) share += base[i] / (1 + std::exp(-(ln_a + nm * ln_alpha[i])));
    return share;
  };
  // Bisection on ln A: because the overhead share rises with ln A, a value short of overhead_share
  // moves the lower bound up. 200 halvings of a span of 2000 leave an interval far below double
  // precision.
  double lo = -1000, hi = 1000;
  for (int iter = 0; iter < 200; ++iter) {
    const double mid = 0.5 * (lo + hi);
    (overhead_fraction(mid) < overhead_share ? lo : hi) = mid;
  }
  const double ln_a = 0.5 * (lo + hi);
  // Log-sum-exp normalisation: subtracting the largest term first keeps exp from overflowing, and
  // the returned logs exponentiate to fractions summing to 1.
  auto normalised_log = [&](std::vector<double> v) {
    double top = -INFINITY;
    for (double e : v) top = std::max(top, e);
    double sum = 0;
    for (double& e : v) sum += std::exp(e - top);
    for (double& e : v) e -= top + std::log(sum);
    return v;
  };
  std::vector<double> ln_top(nc), ln_bottom(nc);
  for (int i = 0; i < nc; ++i) {
    const double u = ln_a + nm * ln_alpha[i];
    // A zero base fraction gets a very negative log instead of -infinity, which keeps the later
    // arithmetic finite.
    const double ln_z = base[i] > 0 ? std::log(base[i]) : -700.0;
    // These are the logs of z d/(d + b) and z b/(d + b), the component amounts in each product,
    // computed with log1p for accuracy.
    ln_top[i] = ln_z - std::log1p(std::exp(-u));
    ln_bottom[i] = ln_z - std::log1p(std::exp(u));
  }
  ln_top = normalised_log(ln_top);
  ln_bottom = normalised_log(ln_bottom);
  Composition overhead(nc), bottom(nc);
  for (int i = 0; i < nc; ++i)
    overhead[i] = std::exp(ln_top[i]), bottom[i] = std::exp(ln_bottom[i]);
  // The condenser holds the overhead: as liquid (a total condenser), or split
  // into its vapour and liquid products (a partial one). Stage j below holds
  // the liquid mixture (1 - w) reflux + w bottoms, w rising along a logistic
  // curve centred on the mean feed stage: an S-shaped profile that resembles
  // the feed near the feed stages.
  {
    StageModel& s = m.stages[0];
    // A partial condenser flashes the overhead at the vapour share of the distillate, 300 / 320
    // for the gas plant's absorber. A total condenser holds the overhead as bubble-point liquid.
    if (dv > 0) {
      const FlashResult f = thermo.FlashVf(overhead, s.p, dv / (dl + dv));
      s.t = f.t;
      s.x = f.x;
      s.y = f.y;
    } else {
      s.x = overhead;
      s.t = thermo.BubbleT(s.x, s.p);
      s.y = thermo.IncipientVapour(s.x, s.t, s.p);
    }
  }
  const Composition reflux_x = m.stages[0].x;
  // The flow-weighted mean feed stage is the centre of the profile.
  double feed_position = 0;
  for (const FeedDesign& f : design.feeds) feed_position += f.flow * f.stage / total_feed;
  // The profile's width is a tenth of the column, but at least one stage.
  const double width = std::max(1.0, (n - 1) / 10.0);
  auto logistic = [&](int j) { return 1 / (1 + std::exp(-(j - feed_position) / width)); };
  const double w0 = logistic(0), w1 = logistic(n - 1);
  for (int j = 0; j < n; ++j) {
    StageModel& s = m.stages[j];
    if (j > 0) {
      // w is rescaled to be 0 at the condenser and 1 at the last stage, so the last stage's liquid
      // is exactly the bottoms composition.
      const double w = (logistic(j) - w0) / (w1 - w0);
      s.x.assign(nc, 0);
      for (int i = 0; i < nc; ++i) s.x[i] = (1 - w) * reflux_x[i] + w * bottom[i];
      s.t = thermo.BubbleT(s.x, s.p);
      s.y = thermo.IncipientVapour(s.x, s.t, s.p);
    }
    // Phase properties are evaluated for every stage, the condenser included.
    s.liquid = thermo.Liquid(s.x, s.t, s.p);
    s.vapour = thermo.Vapour(s.y, s.t, s.p);
  }

  // Products, drawn at their stage's state.
  auto add = [&](StreamModel s) {
    m.streams.push_back(std::move(s));
    return static_cast<int>(m.streams.size()) - 1;
  };
  // A product drawn from stage j takes that stage's temperature and phase compositions, flagged as
  // all vapour or all liquid.
  auto drawn = [&](const std::string& name, int j, double flow, bool vapour) {
    const StageModel& s = m.stages[j];
    FlashResult f{s.t, vapour ? 1.0 : 0.0, s.x, s.y};
    return MakeStream(thermo, name, f, s.p, flow);
  };
  Composition product_total(nc, 0);
  // Accumulates the component flows of every material product; SplitFeeds then makes the feeds
  // match these totals.
  auto count_product = [&](const StreamModel& s) {
    for (int i = 0; i < nc; ++i) product_total[i] += s.flow * s.z[i];
  };
  std::vector<int> products;
  {
    StreamModel d = drawn(design.distillate_name, 0, dl, false);
    d.attached = Attached::kCondenser;
    count_product(d);
    products.push_back(add(d));
    m.stages[0].draws.push_back(products.back());
  }
  if (design.partial_condenser) {
    StreamModel v = drawn(design.vapour_name, 0, dv, true);
    v.attached = Attached::kCondenser;
    count_product(v);
    // The vapour product goes first, both in the product list and among the condenser's draws.
    products.insert(products.begin(), add(v));
    m.stages[0].draws.insert(m.stages[0].draws.begin(), products.front());
  }
  {
    StreamModel b = drawn(design.bottoms_name, n - 1, bottoms, false);
    // Without a reboiler the bottoms comes off the last tray, so it belongs to the tray section.
    b.attached = design.reboiler ? Attached::kReboiler : Attached::kTraySection;
    count_product(b);
    products.push_back(add(b));
    m.stages[n - 1].draws.push_back(products.back());
  }
  for (const DrawDesign& d : design.side_draws) {
    StreamModel s = drawn(d.name, d.stage, d.flow, d.vapour);
    count_product(s);
    products.push_back(add(s));
    m.stages[d.stage].draws.push_back(products.back());
  }

  // Feeds: component flows split from the products, flashed at the feed stage.
  std::vector<double> flows;
  std::vector<Composition> weights;
  // Each feed prefers the composition of its stage, with the stage's liquid and vapour mixed at
  // the feed's vapour fraction.
  for (const FeedDesign& f : design.feeds) {
    const StageModel& s = m.stages[f.stage];
    Composition w(nc);
    for (int i = 0; i < nc; ++i)
      w[i] = (1 - f.vapour_fraction) * s.x[i] + f.vapour_fraction * s.y[i];
    flows.push_back(f.flow);
    weights.push_back(w);
  }
  const std::vector<Composition> feed_flows = SplitFeeds(product_total, flows, weights);
  for (size_t k = 0; k < design.feeds.size(); ++k) {
    const FeedDesign& f = design.feeds[k];
    // The feed's flow is recomputed from its split, because SplitFeeds matches the feed flows only
    // approximately.
    const double flow = std::accumulate(feed_flows[k].begin(), feed_flows[k].end(), 0.0);
    Composition z(nc);
    for (int i = 0; i < nc; ++i) z[i] = feed_flows[k][i] / flow;
    // The feed is flashed at its stage's pressure and its design vapour fraction.
    const double p = m.stages[f.stage].p;
    m.feed_list.push_back(
        add(MakeStream(thermo, f.name, thermo.FlashVf(z, p, f.vapour_fraction), p, flow)));
    m.stages[f.stage].feeds.push_back(m.feed_list.back());
  }

  // Duties, kJ/h to kW. The column's energy balance closes: feeds and the
  // reboiler duty bring what the products, the condenser duty and the
  // pump-around coolers take away. With a reboiler the condenser duty comes
  // from the condenser's own balance and the reboiler duty closes the column;
  // without one the condenser duty closes it.
  double feed_heat = 0, product_heat = 0, pump_around_heat = 0;
  // Flows in kgmole/h times molar enthalpies give these totals in kJ/h.
  for (int f : m.feed_list) feed_heat += m.streams[f].flow * m.streams[f].enthalpy;
  for (int p : products) product_heat += m.streams[p].flow * m.streams[p].enthalpy;
  for (const PumpAroundDesign& pa : design.pump_arounds) {
    const StageModel& d = m.stages[pa.draw_stage];
    const Composition& x = d.x;
    // Each cooler takes away the pumped liquid's enthalpy drop from the draw temperature down to
    // pa.cooling below it, at the draw stage's composition and pressure.
    pump_around_heat +=
        pa.flow * (d.liquid.enthalpy - thermo.Liquid(x, d.t - pa.cooling, d.p).enthalpy);
  }
  const StageModel& top = m.stages[0];
  // Condenser balance: the vapour from stage 1 brings in V[1] times its enthalpy, and the reflux,
  // the liquid distillate and the vapour product carry theirs away.
  double qc = (V[1] * m.stages[1].vapour.enthalpy - (reflux + dl) * top.liquid.enthalpy -
               dv * top.vapour.enthalpy) /
              3600;
  double qr = 0;
  if (design.reboiler) {
    // The reboiler supplies whatever the products, the coolers and the condenser take beyond what
    // the feeds bring.
    qr = (product_heat + pump_around_heat - feed_heat) / 3600 + qc;
    if (qr <= 0) Fail(design, "the reboiler duty would not be positive");
  } else {
    qc = (feed_heat - product_heat - pump_around_heat) / 3600;
  }
  if (qc <= 0) Fail(design, "the condenser duty would not be positive");
  // Heat on a stage is positive when supplied, so the condenser's is negative.
  m.stages[0].heat = -qc;
  StreamModel cq;
  cq.name = design.condenser_duty_name;
  cq.energy = true;
  cq.heat_flow = qc;
  cq.attached = Attached::kCondenser;
  // The condenser duty counts as a product, and the reboiler duty below as a feed.
  products.push_back(add(cq));
  m.stages[0].draws.push_back(products.back());
  if (design.reboiler) {
    m.stages[n - 1].heat = qr;
    StreamModel rq;
    rq.name = design.reboiler_duty_name;
    rq.energy = true;
    rq.heat_flow = qr;
    rq.attached = Attached::kReboiler;
    m.feed_list.push_back(add(rq));
    m.stages[n - 1].feeds.push_back(m.feed_list.back());
  }
  // Assigned before the pump-arounds are added, so their internal streams are in neither list.
  m.product_list = products;

  // Pump-arounds: the draw at the stage's liquid state, the return cooled.
  for (const PumpAroundDesign& pa : design.pump_arounds) {
    const StageModel& d = m.stages[pa.draw_stage];
    StreamModel draw = drawn(pa.name + " Draw", pa.draw_stage, pa.flow, false);
    draw.internal_only = true;
    const double p = m.stages[pa.return_stage].p;
    // The return is the drawn liquid at the cooled temperature and the return stage's pressure,
    // all liquid, with its incipient vapour as y.
    FlashResult cooled{d.t - pa.cooling, 0, d.x, thermo.IncipientVapour(d.x, d.t - pa.cooling, p)};
    StreamModel ret = MakeStream(thermo, pa.name + " Return", cooled, p, pa.flow);
    ret.internal_only = true;
    // A braced initialiser evaluates left to right, so the draw stream is added before the return.
    PumpAroundModel pm{pa.name, pa.draw_stage, pa.return_stage, add(draw), add(ret)};
    m.stages[pa.draw_stage].draws.push_back(pm.draw_stream);
    m.stages[pa.return_stage].feeds.push_back(pm.return_stream);
    m.pump_arounds.push_back(pm);
  }
  return m;
}

}  // namespace fenwold::casegen
