// Generated cases read back through the built-in simulator, with the units
// and the paths the readers use: the column balances per component, every
// composition sums to 1, every stage balances, the profiles run the right way,
// products leave at their stage's state, and feed and draw stages come out
// with the numbering the converter expects.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "examples/casegen.h"
#include "sim/builtin_simulator.h"
#include "sim/failure.h"

namespace fenwold::casegen {
namespace {

using sim::Object;

// Items are indexed by Integer, so each 64-bit loop index is cast here, in one place.
Object At(const Object& collection, std::int64_t k) {
  return collection.Item(static_cast<Integer>(k));
}

double Sum(const std::vector<double>& x) {
  double s = 0;
  for (double e : x) s += e;
  return s;
}

// Only these three visible type names count as convertible columns; every test here skips any
// other operation.
bool IsConvertible(const Object& op) {
  const std::string type = op.Get("VisibleTypeName").Text();
  return type == "Distillation" || type == "Refluxed Absorber" || type == "Column Sub-Flowsheet";
}

// Component flows of a material stream, kgmole/s, as the stream reader splits
// it: molar flow x (1 - vf) in the liquid phase, x vf in the vapour phase.
std::vector<double> ComponentFlows(const Object& s, size_t nc) {
  const double flow = s.Get("StreamMolarFlow").GetValue("kgmole/s");
  const double vf = s.Get("StreamVapourFraction").Number();
  const Object phases = s.Get("StreamFluid").Get("FluidPhaseList");
  std::vector<double> out(nc, 0);
  for (std::int64_t p = 0; p < phases.Count(); ++p) {
    const Object phase = At(phases, p);
    const std::vector<double> x = phase.Get("MolarFractionsValue").Numbers();
    // Phase type 0 takes the vapour share, flow x vf, and every other phase the liquid share. With
    // flow 2, vf .25, a vapour fraction of .4 and a liquid fraction of .1, the component gets .2 +
    // .15 = .35.
    const double part = phase.Get("PhaseType").Number() == 0 ? flow * vf : flow * (1 - vf);
    for (size_t i = 0; i < nc; ++i) out[i] += part * x.at(i);
  }
  return out;
}

struct GeneratedCase {
  const char* label;
  CaseDesign design;
};

// The build 3870 copy of the debutanizer is the case where the feed and product test adds nothing
// to StageNumber, because only builds above 3870 get the added 1.
std::vector<GeneratedCase> Cases() {
  CaseDesign old_build = Example("debutanizer");
  old_build.program_build = 3870;
  return {
      {"debutanizer", Example("debutanizer")},
      {"gas-plant", Example("gas-plant")},
      {"sized 40x14", SizedCase(40, 14, 4, 8, 3)},
      {"debutanizer, build 3870", old_build},
  };
}

// Every convertible column of the generated cases, with a label for messages.
// The case stays open as long as its column is held.
struct ConvertibleColumn {
  std::shared_ptr<sim::BuiltinCase> doc;
  std::string tag;
  Object op;
};

// Each case text is generated and opened once; every convertible column found in it gets a copy of
// that one document pointer, and its tag joins the case label to the operation's name.
std::vector<ConvertibleColumn> ConvertibleColumns() {
  std::vector<ConvertibleColumn> columns;
  for (const GeneratedCase& c : Cases()) {
    const auto doc = sim::OpenCaseText(MakeCaseText(c.design), c.label);
    const Object ops = doc->Root().Get("Flowsheet").Get("Operations");
    for (std::int64_t k = 0; k < ops.Count(); ++k) {
      const Object op = At(ops, k);
      if (!IsConvertible(op)) continue;
      columns.push_back({doc, std::string(c.label) + " " + op.Get("name").Text(), op});
    }
  }
  return columns;
}

TEST(GeneratedCase, BalancesPerComponentThroughTheSimulator) {
  const std::vector<ConvertibleColumn> columns = ConvertibleColumns();
  // One column each in three cases, two in the gas plant: none goes unchecked.
  ASSERT_EQ(columns.size(), 5u);
  for (const ConvertibleColumn& column : columns) {
    const Object& op = column.op;
    const std::string& tag = column.tag;
    // The component count comes from the first fluid carrier of the column's flowsheet and is used
    // for every stream of that column.
    const size_t nc = static_cast<size_t>(At(op.Get("ColumnFlowsheet").Get("FluidCarrierList"), 0)
                                              .Get("FluidPackage")
                                              .Get("Components")
                                              .Count());
    std::vector<double> in(nc, 0), out(nc, 0);
    // Energy streams are skipped; every other feed or product adds its per-component flows to the
    // total it is given.
    auto add = [&](const Object& list, std::vector<double>& total) {
      for (std::int64_t i = 0; i < list.Count(); ++i) {
        const Object s = At(list, i).As(sim::Kind::kStream);
        if (s.Get("IsEnergyStream").Boolean()) continue;
        const std::vector<double> f = ComponentFlows(s, nc);
        for (size_t j = 0; j < nc; ++j) total[j] += f[j];
      }
    };
    add(op.Get("ColumnFeedList"), in);
    add(op.Get("ColumnProductList"), out);
    // The tolerances are relative to the total feed: with 10 kgmole/s fed, the products may be off
    // by 1E-06 kgmole/s, both in total and per component.
    const double scale = Sum(in);
    ASSERT_GT(scale, 0) << tag;
    EXPECT_NEAR(Sum(out), scale, 1e-7 * scale) << tag;
    for (size_t j = 0; j < nc; ++j) {
      EXPECT_NEAR(out[j], in[j], 1e-7 * scale) << tag << " component " << j;
    }
  }
}

TEST(GeneratedCase, StagesBalanceAndRunFromLightAndColdToHeavyAndHot) {
  for (const ConvertibleColumn& column : ConvertibleColumns()) {
    const Object& op = column.op;
    const std::string& tag = column.tag;
    const Object stages = op.Get("ColumnFlowsheet").Get("ColumnStageList");
    const std::int64_t n = stages.Count();
    // Liquid and vapour going on to the neighbours: the stage's flows less its draws.
    std::vector<double> liquid(n), vapour(n), net_liquid(n), net_vapour(n), fed(n);
    for (std::int64_t j = 0; j < n; ++j) {
      const Object s = At(stages, j).Get("SeparationStage").As(sim::Kind::kSeparationStage);
      // Each stage's index must equal its place in the list, which the balance below relies on
      // when it takes j - 1 and j + 1 as the neighbours.
      EXPECT_EQ(s.Get("StageIndex").Number(), j) << tag;
      liquid[j] = net_liquid[j] = s.Get("StageLiquidFlow").GetValue("kgmole/s");
      vapour[j] = net_vapour[j] = s.Get("StageVapourFlow").GetValue("kgmole/s");
      const Object draws = s.Get("StageDrawList");
      // Draws leave the stage, so their liquid share, flow x (1 - vf), and vapour share, flow x
      // vf, are subtracted from what passes on to the neighbours.
      for (std::int64_t d = 0; d < draws.Count(); ++d) {
        const Object draw = At(draws, d).As(sim::Kind::kStream);
        const double flow = draw.Get("StreamMolarFlow").GetValue("kgmole/s");
        const double vf = draw.Get("StreamVapourFraction").Number();
        net_liquid[j] -= flow * (1 - vf);
        net_vapour[j] -= flow * vf;
      }
      const Object feeds = s.Get("FeedStreams");
      // Only material feeds count towards the stage's molar input; energy feeds are skipped.
      for (std::int64_t f = 0; f < feeds.Count(); ++f) {
        const Object feed = At(feeds, f);
        if (!feed.Get("IsEnergyStream").Boolean()) {
          fed[j] += feed.Get("StreamMolarFlow").GetValue("kgmole/s");
        }
      }
      for (const char* fluid : {"StageLiquid", "StageVapour"}) {
        EXPECT_NEAR(Sum(s.Get(fluid).Get("MolarFractionsValue").Numbers()), 1, 1e-9)
            << tag << " stage " << j << " " << fluid;
      }
      EXPECT_GT(s.Get("StageVapour").Get("MolarEnthalpy").GetValue("kJ/kgmole"),
                s.Get("StageLiquid").Get("MolarEnthalpy").GetValue("kJ/kgmole"))
          << tag << " stage " << j;
      // Going down the list, each stage must be strictly hotter and at strictly higher pressure
      // than the one above it; the first stage has nothing above it to compare with.
      if (j > 0) {
        const Object above = At(stages, j - 1).Get("SeparationStage");
        EXPECT_GT(s.Get("Temperature").GetValue("C"), above.Get("Temperature").GetValue("C"))
            << tag << " stage " << j;
        EXPECT_GT(s.Get("Pressure").GetValue("kPa"), above.Get("Pressure").GetValue("kPa"))
            << tag << " stage " << j;
      }
    }
    // Into stage j go the net liquid of stage j - 1, the net vapour of stage j + 1 and the
    // material feeds; out go the stage's full liquid and vapour flows. The top stage gets no
    // liquid from above, and the bottom stage no vapour from below.
    for (std::int64_t j = 0; j < n; ++j) {
      const double in =
          (j > 0 ? net_liquid[j - 1] : 0) + (j + 1 < n ? net_vapour[j + 1] : 0) + fed[j];
      // Flows are written to 7 significant digits.
      EXPECT_NEAR(in, liquid[j] + vapour[j], 1e-6 * in) << tag << " stage " << j;
    }
  }
}

// Walks a product or feed the way the topology reader does and returns the
// stage it is found on (the last match; vapour draws after liquid draws), and
// whether the match was a vapour draw.
struct Found {
  Object stage;
  bool vapour = false;
  int matches = 0;
};

// The lists are walked in the order given, each over all its stages. Each name match overwrites
// stage and vapour and adds 1 to matches, so the result holds the last match and matches reveals
// duplicates.
Found FindOnStages(const Object& column_flowsheet, const std::vector<const char*>& lists,
                   const char* streams, const std::string& name) {
  Found found;
  for (const char* list : lists) {
    const Object stages = column_flowsheet.Get(list);
    for (std::int64_t s = 0; s < stages.Count(); ++s) {
      const Object t = At(stages, s);
      const Object in = t.Get("SeparationStage").Get(streams);
      for (std::int64_t k = 0; k < in.Count(); ++k) {
        if (At(in, k).Get("name").Text() == name) {
          found.stage = t;
          found.vapour = std::string(list) == "VapourDrawColumnStages";
          ++found.matches;
        }
      }
    }
  }
  return found;
}

TEST(GeneratedCase, FeedsAndProductsSitOnTheirStagesAtTheStagesState) {
  for (const ConvertibleColumn& column : ConvertibleColumns()) {
    const Object& op = column.op;
    const std::string& tag = column.tag;
    const double build = op.Get("ColumnApplication").Get("ProgramBuild").Number();
    // Builds above 3870 need 1 added to StageNumber to reach StageIndex + 1, while build 3870 must
    // report it directly. For a feed at StageIndex 4, a newer build must give StageNumber 4, and
    // build 3870 StageNumber 5.
    const int adjust = build > 3870 ? 1 : 0;

    const Object feeds = op.Get("ColumnFeedList");
    for (std::int64_t i = 0; i < feeds.Count(); ++i) {
      const Object feed = At(feeds, i).As(sim::Kind::kStream);
      const std::string name = feed.Get("name").Text();
      // The search runs in the column flowsheet of the feed's first downstream operation, and a
      // feed must be found exactly once.
      const Object flowsheet = At(feed.Get("DownstreamOpers"), 0).Get("ColumnFlowsheet");
      const Found f = FindOnStages(flowsheet, {"FeedColumnStages"}, "FeedStreams", name);
      ASSERT_EQ(f.matches, 1) << tag << " feed " << name;
      // The converter's feed stage is the stage's place in the file, numbered from 1.
      EXPECT_EQ(f.stage.Get("StageNumber").Number() + adjust,
                f.stage.Get("SeparationStage").Get("StageIndex").Number() + 1)
          << tag << " feed " << name;
    }

    const Object products = op.Get("ColumnProductList");
    for (std::int64_t i = 0; i < products.Count(); ++i) {
      const Object product = At(products, i).As(sim::Kind::kStream);
      const std::string name = product.Get("name").Text();
      const Object flowsheet = At(product.Get("UpstreamOpers"), 0).Get("ColumnFlowsheet");
      // The vapour draw list is searched last, so a vapour draw with the same name wins over a
      // liquid one; at least one match is required.
      const Found f = FindOnStages(flowsheet, {"LiquidDrawColumnStages", "VapourDrawColumnStages"},
                                   "DrawStreams", name);
      ASSERT_GE(f.matches, 1) << tag << " product " << name;
      // Stage numbering is checked only when the last match was a liquid draw.
      if (!f.vapour) {
        EXPECT_EQ(f.stage.Get("StageNumber").Number() + adjust,
                  f.stage.Get("SeparationStage").Get("StageIndex").Number() + 1)
            << tag << " product " << name;
      }
      // Energy products are left out of the temperature and composition checks that follow.
      if (product.Get("IsEnergyStream").Boolean()) continue;
      const Object stage = f.stage.Get("SeparationStage");
      // Only a vapour fraction of exactly 1 compares the product with the stage vapour; any other
      // fraction, including partly vapour, compares it with the stage liquid.
      const bool vapour = product.Get("StreamVapourFraction").Number() == 1;
      EXPECT_NEAR(product.Get("StreamTemperature").GetValue("C"),
                  stage.Get("Temperature").GetValue("C"), 1e-3)
          << tag << " product " << name;
      const std::vector<double> x = product.Get("StreamFluid").Get("MolarFractionsValue").Numbers();
      const std::vector<double> at_stage =
          stage.Get(vapour ? "StageVapour" : "StageLiquid").Get("MolarFractionsValue").Numbers();
      ASSERT_EQ(x.size(), at_stage.size()) << tag << " product " << name;
      for (size_t j = 0; j < x.size(); ++j) {
        // EXPECT_DOUBLE_EQ allows four units in the last place, so the product's fractions must
        // equal the stage's almost to the bit.
        EXPECT_DOUBLE_EQ(x[j], at_stage[j]) << tag << " product " << name << " component " << j;
      }
    }
  }
}

TEST(GeneratedCase, SizedCaseHasTheRequestedCounts) {
  struct {
    int stages, components, feeds, products, pump_arounds;
  } cases[] = {{5, 101, 11, 21, 11}, {3, 1, 2, 3, 0}, {12, 30, 3, 5, 2}};
  for (const auto& c : cases) {
    const std::string tag =
        std::to_string(c.stages) + " stages, " + std::to_string(c.components) + " components";
    const auto doc = sim::OpenCaseText(
        MakeCaseText(SizedCase(c.stages, c.components, c.feeds, c.products, c.pump_arounds)), tag);
    const Object op = At(doc->Root().Get("Flowsheet").Get("Operations"), 0);
    const Object flowsheet = op.Get("ColumnFlowsheet");
    EXPECT_EQ(flowsheet.Get("ColumnStageList").Count(), c.stages) << tag;
    EXPECT_EQ(
        At(flowsheet.Get("FluidCarrierList"), 0).Get("FluidPackage").Get("Components").Count(),
        c.components)
        << tag;
    EXPECT_EQ(op.Get("ColumnFeedList").Count(), c.feeds) << tag;
    EXPECT_EQ(op.Get("ColumnProductList").Count(), c.products) << tag;
    EXPECT_EQ(flowsheet.Get("ColumnPumpAroundList").Count(), c.pump_arounds) << tag;
    const std::vector<std::string> names =
        At(flowsheet.Get("FluidCarrierList"), 0).Get("FluidPackage").Get("Components").Names();
    // Each pair of component names is compared once, so 101 names take 5050 checks.
    for (size_t i = 1; i < names.size(); ++i) {
      for (size_t j = 0; j < i; ++j) EXPECT_NE(names[i], names[j]) << tag;
    }
  }
}

TEST(GeneratedCase, MakeCaseIsTheDocumentOfItsText) {
  for (const GeneratedCase& c : Cases()) {
    EXPECT_EQ(MakeCase(c.design), nlohmann::json::parse(MakeCaseText(c.design))) << c.label;
    // The text made with a second argument of -1 must parse to the same document as well.
    EXPECT_EQ(MakeCase(c.design), nlohmann::json::parse(MakeCaseText(c.design, -1))) << c.label;
  }
}

TEST(GeneratedCase, ImpossibleDesignsFailWithTheReason) {
  // Each impossible design is the debutanizer with one change made to its first column.
  auto with = [](auto change) {
    CaseDesign design = Example("debutanizer");
    change(design.columns[0]);
    return design;
  };
  struct {
    const char* label;
    CaseDesign design;
    const char* reason;
  } cases[] = {
      {"feed on the condenser", with([](ColumnDesign& c) { c.feeds[0].stage = 0; }),
       "column T-100: feed Debutanizer Feed on stage 0, not a tray (1 to 22)"},
      {"draw past the trays", with([](ColumnDesign& c) { c.side_draws[0].stage = 23; }),
       "column T-100: side draw Side Draw on stage 23, not a tray (1 to 22)"},
      {"pump-around upside down", with([](ColumnDesign& c) { c.pump_arounds[0].return_stage = 8; }),
       "column T-100: pump-around PA-1 returns below its draw"},
      {"overhead larger than the feed", with([](ColumnDesign& c) { c.distillate = 240; }),
       "column T-100: the bottoms flow would not be positive"},
      {"absorber without vapour", with([](ColumnDesign& c) {
         c.reboiler = false;
         c.feeds[0].vapour_fraction = 0;
       }),
       "column T-100: the reflux would not be positive"},
  };
  // MakeCaseText must throw Failure with exactly the expected message; returning normally counts
  // as a failure of its own.
  for (const auto& c : cases) {
    try {
      MakeCaseText(c.design);
      ADD_FAILURE() << c.label << ": no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(std::string(failure.what()), c.reason) << c.label;
    }
  }
  CaseDesign unknown = Example("debutanizer");
  // Replacing the last component name leaves a design that is valid except for a name the
  // component library does not have.
  unknown.component_names.back() = "Unobtainium";
  try {
    MakeCaseText(unknown);
    ADD_FAILURE() << "unknown component: no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(std::string(failure.what()), "no library component called \"Unobtainium\"");
  }
}

}  // namespace
}  // namespace fenwold::casegen
