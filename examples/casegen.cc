/*
 * Turns a CaseDesign into a case JSON document. Each column is solved by the model and written as
 * a column operation with its own internal flowsheet. Its non-internal streams are collected in a
 * Layout, so the main flowsheet's stream array and every JSON-pointer reference agree on indices.
 * Optional auxiliary operations append more operations and streams to the same Layout and edit
 * existing ones, so Build serializes the main streams only after all of them are done. Values are
 * rounded as they enter the document (Sig, Fractions), and the text form comes from a printer that
 * keeps short values on one line.
 */
#include "examples/casegen.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "examples/column_model.h"
#include "examples/units.h"
#include "sim/failure.h"

namespace fenwold::casegen {
namespace {

using J = nlohmann::ordered_json;

// Printed digits: physical values to 7 significant digits, mole fractions to
// 10 decimals with the largest one absorbing the rounding so the sum stays 1.
double Sig(double v) {
  // A non-finite value throws Failure, so no NaN or infinity reaches the document.
  if (!std::isfinite(v)) throw Failure("the model gave a value that is not finite");
  // Zero has no logarithm, so it is returned unchanged.
  if (v == 0) return v;
  // exponent is the decimal exponent of the magnitude: for 1234.5678 it is 3, scale is 10^3, and
  // the result is 1234568 / 1000 = 1234.568, seven significant digits.
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(v))));
  const double scale = std::pow(10.0, 6 - exponent);
  return std::round(v * scale) / scale;
}

// Rounds each fraction to 10 decimals and sets the largest to 1 minus the sum of the others; e.g.
// {0.33333333333, 0.66666666667} becomes 0.3333333333 and 0.6666666667.
J Fractions(const Composition& x) {
  Composition r(x.size());
  // The strict comparison keeps the first of several equal largest fractions.
  size_t largest = 0;
  double rest = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    if (x[i] > x[largest]) largest = i;
  }
  for (size_t i = 0; i < x.size(); ++i) {
    if (!std::isfinite(x[i])) throw Failure("the model gave a mole fraction that is not finite");
    r[i] = std::round(x[i] * 1e10) / 1e10;
    if (i != largest) rest += r[i];
  }
  r[largest] = std::round((1 - rest) * 1e10) / 1e10;
  return J(r);
}

// A variable: the value rounded by Sig, with its unit name.
J Var(double value, const std::string& unit) { return J{{"$value", Sig(value)}, {"$unit", unit}}; }
// An unknown variable keeps its unit but has a null value.
J Unknown(const std::string& unit) { return J{{"$value", nullptr}, {"$unit", unit}}; }
// A reference object holding a JSON pointer into the same document.
J Ref(const std::string& pointer) { return J{{"$ref", pointer}}; }
J Refs(const std::vector<std::string>& pointers) {
  J list = J::array();
  for (const std::string& p : pointers) list.push_back(Ref(p));
  return list;
}
// A one-element kind list, used as the $is member.
J Is(const char* kind) { return J::array({kind}); }

// The pointer to element `index` of the array at `path`; e.g. At("/Flowsheet/Streams", 2) is
// "/Flowsheet/Streams/2".
std::string At(const std::string& path, size_t index) { return path + "/" + std::to_string(index); }

// The component list of the single fluid package that Build writes; every material stream refers
// to it.
constexpr const char* kComponents = "/Flowsheet/FluidCarrierList/0/FluidPackage/Components";

