/*
 * Tests the real object model over a small case document written inline as JSON, and over the
 * bundled example cases. Each test opens the case with sim::OpenCaseText or sim::OpenCaseFile and
 * serves its root with ServeCase. It walks dotted member paths from the served case with At, one
 * Invoke per step, and turns the answers into short texts with Render so that expected values can
 * be written as strings. Between them the tests cover the real member names per kind and per
 * profile, methods against properties, the reasons calls fail with, Quit, identity and type of
 * objects reached two ways, a column's converged state, profile names, and the components a
 * column's streams carry.
 */
#include "tests/comserver/real_model.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sim/builtin_simulator.h"
#include "tests/sim/case_test_util.h"
#include "tests/test_paths.h"

namespace fenwold::testing {
namespace {

// A column of one stage whose column flowsheet lists its energy stream first,
// a pump-around whose name differs from its PumpAroundName, and a stage heat
// flow that is not known.
constexpr const char* kCase = R"({
  "$format": "fenwold-case/1", "name": "small", "CaseTitle": "Small", "CaseValid": 1,
  "Application": {"name": "Simulator", "ProgramBuild": 3871},
  "Flowsheet": {
    "Streams": [
      {"name": "Feed", "IsEnergyStream": false,
       "StreamTemperature": {"$value": 350, "$unit": "K"},
       "StreamPressure": {"$fail": "pressure not solved"},
       "StreamMolarFlow": {"$value": 3.6, "$unit": "kgmole/h"},
       "StreamVapourFraction": {"$value": null, "$unit": "kgmole/s"},
       "StreamComponentList": [{"name": "Propane"}, {"name": "n-Butane"}],
       "StreamFluid": {"MolarFractionsValue": [0.25, 0.75],
                       "FluidPhaseList": [{"PhaseType": 1}]},
       "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}]},
      {"name": "Q", "IsEnergyStream": true, "HeatFlow": {"$value": 10, "$unit": "kW"}}],
    "FlowsheetStreamList": {"$ref": "/Flowsheet/Streams"},
    "Operations": [
      {"name": "T-1", "TypeName": "distillation", "VisibleTypeName": "Distillation",
       "IsValid": true, "ColumnApplication": {"$ref": "/Application"},
       "ColumnFeedList": [{"$ref": "/Flowsheet/Streams/0"}, {"$ref": "/Flowsheet/Streams/1"}],
       "ColumnFlowsheet": {
         "Streams": [{"$ref": "/Flowsheet/Streams/1"}, {"$ref": "/Flowsheet/Streams/0"}],
         "FluidCarrierList": [{"FluidPackage": {"name": "Basis-1",
                                                "Components": [{"name": "Propane"}]}}],
         "ColumnStageList": [{"name": "1__Main TS", "StageNumber": 1, "SeparationStage": {
           "StageIndex": 0, "Temperature": {"$value": 350, "$unit": "K"},
           "ExternalHeatFlow": {"$value": null, "$unit": "kJ/s"},
           "StageLiquidFlow": {"$value": 0.5, "$unit": "kgmole/s"},
           "StageLiquid": {"MolarFractionsValue": [0.5, 0.5],
                           "FluidPhaseList": [{"PhaseType": 1,
                             "SurfaceTension": {"$value": 7.5, "$unit": "dyne/cm"}}]},
           "FeedStreams": [{"$ref": "/Flowsheet/Streams/0"}], "DrawStreams": []}}],
         "ColumnPumpAroundList": [{"name": "pa", "PumpAroundName": "PA-1",
           "PumpAroundDrawStage": {"$ref":
             "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage"}}]}},
      {"name": "E-1", "TypeName": "heater", "VisibleTypeName": "Heater", "IsValid": false}]}
})";

// Paths from the served case to operation 0 (T-1) and its column flowsheet, first column stage and
// that stage's separation stage; they use the real names (ColumnStages), not the document's
// (ColumnStageList).
constexpr const char* kColumn = "Flowsheet.Operations.Item(0).ColumnFlowsheet";
constexpr const char* kStage = "Flowsheet.Operations.Item(0).ColumnFlowsheet.ColumnStages.Item(0)";
constexpr const char* kSeparation =
    "Flowsheet.Operations.Item(0).ColumnFlowsheet.ColumnStages.Item(0).SeparationStage";

// Gives each alternative of RealValue its own form, so that a count ("count 1") is told apart from
// a number ("1") and a flag, and an object shows only as its kind's name, e.g. "<separation
// stage>".
std::string Render(const RealValue& value) {
  std::ostringstream out;
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out << "nothing";
        } else if constexpr (std::is_same_v<T, std::string>) {
          out << '"' << v << '"';
        } else if constexpr (std::is_same_v<T, double>) {
          // Default stream precision (six significant digits) prints a converted value such as 350
          // - 273.15 as 76.85 even where the subtraction leaves rounding error in the last bits.
          out << v;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          out << "count " << v;
        } else if constexpr (std::is_same_v<T, bool>) {
          out << (v ? "true" : "false");
        } else if constexpr (std::is_same_v<T, std::vector<double>> ||
                             std::is_same_v<T, std::vector<std::string>>) {
          out << '[';
          // Items are separated by one space with none before the first, so two fractions render
          // as [0.25 0.75] and names as [Feed Q].
          for (std::size_t i = 0; i < v.size(); ++i) out << (i == 0 ? "" : " ") << v[i];
          out << ']';
        } else {
          out << '<' << RealKindName(v.kind()) << '>';
        }
      },
      value);
  return out.str();
}

