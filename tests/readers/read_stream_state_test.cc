#include "readers/read_stream_state.h"

#include <gtest/gtest.h>

#include "tests/readers/case_doc.h"

namespace fenwold::readers_test {
namespace {

// What the record held before the reader ran: shows the fields not written.
constexpr double kStale = 99;

StreamRecord StaleRecord() {
  StreamRecord r;
  r.Name = "Feed";
  r.Kind = "MATERIAL";
  r.Temperature = r.Pressure = r.LiquidFlow = r.VapourFlow = kStale;
  r.LiquidEnthalpy = r.LiquidEntropy = r.VapourEnthalpy = r.VapourEntropy = kStale;
  for (int k = 0; k < kMaxComponents; ++k)
    r.LiquidComposition.at(k) = r.VapourComposition.at(k) = kStale;
  return r;
}

// Reads the stream "/S" of a case into `record`; returns the failure reason or
// "no failure".
std::string ReadStream(const json& stream, StreamRecord& record) {
  const auto opened = Open({{"S", stream}});
  return FailureOf([&] { ReadStreamState(opened->Root().Get("S"), record); });
}

// Phases of two components: a vapour, a liquid, and a second liquid.
const json kVapour = Phase(0, {0.9, 0.1}, -1000, 150);
const json kLiquid = Phase(1, {0.2, 0.8}, -3000, 80);
const json kLiquid2 = Phase(2, {0.4, 0.6}, -5000, 60);

TEST(ReadStreamState, ReadsEveryFieldInTheUnitItAsksFor) {
  json stream = Stream({.phases = json::array({kVapour, kLiquid})});
  stream["StreamTemperature"] = Var(140, "F");
  stream["StreamPressure"] = Var(2, "bar");
  stream["StreamMolarFlow"] = Var(7200, "kgmole/h");
  stream["StreamFluid"]["FluidPhaseList"][1]["MolarEnthalpy"] = Var(-1000, "Btu/lbmole");
  stream["StreamFluid"]["FluidPhaseList"][0]["MolarEntropy"] = Var(1, "Btu/lbmole-F");
  StreamRecord record = StaleRecord();
  ASSERT_EQ(ReadStream(stream, record), "no failure");
  EXPECT_NEAR(record.Temperature, 60, 1e-9);
  EXPECT_NEAR(record.Pressure, 200, 1e-9);
  EXPECT_NEAR(record.LiquidFlow, 1.5, 1e-12);
  EXPECT_NEAR(record.VapourFlow, 0.5, 1e-12);
  EXPECT_NEAR(record.LiquidEnthalpy, -2326, 0.01);
  EXPECT_NEAR(record.VapourEntropy, 4.1868, 1e-3);
  // Name and Kind belong to the caller.
  EXPECT_EQ(record.Name, "Feed");
  EXPECT_EQ(record.Kind, "MATERIAL");
}

TEST(ReadStreamState, TakesEachValueFromThePhaseOfItsKind) {
  const double S = kStale;
  struct Case {
    const char* what;
    int components;
    double vapour_fraction;  // of a molar flow of 2 kgmole/s
    std::vector<json> phases;
    double liquid_flow, vapour_flow;
    double liquid_enthalpy, liquid_entropy, vapour_enthalpy, vapour_entropy;
    std::vector<double> liquid_x, vapour_x;  // entries 0 to n: entry n is past the stream's
  };
  json third = Phase(1, {0.5, 0.5}, -7000, 40);
  for (const char* member : {"PhaseType", "MolarFractionsValue", "MolarEnthalpy", "MolarEntropy"})
    third[member] = Fail("the third phase was read");
  // clang-format off
  const Case cases[] = {
      // what, n, vf, phases,
      //   liquid flow, vapour flow, liquid H, liquid S, vapour H, vapour S,
      //   liquid x, vapour x
      {"single vapour", 2, 0.25, {kVapour},
       1.5, 0.5, 0, 0, -1000, 150, {0, 0, S}, {0.9, 0.1, S}},
      {"single liquid", 2, 0.25, {kLiquid},
       1.5, 0.5, -3000, 80, 0, 0, {0.2, 0.8, S}, {0, 0, S}},
      {"vapour then liquid", 2, 0.25, {kVapour, kLiquid},
       1.5, 0.5, -3000, 80, -1000, 150, {0.2, 0.8, S}, {0.9, 0.1, S}},
      {"liquid then vapour", 2, 0.25, {kLiquid, kVapour},
       1.5, 0.5, -3000, 80, -1000, 150, {0.2, 0.8, S}, {0.9, 0.1, S}},
      // Compositions: the second liquid replaces the first and the vapour
      // table is not written; enthalpies and entropies: phase 0 is the liquid.
      {"two liquids", 2, 0.25, {kLiquid, kLiquid2},
       1.5, 0.5, -3000, 80, -5000, 60, {0.4, 0.6, S}, {S, S, S}},
      {"three phases", 2, 0.25, {kLiquid, kVapour, third},
       1.5, 0.5, -3000, 80, -1000, 150, {0.2, 0.8, S}, {0.9, 0.1, S}},
      {"vapour fraction 0", 2, 0, {kVapour, kLiquid},
       2, 0, -3000, 80, -1000, 150, {0.2, 0.8, S}, {0.9, 0.1, S}},
      {"fewer components than the column", 1, 0.25, {kLiquid},
       1.5, 0.5, -3000, 80, 0, 0, {0.2, S}, {0, S}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StreamRecord r = StaleRecord();
    const StreamLayout layout{
        .components = c.components, .vapour_fraction = c.vapour_fraction, .phases = json(c.phases)};
    ASSERT_EQ(ReadStream(Stream(layout), r), "no failure");
    EXPECT_EQ(r.Temperature, 60);
    EXPECT_EQ(r.Pressure, 200);
    EXPECT_DOUBLE_EQ(r.LiquidFlow, c.liquid_flow);
    EXPECT_DOUBLE_EQ(r.VapourFlow, c.vapour_flow);
    EXPECT_EQ(r.LiquidEnthalpy, c.liquid_enthalpy);
    EXPECT_EQ(r.LiquidEntropy, c.liquid_entropy);
    EXPECT_EQ(r.VapourEnthalpy, c.vapour_enthalpy);
    EXPECT_EQ(r.VapourEntropy, c.vapour_entropy);
    for (std::size_t k = 0; k < c.liquid_x.size(); ++k) {
      EXPECT_EQ(r.LiquidComposition.at(static_cast<long>(k)), c.liquid_x[k]) << "component " << k;
      EXPECT_EQ(r.VapourComposition.at(static_cast<long>(k)), c.vapour_x[k]) << "component " << k;
    }
  }
}

TEST(ReadStreamState, StopsAtTheFailingCallKeepingWhatWasWritten) {
  // An empty phase list takes the single-phase path, which asks for phase 0.
  StreamRecord empty = StaleRecord();
  EXPECT_NE(ReadStream(Stream({.phases = json::array()}), empty), "no failure");
  EXPECT_EQ(empty.Temperature, 60);
  EXPECT_EQ(empty.Pressure, 200);
  EXPECT_EQ(empty.LiquidFlow, 1.5);
  EXPECT_EQ(empty.VapourFlow, 0.5);
  EXPECT_EQ(empty.LiquidComposition.at(0), kStale);
  EXPECT_EQ(empty.LiquidEnthalpy, kStale);

  // A component count beyond 16 bits: nothing is written.
  StreamRecord many = StaleRecord();
  const json many_components = Stream({.components = 40000, .phases = json::array({kLiquid})});
  EXPECT_NE(ReadStream(many_components, many).find("40000"), std::string::npos);
  EXPECT_EQ(many.Temperature, kStale);

  // Three components, two fractions: entries 0 and 1 are written.
  StreamRecord short_array = StaleRecord();
  const std::string failure =
      ReadStream(Stream({.components = 3, .phases = json::array({kLiquid})}), short_array);
  EXPECT_NE(failure.find("MolarFractionsValue"), std::string::npos) << failure;
  EXPECT_EQ(short_array.LiquidComposition.at(1), 0.8);
  EXPECT_EQ(short_array.VapourComposition.at(1), 0);
  EXPECT_EQ(short_array.LiquidComposition.at(2), kStale);
  EXPECT_EQ(short_array.LiquidEnthalpy, kStale);
}

TEST(ReadStreamState, MoreThan101ComponentsStopAtEntry101) {
  // 102 components and 102 fractions per phase: the tables end at entry 100.
  const auto fractions = [](double base) {
    std::vector<double> x;
    for (int k = 0; k < 102; ++k) x.push_back(base + k / 1000.0);
    return x;
  };
  const json vapour = Phase(0, fractions(0.5), -1000, 150);
  const json liquid = Phase(1, fractions(0.1), -3000, 80);
  const double S = kStale;
  struct Case {
    const char* what;
    std::vector<json> phases;
    const char* failure;
    // Entries 0 and 100 of each table; S where not written.
    double liquid_x0, liquid_x100, vapour_x0, vapour_x100;
  };
  // clang-format off
  const Case cases[] = {
      // Each k writes the liquid entry, then the vapour entry.
      {"single liquid", {liquid}, "LiquidComposition(101)", 0.1, 0.2, 0, 0},
      {"single vapour", {vapour}, "LiquidComposition(101)", 0, 0, 0.5, 0.6},
      // The second phase's fractions are not reached.
      {"vapour then liquid", {vapour, liquid}, "VapourComposition(101)", S, S, 0.5, 0.6},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StreamRecord r = StaleRecord();
    const std::string failure =
        ReadStream(Stream({.components = 102, .phases = json(c.phases)}), r);
    EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    EXPECT_EQ(r.VapourFlow, 0.5);
    EXPECT_DOUBLE_EQ(r.LiquidComposition.at(0), c.liquid_x0);
    EXPECT_DOUBLE_EQ(r.LiquidComposition.at(100), c.liquid_x100);
    EXPECT_DOUBLE_EQ(r.VapourComposition.at(0), c.vapour_x0);
    EXPECT_DOUBLE_EQ(r.VapourComposition.at(100), c.vapour_x100);
    // Enthalpies and entropies follow the compositions: not written.
    EXPECT_EQ(r.LiquidEnthalpy, kStale);
    EXPECT_EQ(r.VapourEnthalpy, kStale);
    EXPECT_EQ(r.LiquidEntropy, kStale);
    EXPECT_EQ(r.VapourEntropy, kStale);
  }
}

}  // namespace
}  // namespace fenwold::readers_test