// One phase of a fluid.
J Phase(int type, const Composition& x, const PhaseProps& props, const UnitChoice& u) {
  J phase;
  phase["PhaseType"] = type;
  phase["MolarFractionsValue"] = Fractions(x);
  // Each value is converted from the model's unit, named by the conversion function, to the
  // design's chosen unit, then rounded by Sig.
  phase["MolarEnthalpy"] = Var(FromKilojoulePerKgmole(props.enthalpy, u.enthalpy), u.enthalpy);
  phase["MolarEntropy"] = Var(FromEntropyBase(props.entropy, u.entropy), u.entropy);
  phase["MolarDensity"] = Var(FromKgmolePerCubicMetre(props.density, u.density), u.density);
  phase["MolecularWeightValue"] = Sig(props.molecular_weight);
  // Type 0 is the vapour phase and 1 the liquid, as StreamState passes them; the vapour's surface
  // tension is written as unknown.
  phase["SurfaceTension"] =
      type == 0 ? Unknown(u.surface_tension)
                : Var(FromDynePerCm(props.surface_tension, u.surface_tension), u.surface_tension);
  return phase;
}

// The state members of a material stream written at `path`.
void StreamState(J& s, const StreamModel& m, const UnitChoice& u, const std::string& path,
                 bool liquid_first) {
  s["StreamTemperature"] = Var(FromKelvin(m.t, u.stream_temperature), u.stream_temperature);
  s["StreamPressure"] = Var(FromKilopascal(m.p, u.stream_pressure), u.stream_pressure);
  s["StreamMolarFlow"] = Var(FromKgmolePerHour(m.flow, u.stream_flow), u.stream_flow);
  // The vapour fraction is rounded to 10 decimals, like mole fractions, not to significant digits.
  s["StreamVapourFraction"] = std::round(m.vapour_fraction * 1e10) / 1e10;
  s["StreamComponentList"] = Ref(kComponents);
  J phases = J::array();
  // A two-phase stream lists both phases, vapour first unless liquid_first; a single-phase stream
  // lists only its vapour if it has one, else its liquid.
  if (m.has_vapour && m.has_liquid) {
    J v = Phase(0, m.y, m.vapour, u), l = Phase(1, m.x, m.liquid, u);
    phases = liquid_first ? J::array({l, v}) : J::array({v, l});
  } else {
    phases.push_back(m.has_vapour ? Phase(0, m.y, m.vapour, u) : Phase(1, m.x, m.liquid, u));
  }
  J fluid;
  // With one phase the fluid's overall properties equal that phase's, so they are written as
  // references to phase 0; with two phases the overall composition z and the mixture enthalpy and
  // entropy are written as values.
  if (phases.size() == 1) {
    // `path` must be the stream's own pointer in the document, or these references resolve to
    // another object.
    const std::string phase = path + "/StreamFluid/FluidPhaseList/0";
    fluid["MolarFractionsValue"] = Ref(phase + "/MolarFractionsValue");
    fluid["MolarEnthalpy"] = Ref(phase + "/MolarEnthalpy");
    fluid["MolarEntropy"] = Ref(phase + "/MolarEntropy");
  } else {
    fluid["MolarFractionsValue"] = Fractions(m.z);
    fluid["MolarEnthalpy"] = Var(FromKilojoulePerKgmole(m.enthalpy, u.enthalpy), u.enthalpy);
    fluid["MolarEntropy"] = Var(FromEntropyBase(m.entropy, u.entropy), u.entropy);
  }
  fluid["FluidPhaseList"] = phases;
  s["StreamFluid"] = fluid;
}

// A stream of the main flowsheet.
struct MainStream {
  StreamModel model;
  UnitChoice units;
  std::vector<std::string> upstream, downstream;  // operation pointers
  // Lists a two-phase stream's liquid phase before its vapour.
  bool liquid_first = false;
};

J WriteMainStream(const MainStream& ms, const std::string& path) {
  J s;
  s["name"] = ms.model.name;
  s["$is"] = Is("stream");
  s["IsEnergyStream"] = ms.model.energy;
  s["UpstreamOpers"] = Refs(ms.upstream);
  s["DownstreamOpers"] = Refs(ms.downstream);
  // The attached list is the upstream operations followed by the downstream ones.
  std::vector<std::string> attached = ms.upstream;
  attached.insert(attached.end(), ms.downstream.begin(), ms.downstream.end());
  s["StreamAttachedList"] = Refs(attached);
  // An energy stream carries only its heat flow; only material streams get the state members.
  if (ms.model.energy) {
    s["HeatFlow"] = Var(FromKilowatt(ms.model.heat_flow, ms.units.heat_flow), ms.units.heat_flow);
  } else {
    StreamState(s, ms.model, ms.units, path, ms.liquid_first);
  }
  return s;
}