// Invokes each member of `path` ("A.Item(0).GetValue(\"C\")": members joined
// by '.', an argument a whole number or a quoted text) on what the one before
// answered.
RealValue At(const RealObject& start, const std::string& path) {
  // Starting from the case as a RealValue lets the loop treat the first step like every later one.
  RealValue value = start;
  std::istringstream steps(path);
  std::string step;
  // Steps are split on every '.', so an argument must not contain a dot; only one argument per
  // step is parsed.
  while (std::getline(steps, step, '.')) {
    const auto* object = std::get_if<RealObject>(&value);
    // A step after an answer that is no object fails with that step and the answer, e.g.
    // "Title.Value.X" gives "X" asked of "Small".
    if (object == nullptr) throw Failure("\"" + step + "\" asked of " + Render(value));
    std::vector<RealArgument> arguments;
    const std::size_t open = step.find('(');
    if (open != std::string::npos) {
      // Takes the text between '(' and the last character, which must be ')': for "Item(12)" open
      // is 4 and the length 8, so substr(5, 2) gives "12".
      const std::string argument = step.substr(open + 1, step.size() - open - 2);
      // A quoted argument becomes a text without its quotes; anything else is read as a whole
      // number for a position.
      if (argument.front() == '"')
        arguments.emplace_back(argument.substr(1, argument.size() - 2));
      else
        arguments.emplace_back(std::stoll(argument));
      // Cuts the argument off so that only the member's name is invoked.
      step.resize(open);
    }
    // Each Invoke reads the document afresh, so a path is answered from the document as it stands
    // at that call.
    value = object->Invoke(step, arguments);
  }
  return value;
}

// Throws std::bad_variant_access when the path's last answer is no object.
RealObject ObjectAt(const RealObject& start, const std::string& path) {
  return std::get<RealObject>(At(start, path));
}

// Opens the inline case and serves it; each call of Served opens a fresh document, and the fixture
// holds only the latest one in document_.
class RealModelTest : public ::testing::Test {
 protected:
  RealObject Served(ServerProfile profile = ServerProfile::kCurrent) {
    document_ = sim::OpenCaseText(kCase, "small.hsc");
    return ServeCase(document_->Root(), profile);
  }

 private:
  std::shared_ptr<sim::BuiltinCase> document_;
};

