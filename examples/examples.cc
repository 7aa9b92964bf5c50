/*
 * Defines the bundled example cases and a generated sized case as CaseDesign values. Example picks
 * a bundled case by one of the names ExampleNames lists, and any other name throws Failure. The
 * bundled columns list their feeds, draws and pump-arounds explicitly. SizedCase gives only counts
 * and leaves the lists empty for LaidOut to fill.
 */
#include <algorithm>

#include "examples/casegen.h"
#include "sim/failure.h"

namespace fenwold::casegen {
namespace {

// A debutanizer: LPG overhead, a naphtha side draw, stabilised naphtha bottoms.
CaseDesign Debutanizer() {
  CaseDesign cs;
  cs.title = "Debutanizer T-100";
  cs.name = "debutanizer";
  cs.component_names = {"Propane", "i-Butane", "n-Butane", "i-Pentane", "n-Pentane", "n-Hexane"};
  ColumnDesign c;
  c.name = "T-100";
  c.stages = 24;
  c.top_pressure = 1000;
  c.distillate = 105;
  c.reflux_ratio = 2.2;
  c.separation = 0.6;
  // There is one fraction for each component named above, since SolveColumn rejects a base
  // composition of the wrong length.
  c.base_composition = {0.05, 0.15, 0.25, 0.20, 0.20, 0.15};
  // The feed and the side draw sit on trays, and the pump-around returns on stage 4, above its
  // draw on stage 6, as LaidOut requires.
  c.feeds = {{"Debutanizer Feed", 11, 250, 0.15}};
  c.side_draws = {{"Side Draw", 17, 20, false}};
  c.pump_arounds = {{"PA-1", 6, 4, 60, 25}};
  c.distillate_name = "LPG";
  c.bottoms_name = "Naphtha";
  c.condenser_duty_name = "Condenser Q";
  c.reboiler_duty_name = "Reboiler Q";
  c.units.stage_pressure = "bar";
  c.units.stream_temperature =
      std::string("K");  // assigning the literal itself trips a false -Wrestrict of GCC 12 at -O3
  cs.columns = {c};
  return cs;
}

// A refluxed absorber and a stabiliser, with a valve, a mixer and a heater.
CaseDesign GasPlant() {
  CaseDesign cs;
  cs.title = "Gas plant: absorber T-100 and stabilizer T-101";
  cs.name = "gas-plant";
  cs.component_names = {"Methane",   "Ethane",    "Propane",  "i-Butane",  "n-Butane",
                        "i-Pentane", "n-Pentane", "n-Hexane", "n-Heptane", "n-Octane"};
  ColumnDesign a;
  a.name = "T-100";
  a.visible_type = "Refluxed Absorber";
  a.type_name = "refluxedabsorber";
  a.stages = 12;
  a.partial_condenser = true;
  // With no reboiler, the reflux is the feed vapour left after the products: 400 × 0.85 - 20 - 300
  // = 20, which is positive as SolveColumn requires.
  a.reboiler = false;
  a.top_pressure = 2500;
  a.distillate = 20;
  a.vapour_distillate = 300;
  a.separation = 0.09;
  a.base_composition = {0.50, 0.14, 0.10, 0.04, 0.06, 0.04, 0.04, 0.04, 0.03, 0.01};
  a.feeds = {{"Absorber Feed", 11, 400, 0.85}};
  a.side_draws_count = 0;
  a.pump_arounds_count = 0;
  a.distillate_name = "Absorber Liquid";
  a.vapour_name = "Off Gas";
  a.bottoms_name = "Rich Liquid";
  a.condenser_duty_name = "T-100 Condenser Q";
  a.units.stage_temperature = "K";
  a.units.stage_flow = "kgmole/s";
  a.units.stream_flow = "kgmole/s";  // as the stages: the bottom tray's net liquid is exactly 0
  a.units.stream_pressure = "bar";
  a.units.entropy = "kJ/kgmole-K";
  a.units.heat_flow = "kJ/h";

  ColumnDesign s;
  s.name = "T-101";
  s.stages = 18;
  s.top_pressure = 1400;
  s.distillate = 140;
  s.reflux_ratio = 1.8;
  s.separation = 0.55;
  s.base_composition = {0.001, 0.02, 0.20, 0.10, 0.15, 0.10, 0.10, 0.129, 0.10, 0.10};
  s.feeds = {{"Stabilizer Feed", 8, 300, 0.1}};
  // This side draw is vapour, so its flow counts among the vapour draws of its tray.
  s.side_draws = {{"Vapour Side Draw", 12, 15, true}};
  s.pump_arounds = {{"PA-1", 5, 3, 40, 20}};
  s.distillate_name = "Stabilizer Overhead";
  s.bottoms_name = "Stabilized Condensate";
  s.condenser_duty_name = "T-101 Condenser Q";
  s.reboiler_duty_name = "T-101 Reboiler Q";
  s.units.stage_pressure = "psia";
  s.units.stream_flow = "lbmole/h";
  cs.columns = {a, s};
  cs.with_auxiliaries = true;
  return cs;
}

}  // namespace

// The counts follow the operation's stream lists: feeds include the reboiler duty, and products
// include the distillate, the bottoms and the condenser duty. So feeds = 11 and products = 21 give
// 10 material feeds and 18 side draws.
CaseDesign SizedCase(int stages, int components, int feeds, int products, int pump_arounds) {
  if (feeds < 2 || products < 3) {
    throw Failure("a sized column needs 2 feeds (one the reboiler duty) and 3 products");
  }
  CaseDesign cs;
  cs.title = "Column of " + std::to_string(stages) + " stages and " + std::to_string(components) +
             " components";
  cs.name = "sized";
  // Only a component count is given; no components are named here.
  cs.components = components;
  ColumnDesign c;
  c.stages = stages;
  c.material_feeds = feeds - 1;
  c.side_draws_count = products - 3;
  c.pump_arounds_count = pump_arounds;
  // LaidOut gives each generated feed 100, so the distillate is 35% of the feed. With 10 feeds it
  // is 350, and with a reboiler the reflux is 3 × 350 = 1050.
  c.distillate = 35.0 * c.material_feeds;
  c.reflux_ratio = 3;
  c.top_pressure = 800;
  cs.columns = {c};
  return cs;
}

std::vector<std::string> ExampleNames() { return {"debutanizer", "gas-plant"}; }

CaseDesign Example(const std::string& name) {
  if (name == "debutanizer") return Debutanizer();
  if (name == "gas-plant") return GasPlant();
  throw Failure("no example called \"" + name + "\"");
}

}  // namespace fenwold::casegen