// A stage fluid: the liquid or the vapour leaving the stage. The liquid's
// phase list holds the incipient vapour (phase 0, surface tension unknown)
// and the liquid itself (phase 1).
J StageFluid(bool vapour, const StageModel& st, const UnitChoice& u, const std::string& stage) {
  const Composition& x = vapour ? st.y : st.x;
  const PhaseProps& props = vapour ? st.vapour : st.liquid;
  J f;
  f["MolarFractionsValue"] = Fractions(x);
  f["MolarEnthalpy"] = Var(FromKilojoulePerKgmole(props.enthalpy, u.enthalpy), u.enthalpy);
  f["MolarEntropy"] = Var(FromEntropyBase(props.entropy, u.entropy), u.entropy);
  f["MolarDensity"] = Var(FromKgmolePerCubicMetre(props.density, u.density), u.density);
  f["MolecularWeightValue"] = Sig(props.molecular_weight);
  // Builds a phase whose properties are references to the StageVapour or StageLiquid fluid under
  // `stage`, so each stage's values are stored once.
  auto phase_of = [&](const char* fluid, int type) {
    const std::string p = stage + "/" + fluid;
    J ph;
    ph["PhaseType"] = type;
    ph["MolarFractionsValue"] = Ref(p + "/MolarFractionsValue");
    ph["MolarEnthalpy"] = Ref(p + "/MolarEnthalpy");
    ph["MolarEntropy"] = Ref(p + "/MolarEntropy");
    ph["MolarDensity"] = Ref(p + "/MolarDensity");
    // The liquid phase's surface tension always comes from the stage liquid, whichever fluid is
    // being written.
    ph["SurfaceTension"] =
        type == 0
            ? Unknown(u.surface_tension)
            : Var(FromDynePerCm(st.liquid.surface_tension, u.surface_tension), u.surface_tension);
    return ph;
  };
  // The vapour fluid lists only its own phase; the liquid lists the incipient vapour first, then
  // itself.
  f["FluidPhaseList"] = vapour ? J::array({phase_of("StageVapour", 0)})
                               : J::array({phase_of("StageVapour", 0), phase_of("StageLiquid", 1)});
  return f;
}

// The column flowsheet's internal operations as name, visible type name and type name; their order
// gives each its index under ColumnFlowsheet/Operations, which the streams' attachments use.
const char* const kInternalOps[][3] = {
    {"Condenser", "Condenser", "totalcondenser"},
    {"Main TS", "Tray Section", "traysection"},
    {"Reboiler", "Reboiler", "bpreboiler"},
};

// Positions in these two vectors become the indices under /Flowsheet/Streams and
// /Flowsheet/Operations.
struct Layout {
  std::vector<MainStream> streams;
  J operations = J::array();
};