// A table of paths and the rendered answers expected; a Failure is reported for its path alone, so
// the cases after it still run.
TEST_F(RealModelTest, AnswersTheDocumentUnderTheRealNamesInTheRealShapes) {
  const std::string column = kColumn, stage = kStage, separation = kSeparation;
  // Worked values: Temperature's 350 K read in "C" is 350 - 273.15 = 76.85; StageLiquidFlow's 0.5
  // kgmole/s as MolarLiquidFlow in kgmole/h is 0.5 * 3600 = 1800; Feed's 3.6 kgmole/h as
  // MolarFlowValue is 3.6 / 3600 = 0.001. The null ExternalHeatFlow gives IsKnown false and the
  // empty value -32767. AttachedFeeds.Item(1) is the document's stream 1, Q, hence an energy
  // stream.
  const struct {
    std::string path;
    const char* answer;
  } cases[] = {
      // The case: its title a text variable, validity a flag.
      {"Title", "<text variable>"},
      {"Title.Value", "\"Small\""},
      {"IsValid", "true"},
      {"name", "\"small\""},
      {"Application.ProgramBuild", "3871"},
      // Operations by their type; a column operation's streams.
      {"Flowsheet.Operations.Item(0)", "<column operation>"},
      {"Flowsheet.Operations.Item(1)", "<operation>"},
      {"Flowsheet.Operations.Item(1).IsValid", "false"},
      {"Flowsheet.Operations.Item(0).AttachedFeeds.Item(1)", "<energy stream>"},
      {"Flowsheet.Operations.Item(0).Application.ProgramBuild", "3871"},
      // Streams from either of the document's lists; material and energy
      // streams apart, each with its type's name.
      {"Flowsheet.Streams.Names", "[Feed Q]"},
      {"Flowsheet.MaterialStreams.Count", "count 1"},
      {"Flowsheet.EnergyStreams.Item(0).TypeName", "\"energystream\""},
      {"Flowsheet.Streams.Item(\"Feed\").TypeName", "\"materialstream\""},
      // The column flowsheet: its Streams begin with the energy stream, its
      // MaterialStreams with the feed.
      {column + ".Streams.Item(0).name", "\"Q\""},
      {column + ".MaterialStreams.Item(0).name", "\"Feed\""},
      {column + ".MaterialStreams.Names", "[Feed]"},
      {column + ".FluidPackage.Components.Item(0).name", "\"Propane\""},
      // A column stage's number is a variable; its ...Value the number.
      {stage + ".StageNumber", "<variable>"},
      {stage + ".StageNumber.Value", "1"},
      {stage + ".StageNumberValue", "1"},
      {stage + ".name", "\"1__Main TS\""},
      {stage + ".SeparationStage", "<separation stage>"},
      // The separation stage: variables, ...Value in internal units, the
      // empty value for what is not known.
      {separation + ".IFaceStageNumber", "0"},
      {separation + ".Temperature.GetValue(\"C\")", "76.85"},
      {separation + ".Temperature.Value", "76.85"},
      {separation + ".TemperatureValue", "76.85"},
      {separation + ".ExternalHeatFlow.IsKnown", "false"},
      {separation + ".ExternalHeatFlow.GetValue(\"kJ/s\")", "-32767"},
      {separation + ".ExternalHeatFlowValue", "-32767"},
      {separation + ".MolarLiquidFlow.GetValue(\"kgmole/h\")", "1800"},
      {separation + ".Liquid", "<fluid>"},
      {separation + ".Liquid.MolarFractionsValue", "[0.5 0.5]"},
      {separation + ".Liquid.FluidPhases.Item(0).SurfaceTension.GetValue(\"dyne/cm\")", "7.5"},
      {separation + ".FeedStreams.Item(0).name", "\"Feed\""},
      {separation + ".DrawStreams.Count", "count 0"},
      // A pump-around's name is its PumpAroundName; its stages separation
      // stages.
      {column + ".LiquidPumpArounds.Item(0).name", "\"PA-1\""},
      {column + ".LiquidPumpArounds.Names", "[pa]"},
      {column + ".LiquidPumpArounds.Item(0).DrawStage.IFaceStageNumber", "0"},
      // A material stream: variables, the fluid a method's answer, a fluid
      // package of the stream's components, fractions as a variable.
      {"Flowsheet.Streams.Item(0).IsEnergyStream", "false"},
      {"Flowsheet.Streams.Item(0).Temperature.GetValue(\"K\")", "350"},
      {"Flowsheet.Streams.Item(0).MolarFlowValue", "0.001"},
      {"Flowsheet.Streams.Item(0).DuplicateFluid", "<fluid>"},
      {"Flowsheet.Streams.Item(0).DuplicateFluid.FluidPhases.Item(0).PhaseType", "1"},
      {"Flowsheet.Streams.Item(0).FluidPackage.Components.Names", "[Propane n-Butane]"},
      {"Flowsheet.Streams.Item(0).ComponentMolarFraction.Value", "[0.25 0.75]"},
      {"Flowsheet.Streams.Item(0).DownstreamOpers.Item(0)", "<column operation>"},
      {"Flowsheet.Streams.Item(1).HeatFlow.GetValue(\"kJ/s\")", "10"},
  };
  // One served case answers every path, since each path starts again from the case.
  const RealObject served = Served();
  for (const auto& c : cases) {
    try {
      EXPECT_EQ(Render(At(served, c.path)), c.answer) << c.path;
    } catch (const Failure& failure) {
      ADD_FAILURE() << c.path << " failed: " << failure.what();
    }
  }
}