// Writes column `c` as operation `op_index`; its main streams are appended
// to `layout.streams` (their positions are known before they are written).
J WriteColumn(const CaseDesign& cs, const ColumnDesign& design, const ColumnModel& m,
              size_t op_index, Layout& layout, std::vector<size_t>& main_index) {
  // op_index must be the position at which Build stores the result, since `op` and every reference
  // built from it depend on it.
  const std::string op = At("/Flowsheet/Operations", op_index);
  const std::string cf = op + "/ColumnFlowsheet";
  const UnitChoice& u = design.units;
  // A column with a program build of its own uses it; otherwise the case's build decides the stage
  // numbering below.
  const int build = design.program_build ? design.program_build : cs.program_build;
  const int n = static_cast<int>(m.stages.size());

  // A stream is a feed when it is in feed_list or is a pump-around return.
  std::vector<bool> is_feed(m.streams.size());
  for (int f : m.feed_list) is_feed[f] = true;
  for (const PumpAroundModel& pa : m.pump_arounds) is_feed[pa.return_stream] = true;
  // main_index maps a model stream to its position in layout.streams; internal-only streams keep
  // 0.
  main_index.assign(m.streams.size(), 0);
  for (size_t i = 0; i < m.streams.size(); ++i) {
    if (m.streams[i].internal_only) continue;
    // The position is taken before push_back, so it is the index the stream gets in
    // /Flowsheet/Streams when Build writes the streams in order.
    main_index[i] = layout.streams.size();
    MainStream ms{m.streams[i], u, {}, {}};
    (is_feed[i] ? ms.downstream : ms.upstream).push_back(op);
    layout.streams.push_back(ms);
  }

  J col;
  col["name"] = design.name;
  col["$is"] = Is("columnOperation");
  col["VisibleTypeName"] = design.visible_type;
  col["TypeName"] = design.type_name;
  col["IsValid"] = design.converged;
  // A column with its own build carries an inline application object; otherwise it refers to the
  // case's /Application.
  col["ColumnApplication"] =
      design.program_build ? J{{"ProgramBuild", build}} : Ref("/Application");
  std::vector<std::string> feeds, products;
  for (int f : m.feed_list) feeds.push_back(At("/Flowsheet/Streams", main_index[f]));
  for (int p : m.product_list) products.push_back(At("/Flowsheet/Streams", main_index[p]));
  col["ColumnFeedList"] = Refs(feeds);
  col["ColumnProductList"] = Refs(products);

  J flow;
  flow["name"] = design.name;
  flow["FluidCarrierList"] = Ref("/Flowsheet/FluidCarrierList");
  J ops = J::array();
  // Condenser and tray section always, the reboiler only when the design has one; a partial
  // condenser changes the first entry's type names.
  for (int k = 0; k < (design.reboiler ? 3 : 2); ++k) {
    const bool partial = k == 0 && design.partial_condenser;
    ops.push_back(J{{"name", kInternalOps[k][0]},
                    {"VisibleTypeName", partial ? "Partial Condenser" : kInternalOps[k][1]},
                    {"TypeName", partial ? "partialcondenser" : kInternalOps[k][2]}});
  }
  flow["Operations"] = ops;

  // Internal streams: the column flowsheet's own stream objects, named like
  // the main flowsheet's and sharing their state; pump-around streams only here.
  J streams = J::array();
  for (size_t i = 0; i < m.streams.size(); ++i) {
    const StreamModel& sm = m.streams[i];
    // Internal streams keep the model's stream index, so the indices in stage feeds, draws and
    // pump-arounds map straight to ColumnFlowsheet/Streams.
    const std::string path = At(cf + "/Streams", i);
    // sm.attached indexes the internal operations listed above.
    const int attached = static_cast<int>(sm.attached);
    const std::string att = At(cf + "/Operations", attached);
    J s;
    s["name"] = sm.name;
    s["$is"] = Is("stream");
    s["IsEnergyStream"] = sm.energy;
    // Direction matches the main stream: a feed flows into its attached internal operation, any
    // other stream out of it.
    s["UpstreamOpers"] = is_feed[i] ? J::array() : Refs({att});
    s["DownstreamOpers"] = is_feed[i] ? Refs({att}) : J::array();
    s["StreamAttachedList"] = Refs({att});
    // Internal-only streams carry their own state; each other stream refers to every state member
    // of its main-flowsheet twin, so the values appear once.
    if (sm.internal_only) {
      StreamState(s, sm, u, path, false);
    } else {
      const std::string main = At("/Flowsheet/Streams", main_index[i]);
      const char* members[] = {"StreamTemperature",    "StreamPressure",      "StreamMolarFlow",
                               "StreamVapourFraction", "StreamComponentList", "StreamFluid"};
      if (sm.energy) {
        s["HeatFlow"] = Ref(main + "/HeatFlow");
      } else {
        for (const char* member : members) s[member] = Ref(main + "/" + member);
      }
    }
    streams.push_back(s);
  }
  flow["Streams"] = streams;
  flow["FlowsheetStreamList"] = Ref(cf + "/Streams");
  flow["FlowsheetBlockList"] = Ref(cf + "/Operations");

  J stages = J::array();
  std::vector<std::string> feed_stages, liquid_stages, vapour_stages;
  for (int j = 0; j < n; ++j) {
    const StageModel& st = m.stages[j];
    const std::string stage = At(cf + "/ColumnStageList", j);
    const std::string sep = stage + "/SeparationStage";
    std::vector<std::string> in, out, drawn;
    bool liquid_draw = false, vapour_draw = false;
    // Stage feed and draw indices are model stream indices, so they name internal streams.
    for (int f : st.feeds) in.push_back(At(cf + "/Streams", f));
    for (int d : st.draws) {
      out.push_back(At(cf + "/Streams", d));
      // Energy draws appear in DrawStreams but not in StageDrawList, and they never mark the stage
      // as a liquid or vapour draw stage.
      if (m.streams[d].energy) continue;
      drawn.push_back(out.back());
      (m.streams[d].vapour_fraction >= 1 ? vapour_draw : liquid_draw) = true;
    }
    if (!in.empty()) feed_stages.push_back(stage);
    if (liquid_draw) liquid_stages.push_back(stage);
    if (vapour_draw) vapour_stages.push_back(stage);

    J s;
    s["$is"] = Is("separationStage");
    s["StageIndex"] = j;
    s["Temperature"] = Var(FromKelvin(st.t, u.stage_temperature), u.stage_temperature);
    s["Pressure"] = Var(FromKilopascal(st.p, u.stage_pressure), u.stage_pressure);
    // A stage without a given heat gets an unknown external heat flow in the heat-flow unit.
    s["ExternalHeatFlow"] =
        st.heat ? Var(FromKilowatt(*st.heat, u.heat_flow), u.heat_flow) : Unknown(u.heat_flow);
    s["StageLiquidFlow"] = Var(FromKgmolePerHour(st.liquid_flow, u.stage_flow), u.stage_flow);
    s["StageVapourFlow"] = Var(FromKgmolePerHour(st.vapour_flow, u.stage_flow), u.stage_flow);
    s["FeedStreams"] = Refs(in);
    s["DrawStreams"] = Refs(out);
    s["StageDrawList"] = Refs(drawn);
    // Both fluids are written under `sep`, the path that phase_of's references resolve against.
    s["StageLiquid"] = StageFluid(false, st, u, sep);
    s["StageVapour"] = StageFluid(true, st, u, sep);

    // Stage 0 is the condenser and the last stage the reboiler when there is one; others are named
    // like "5__Main TS". With 20 stages and a reboiler, stage 19 is "Reboiler".
    std::string name = j == 0                            ? "Condenser"
                       : (design.reboiler && j == n - 1) ? "Reboiler"
                                                         : std::to_string(j) + "__Main TS";
    stages.push_back(
        J{{"name", name}, {"StageNumber", build > 3870 ? j : j + 1}, {"SeparationStage", s}});
  }
  flow["ColumnStageList"] = stages;
  flow["FeedColumnStages"] = Refs(feed_stages);
  flow["LiquidDrawColumnStages"] = Refs(liquid_stages);
  flow["VapourDrawColumnStages"] = Refs(vapour_stages);

  J pas = J::array();
  // Pump-arounds refer to their stages' SeparationStage objects and to internal streams by model
  // index.
  for (const PumpAroundModel& pa : m.pump_arounds) {
    pas.push_back(J{
        {"name", pa.name},
        {"$is", Is("pumpAround")},
        {"PumpAroundName", pa.name},
        {"PumpAroundDrawStage",
         Ref(At(cf + "/ColumnStageList", pa.draw_stage) + "/SeparationStage")},
        {"PumpAroundReturnStage",
         Ref(At(cf + "/ColumnStageList", pa.return_stage) + "/SeparationStage")},
        {"PumpAroundDrawStream", Ref(At(cf + "/Streams", pa.draw_stream))},
        {"PumpAroundReturnStream", Ref(At(cf + "/Streams", pa.return_stream))},
    });
  }
  flow["ColumnPumpAroundList"] = pas;
  col["ColumnFlowsheet"] = flow;
  return col;
}

// A non-column operation, always written as valid.
J SimpleOperation(const std::string& name, const char* visible, const char* type) {
  return J{{"name", name}, {"VisibleTypeName", visible}, {"TypeName", type}, {"IsValid", true}};
}

// A valve on the first column's first feed, and a mixer and a heater on the
// second column's first feed, each closing its own mass and energy balance.
void AddAuxiliaries(const Thermo& thermo, const CaseDesign& cs,
                    const std::vector<size_t>& first_feed, Layout& layout) {
  // Throws before anything is added to the layout.
  if (cs.columns.size() < 2) throw Failure("the auxiliary operations need two columns");
  // The three operations take the next three indices, so their pointers are known before the
  // streams that name them exist.
  const size_t first_aux = layout.operations.size();
  const std::string valve = At("/Flowsheet/Operations", first_aux);
  const std::string mixer = At("/Flowsheet/Operations", first_aux + 1);
  const std::string heater = At("/Flowsheet/Operations", first_aux + 2);
  layout.operations.push_back(SimpleOperation("VLV-100", "Valve", "valveop"));
  layout.operations.push_back(SimpleOperation("MIX-100", "Mixer", "mixerop"));
  layout.operations.push_back(SimpleOperation("E-100", "Heater", "heaterop"));

  // Valve: the same enthalpy at a higher pressure upstream.
  {
    // `feed` refers into layout.streams, so it is used only before the push_back below, which may
    // reallocate the vector.
    MainStream& feed = layout.streams[first_feed[0]];
    const StreamModel& out = feed.model;
    // Raw Gas is 1500 above the feed's pressure, at the temperature that gives the feed's molar
    // enthalpy there, so the valve keeps the enthalpy.
    const double p = out.p + 1500;
    const double t = thermo.TemperatureForEnthalpy(out.z, p, out.enthalpy);
    MainStream in{MakeStream(thermo, "Raw Gas", thermo.FlashPT(out.z, t, p), p, out.flow),
                  feed.units,
                  {},
                  {valve},
                  true};
    feed.upstream.push_back(valve);
    layout.streams.push_back(in);
  }
  // Heater: from a cool liquid to the column feed's state.
  const size_t heater_in = layout.streams.size();
  {
    MainStream& feed = layout.streams[first_feed[1]];
    const StreamModel out = feed.model;
    const double p = out.p + 70;
    // The Heater Inlet has the feed's composition and flow at 313.15 K and 70 above the feed's
    // pressure; the mixer is upstream of it and the heater downstream.
    MainStream in{MakeStream(thermo, "Heater Inlet", thermo.FlashPT(out.z, 313.15, p), p, out.flow),
                  feed.units,
                  {mixer},
                  {heater}};
    StreamModel q;
    q.name = "E-100 Q";
    q.energy = true;
    // Duty in kW: kgmole/h times kJ/kgmole divided by 3600 s/h; e.g. 100 kgmole/h heated by 3600
    // kJ/kgmole needs 100 kW.
    q.heat_flow = out.flow * (out.enthalpy - in.model.enthalpy) / 3600;
    if (q.heat_flow <= 0) throw Failure("heater E-100: its feed is not warmer than 40 C");
    feed.upstream.push_back(heater);
    feed.liquid_first = true;  // the other order of a two-phase stream's phases
    // units is copied before the push_backs, which may reallocate layout.streams and leave `feed`
    // dangling.
    const UnitChoice units = feed.units;
    layout.streams.push_back(in);
    layout.streams.push_back(MainStream{q, units, {}, {heater}});
  }
  // Mixer: two inlets, lighter and heavier, whose enthalpies add up.
  {
    // The mixer's outlet is the Heater Inlet stored at heater_in.
    const StreamModel out = layout.streams[heater_in].model;
    const int nc = thermo.size();
    Composition a(nc), b(nc);
    double fa = 0, fb = 0;
    for (int i = 0; i < nc; ++i) {
      // share falls linearly from 0.75 for the first component to 0.25 for the last, so inlet A
      // takes more of the earlier components; with 3 components the shares are 0.75, 0.5 and 0.25.
      const double share = 0.75 - 0.5 * i / std::max(1, nc - 1);
      // a and b first hold component molar flows, and their sums fa and fb are the inlets' total
      // flows, which add up to out.flow.
      fa += a[i] = out.flow * out.z[i] * share;
      fb += b[i] = out.flow * out.z[i] * (1 - share);
    }
    // Dividing by the totals turns the flows into mole fractions.
    for (int i = 0; i < nc; ++i) a[i] /= fa, b[i] /= fb;
    StreamModel sa =
        MakeStream(thermo, "Mixer Inlet A", thermo.FlashPT(a, 303.15, out.p), out.p, fa);
    // Inlet A is fixed at 303.15 K; B's molar enthalpy is chosen so that fa times A's enthalpy
    // plus fb times B's equals the outlet's total, and B's temperature follows from it.
    const double hb = (out.flow * out.enthalpy - fa * sa.enthalpy) / fb;
    const double tb = thermo.TemperatureForEnthalpy(b, out.p, hb);
    StreamModel sb = MakeStream(thermo, "Mixer Inlet B", thermo.FlashPT(b, tb, out.p), out.p, fb);
    const UnitChoice units = layout.streams[heater_in].units;
    layout.streams.push_back(MainStream{sa, units, {}, {mixer}});
    layout.streams.push_back(MainStream{sb, units, {}, {mixer}});
  }
}