// Checks Knows for both profiles on objects reached by paths in the current version; the members
// that differ are the column flowsheet's MaterialStreams and the separation stage's molar liquid
// flow, MolarLiquidFlow or LiquidMolarFlow.
TEST_F(RealModelTest, KnowsTheMembersOfEachKindAndNoOthers) {
  const std::string column = kColumn, stage = kStage, separation = kSeparation;
  const struct {
    std::string object;  // a path from the case; empty: the case
    const char* member;
    // Whether the member is known by the kCurrent profile.
    bool known;        // by the current version
    // Whether the member is known by the kOtherVersion profile.
    bool known_other;  // by the other version
  } cases[] = {
      {"", "Title", true, true},
      {"", "CaseTitle", false, false},
      {"", "CaseValid", false, false},
      {"", "Name", true, true},  // letter case aside
      {"", "FULLNAME", false, false},
      {"Flowsheet", "FlowsheetStreamList", false, false},
      {"Flowsheet", "MaterialStreams", true, true},
      {"Flowsheet", "ColumnStages", false, false},
      {column, "ColumnStageList", false, false},
      {column, "ColumnStages", true, true},
      {column, "FluidCarrierList", false, false},
      {column, "MaterialStreams", true, false},
      {column, "Streams", true, true},
      {column, "FluidPackage", true, true},
      {column, "CfsConverged", false, false},  // the document has no converged state
      {"Flowsheet.Operations.Item(0)", "ColumnFeedList", false, false},
      {"Flowsheet.Operations.Item(0)", "AttachedFeeds", true, true},
      {"Flowsheet.Operations.Item(1)", "ColumnFlowsheet", false, false},
      {stage, "StageNumberValue", true, true},
      {stage, "StageIndex", false, false},
      {stage, "Temperature", false, false},
      {separation, "MolarLiquidFlow", true, false},
      {separation, "LiquidMolarFlow", false, true},
      {separation, "StageLiquidFlow", false, false},
      {separation, "StageDrawList", false, false},
      {separation, "StageIndex", false, false},
      {separation, "IFaceStageNumber", true, true},
      {"Flowsheet.Streams.Item(0)", "StreamTemperature", false, false},
      {"Flowsheet.Streams.Item(0)", "StreamFluid", false, false},
      {"Flowsheet.Streams.Item(0)", "FluidPackage", true, true},
      {"Flowsheet.Streams.Item(1)", "FluidPackage", false, false},
      {"Flowsheet.Streams.Item(1)", "Temperature", false, false},
      {"Flowsheet.Streams.Item(0).ComponentMolarFraction", "OffsetNames", false, false},
      {"Flowsheet.Streams.Item(0).DuplicateFluid", "FluidPhaseList", false, false},
      {"Flowsheet.Streams.Item(0).DuplicateFluid", "SurfaceTension", false, false},
      {"Flowsheet.Streams.Item(0).DuplicateFluid.FluidPhases.Item(0)", "SurfaceTension", true,
       true},
      {column + ".LiquidPumpArounds.Item(0)", "PumpAroundName", false, false},
      {column + ".LiquidPumpArounds.Item(0)", "DrawStage", true, true},
      {"Flowsheet.Streams", "Names", true, true},
      {"Title", "GetValue", false, false},
  };
  // Two cases are served, one per profile; the second call of Served replaces the document the
  // fixture holds.
  const RealObject current = Served();
  const RealObject other = Served(ServerProfile::kOtherVersion);
  for (const auto& c : cases) {
    // An empty path stands for the case itself (At would also answer the case for it, taking no
    // step).
    const auto object = [&](const RealObject& served) {
      return c.object.empty() ? served : ObjectAt(served, c.object);
    };
    EXPECT_EQ(object(current).Knows(c.member), c.known) << c.object << " " << c.member;
    EXPECT_EQ(object(other).Knows(c.member), c.known_other) << c.object << " " << c.member;
  }
  // Every object begins with the members of every object of the type library.
  const char* const common[] = {
      "Application", "Parent",          "IsValid",         "name",
      "OpenStorage", "UniqueID",        "TaggedName",      "Moniker",
      "TypeName",    "VisibleTypeName", "GetUserVariable", "CreateUserVariable"};
  // Objects of several kinds, a collection, a text variable and a variable among them, each
  // expected to know every member in common.
  const std::string paths[] = {"Flowsheet", column,
                               separation,  column + ".ColumnStages",
                               "Title",     "Flowsheet.Streams.Item(0).Temperature"};
  for (const std::string& path : paths)
    for (const char* member : common) EXPECT_TRUE(ObjectAt(current, path).Knows(member)) << path;
}

// IsMethod is true only for a member the kind lists as a method: false for a property such as
// Temperature or IsKnown and false for a member no kind has. Close is a method of the case, which
// the flowsheet does not know at all.
TEST_F(RealModelTest, MethodsAreMethods) {
  const RealObject served = Served();
  const RealObject stream = ObjectAt(served, "Flowsheet.Streams.Item(0)");
  EXPECT_TRUE(stream.IsMethod("DuplicateFluid"));
  EXPECT_FALSE(stream.IsMethod("Temperature"));
  EXPECT_TRUE(ObjectAt(served, "Flowsheet.Streams.Item(0).Temperature").IsMethod("GetValue"));
  EXPECT_FALSE(ObjectAt(served, "Flowsheet.Streams.Item(0).Temperature").IsMethod("IsKnown"));
  EXPECT_TRUE(ObjectAt(served, "Application").IsMethod("Quit"));
  EXPECT_TRUE(served.IsMethod("Close"));
  EXPECT_FALSE(ObjectAt(served, "Flowsheet").Knows("Close"));
  EXPECT_FALSE(stream.IsMethod("NoSuchMember"));
}

// Each path must fail with a text containing the given part of the reason; a member the kind lacks
// and a member it lists without a document value fail with different reasons.
TEST_F(RealModelTest, FailsWhereTheDocumentGivesNoValueOrAFailure) {
  const std::string separation = kSeparation;
  // Stream 1 is Q, an energy stream, so its FluidPackage is a member its kind lacks, while Feed's
  // FluidPackage is known but has no name in the document. The column's MaterialStreams holds only
  // Feed, so its positions run from 0 to 0. Title.Value(1) fails for its argument.
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      // A member the kind lacks.
      {"CaseTitle", "the case has no such member"},
      {separation + ".StageLiquidFlow", "has no such member"},
      // Members the kind has, without a value in the document.
      {"Parent", "Parent of the case at \"\": the case document gives no value for it"},
      {separation + ".HeavyLiquid", "gives no value"},
      {separation + ".Pressure", "gives no value"},
      {"Flowsheet.Streams.Item(0).FluidPackage.name", "gives no value"},
      {"Flowsheet.Streams.Item(1).FluidPackage", "has no such member"},
      // The document's failure, with its reason.
      {"Flowsheet.Streams.Item(0).Pressure", "pressure not solved"},
      // VapourFractionValue raises where the value is not known.
      {"Flowsheet.Streams.Item(0).VapourFractionValue", "the vapour fraction is not known"},
      // Positions outside a collection, arguments that do not fit.
      {std::string(kColumn) + ".MaterialStreams.Item(1)", "position 1 is outside 0 to 0"},
      {"Flowsheet.Streams.Item(2)", "position 2 is outside"},
      {"Flowsheet.Streams.Item(\"Nobody\")", "has no member named \"Nobody\""},
      {"Title.Value(1)", "it takes no arguments"},
  };
  const RealObject served = Served();
  for (const auto& c : cases) {
    // FailureOf runs the call and answers the reason of the Failure it throws.
    const std::string reason = sim::testing::FailureOf([&] { At(served, c.path); });
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.path << " gave: " << reason;
  }
}