J Build(const CaseDesign& design) {
  std::vector<Component> components;
  // Library names win when given; otherwise the generated series supplies the given number of
  // components.
  if (design.component_names.empty()) {
    components = ComponentSeries(design.components);
  } else {
    for (const std::string& name : design.component_names)
      components.push_back(LibraryComponent(name));
  }
  const Thermo thermo(components);

  J doc;
  doc["$format"] = "fenwold-case/1";
  doc["$is"] = Is("case");
  doc["name"] = design.name.empty() ? design.title : design.name;
  doc["CaseTitle"] = design.title;
  // Written as the integer 1 or 0, not as a boolean.
  doc["CaseValid"] = design.valid ? 1 : 0;
  doc["Application"] = J{{"name", "Simulator"}, {"ProgramBuild", design.program_build}};

  Layout layout;
  std::vector<size_t> first_feed;
  // Columns are written in order, so column c is operation c, as WriteColumn's op_index requires,
  // and the auxiliaries' indices follow the columns.
  for (size_t c = 0; c < design.columns.size(); ++c) {
    const ColumnModel m = SolveColumn(thermo, design.columns[c]);
    std::vector<size_t> main_index;
    layout.operations.push_back(WriteColumn(design, design.columns[c], m, c, layout, main_index));
    // Records each column's first feed's main-stream index for the auxiliaries; front() requires
    // every solved column to have a feed.
    first_feed.push_back(main_index[m.feed_list.front()]);
  }
  // Runs before the streams are written, because it adds operations to the lists of existing
  // streams.
  if (design.with_auxiliaries) AddAuxiliaries(thermo, design, first_feed, layout);

  J flowsheet;
  flowsheet["name"] = "Main";
  J names = J::array();
  for (const Component& c : components) names.push_back(J{{"name", c.name}});
  // A single fluid package, whose Components array is the one kComponents points to.
  flowsheet["FluidCarrierList"] = J::array(
      {J{{"name", "Basis-1"}, {"FluidPackage", J{{"name", "Basis-1"}, {"Components", names}}}}});
  flowsheet["Operations"] = layout.operations;
  J streams = J::array();
  // Each stream is written at its Layout position, matching the indices used in every reference.
  for (size_t k = 0; k < layout.streams.size(); ++k) {
    streams.push_back(WriteMainStream(layout.streams[k], At("/Flowsheet/Streams", k)));
  }
  flowsheet["Streams"] = streams;
  flowsheet["FlowsheetStreamList"] = Ref("/Flowsheet/Streams");
  flowsheet["FlowsheetBlockList"] = Ref("/Flowsheet/Operations");
  doc["Flowsheet"] = flowsheet;
  return doc;
}