// Quit answers nothing; afterwards a new path from the case fails, and so does a call of an object
// obtained before Quit (title).
TEST_F(RealModelTest, QuitEndsEveryLaterCall) {
  const RealObject served = Served();
  const RealObject title = ObjectAt(served, "Title");
  ASSERT_EQ(Render(At(served, "Application.Quit")), "nothing");
  // FailureOf gives "(no failure)" when nothing is thrown, so a different text means the call
  // failed.
  EXPECT_NE(sim::testing::FailureOf([&] { At(served, "Flowsheet"); }), "(no failure)");
  EXPECT_NE(sim::testing::FailureOf([&] { title.Invoke("Value"); }), "(no failure)");
}

// Feed reached through the flowsheet's Streams and through the column's AttachedFeeds is one
// document value (both lists refer to /Flowsheet/Streams/0), so the identities are equal; the two
// Application paths are equal in the same way.
TEST_F(RealModelTest, OneObjectReachedTwoWaysIsOneObjectOfOneType) {
  const RealObject served = Served();
  const RealObject feed = ObjectAt(served, "Flowsheet.Streams.Item(0)");
  const RealObject attached =
      ObjectAt(served, "Flowsheet.Operations.Item(0).AttachedFeeds.Item(0)");
  EXPECT_EQ(feed.Identity(), attached.Identity());
  EXPECT_EQ(ObjectAt(served, "Application").Identity(),
            ObjectAt(served, "Flowsheet.Operations.Item(0).Application").Identity());
  // Objects made of the stream's values are objects of their own.
  EXPECT_NE(feed.Identity(), ObjectAt(served, "Flowsheet.Streams.Item(0).FluidPackage").Identity());
  // Streams and MaterialStreams are two collection objects even though both serve Feed.
  EXPECT_NE(ObjectAt(served, "Flowsheet.Streams").Identity(),
            ObjectAt(served, "Flowsheet.MaterialStreams").Identity());
  // Types: one per kind, and the energy stream's apart.
  EXPECT_EQ(feed.Type(),
            ObjectAt(served, std::string(kColumn) + ".MaterialStreams.Item(0)").Type());
  EXPECT_NE(feed.Type(), ObjectAt(served, "Flowsheet.Streams.Item(1)").Type());
}