// The readable layout: one member per line, but a value whose one-line form
// is short (a variable, a reference, a small object) and every array of plain
// values (mole fractions) stays on one line.

// Appends the one-line form of v to out; false as soon as out grows past limit.
bool OneLine(const J& v, size_t limit, std::string& out) {
  // Scalars are dumped as JSON text; the size check lets the caller stop early.
  if (!v.is_structured()) {
    out += v.dump();
    return out.size() <= limit;
  }
  out += v.is_array() ? "[" : "{";
  bool first = true;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (!first) out += ", ";
    first = false;
    // Keys go through dump so that they are quoted and escaped.
    if (v.is_object()) out += J(it.key()).dump() + ": ";
    // Stops as soon as a nested value overflows; `out` then holds a partial line that the caller
    // discards.
    if (!OneLine(*it, limit, out)) return false;
  }
  out += v.is_array() ? "]" : "}";
  return out.size() <= limit;
}

// True for an array of scalars only; an empty array also qualifies.
bool PlainArray(const J& v) {
  if (!v.is_array()) return false;
  for (const J& e : v) {
    if (e.is_structured()) return false;
  }
  return true;
}

void Pretty(const J& v, int indent, int depth, std::string& out) {
  constexpr size_t kWidth = 100;
  const size_t margin = static_cast<size_t>(indent * depth);
  // Scalars, plain arrays and empty containers always print on one line, whatever their length.
  if (!v.is_structured() || PlainArray(v) || v.empty()) {
    OneLine(v, SIZE_MAX, out);
    return;
  }
  std::string line;
  // A container stays on one line when its one-line form has at most kWidth minus the margin
  // characters; at depth 3 with indent 2 that is 94.
  if (margin < kWidth && OneLine(v, kWidth - margin, line)) {
    out += line;
    return;
  }
  // Otherwise each member goes on its own line, one indent deeper than the closing bracket, which
  // sits at the margin.
  const std::string pad(margin + indent, ' ');
  out += v.is_array() ? "[\n" : "{\n";
  bool first = true;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    out += pad;
    if (v.is_object()) out += J(it.key()).dump() + ": ";
    Pretty(*it, indent, depth + 1, out);
  }
  out += "\n" + std::string(margin, ' ') + (v.is_array() ? "]" : "}");
}

}  // namespace

// nlohmann::json keeps object members in key order, so Build's member order survives only in
// MakeCaseText.
nlohmann::json MakeCase(const CaseDesign& design) { return nlohmann::json(Build(design)); }

std::string MakeCaseText(const CaseDesign& design, int indent) {
  const J doc = Build(design);
  // A negative indent gives the compact dump; both forms end with a newline.
  if (indent < 0) return doc.dump() + "\n";
  std::string out;
  Pretty(doc, indent, 0, out);
  return out + "\n";
}

}  // namespace fenwold::casegen