// The document records a column's converged state on the column operation
// (ColumnConverged); the server tells it as the column flowsheet's
// CfsConverged, which a column flowsheet whose state is recorded has as a type
// of its own.
TEST(RealModel, AColumnFlowsheetTellsItsColumnsConvergedState) {
  // Each case writes the operation's ColumnConverged into the document text and expects
  // CfsConverged's rendered answer, or its failure reason, to contain `answer`.
  const struct {
    const char* recorded;  // the operation's ColumnConverged
    // "0" is a number, which a flag reads as false because it is 0; the $fail value gives its
    // reason as the failure.
    const char* answer;    // CfsConverged, or the reason it fails with
  } cases[] = {
      {"false", "false"},
      {"true", "true"},
      {"0", "false"},
      {R"({"$fail": "solver busy"})", "solver busy"},
  };
  for (const auto& c : cases) {
    std::string document = kCase;
    // Inserting with length 0 before T-1's "IsValid": true (E-1 has "IsValid": false, so only T-1
    // matches) yields e.g. "ColumnConverged": false, "IsValid": true, ... in T-1.
    document.replace(document.find("\"IsValid\": true, \"ColumnApplication\""), 0,
                     "\"ColumnConverged\": " + std::string(c.recorded) + ", ");
    const auto opened = sim::OpenCaseText(document, "converged.hsc");
    const RealObject served = ServeCase(opened->Root(), ServerProfile::kCurrent);
    const RealObject column = ObjectAt(served, kColumn);
    EXPECT_TRUE(column.Knows("CfsConverged")) << c.recorded;
    // A recorded converged state, even a failing one, makes the column flowsheet's type its own.
    EXPECT_EQ(column.Type(), "column flowsheet with CfsConverged") << c.recorded;
    std::string answer;
    try {
      answer = Render(column.Invoke("CfsConverged"));
    } catch (const Failure& failure) {
      answer = failure.what();
    }
    EXPECT_NE(answer.find(c.answer), std::string::npos) << c.recorded << ": " << answer;
    // The operation itself has no such member, as the real one has not.
    EXPECT_FALSE(ObjectAt(served, "Flowsheet.Operations.Item(0)").Knows("ColumnConverged"));
    EXPECT_FALSE(ObjectAt(served, "Flowsheet.Operations.Item(0)").Knows("CfsConverged"));
  }
}

TEST(RealModel, ProfilesByName) {
  EXPECT_EQ(ProfileNamed(""), ServerProfile::kCurrent);
  EXPECT_EQ(ProfileNamed("current"), ServerProfile::kCurrent);
  EXPECT_EQ(ProfileNamed("other-version"), ServerProfile::kOtherVersion);
  // The failure lists the known names.
  EXPECT_EQ(sim::testing::FailureOf([] { ProfileNamed("v99"); }),
            "unknown server profile \"v99\" (known: current, other-version)");
}

// The first of a column flowsheet's material streams has the components the
// document's fluid carriers list, in every column of the bundled examples and
// of a document whose column flowsheet lists its fluid carriers but no
// streams: what lets the converter find them through the streams.
TEST(RealModel, AColumnsStreamsCarryTheComponentsOfItsFluidCarriers) {
  // Runs over the bundled examples and a test case whose column flowsheet lists fluid carriers but
  // no streams.
  const std::string examples = ExamplesFolder(), data = TestDataFolder();
  for (const std::string& example : {examples + "/debutanizer.hsc", examples + "/gas-plant.hsc",
                                     data + "/convert/small_column.hsc"}) {
    const auto opened = sim::OpenCaseFile(example);
    const RealObject served = ServeCase(opened->Root(), ServerProfile::kCurrent);
    const sim::Object operations = opened->Root().Get("Flowsheet").Get("Operations");
    // The expected components are read straight from the document with sim::Object calls, apart
    // from the model being tested.
    for (Integer i = 0; i < operations.Count(); ++i) {
      const std::string operation = "Flowsheet.Operations.Item(" + std::to_string(i) + ")";
      // Only operations the model serves as column operations have a column flowsheet here.
      if (ObjectAt(served, operation).kind() != RealKind::kColumnOperation) continue;
      const std::string column = operation + ".ColumnFlowsheet";
      const sim::Object components = operations.Item(i)
                                         .Get("ColumnFlowsheet")
                                         .Get("FluidCarrierList")
                                         .Item(Integer{0})
                                         .Get("FluidPackage")
                                         .Get("Components");
      std::string expected = "[";
      for (const std::string& name : components.Names())
        expected += (expected.size() == 1 ? "" : " ") + name;
      EXPECT_EQ(
          Render(At(served, column + ".MaterialStreams.Item(0).FluidPackage.Components.Names")),
          expected + "]")
          << example << " " << column;
      // Both the first material stream and the first of Streams must carry the components; in the
      // inline case these differ, but in these documents each must still answer them.
      EXPECT_EQ(Render(At(served, column + ".Streams.Item(0).FluidPackage.Components.Names")),
                expected + "]")
          << example << " " << column;
    }
  }
}

}  // namespace
}  // namespace fenwold::testing
