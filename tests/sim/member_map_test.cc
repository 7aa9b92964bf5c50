#include "sim/member_map.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/sim/case_test_util.h"

namespace fenwold::sim {
namespace {

using testing::FailureOf;

using Path = MemberPath;
using Paths = std::vector<MemberPath>;

TEST(MemberMap, BuiltinTableAnswersEveryTypedOperationWithAConfidence) {
  const MemberMap map = MemberMap::Builtin();
  for (std::string_view op : TypedOperations())
    EXPECT_EQ(FailureOf([&] { map.Candidates(op); }), "(no failure)") << op;
  for (const MemberEntry& entry : map.Entries())
    EXPECT_TRUE(entry.confidence == "confirmed" || entry.confidence == "likely" ||
                entry.confidence == "guess")
        << entry.name << ": " << entry.confidence;
  EXPECT_EQ(map.ApplicationClass(), "HYSYS.Application");
  EXPECT_EQ(map.Candidates("CaseTitle"), (Paths{{"Title", "Value"}}));
  EXPECT_EQ(map.Candidates("StageNumber"), (Paths{{"StageNumberValue"}, {"StageNumber"}}));
  // The simulator lists a stage's energy streams among its draws.
  EXPECT_TRUE(map.MaterialStreamsOnly("StageDrawList"));
  EXPECT_FALSE(map.MaterialStreamsOnly("DrawStreams"));
}

TEST(MemberMap, AnEntryMayListCandidatePathsInOrder) {
  const MemberMap map = MemberMap::FromText(R"({"format": "fenwold-members/1",
      "members": {"StreamComponentList": {"path": ["FluidPackage.Components", "Names"]},
                  "StageLiquid": {"path": ["Liquid"]}}})",
                                            "t.json");
  EXPECT_EQ(map.Candidates("StreamComponentList"),
            (Paths{{"FluidPackage", "Components"}, {"Names"}}));
  EXPECT_EQ(map.Candidates("StageLiquid"), (Paths{{"Liquid"}}));
  EXPECT_EQ(JoinCandidates(map.Candidates("StreamComponentList")),
            "FluidPackage.Components, Names");
}

TEST(MemberMap, OverridesReplaceEntriesOneByOne) {
  MemberMap map = MemberMap::FromText(R"({"format": "fenwold-members/1",
      "applicationClass": "Sim.App",
      "members": {"StageLiquid": {"path": "Liquid", "confidence": "guess"},
                  "StageVapour": {"path": "Vapour"}}})",
                                      "base.json");
  map.Override(MemberMap::FromText(
      R"({"format": "fenwold-members/1",
          "members": {"StageLiquid": {"path": "LightLiquidPhase.Fluid"}}})",
      "fix.json"));
  const struct {
    const char* name;
    Path path;
  } cases[] = {
      {"StageLiquid", {"LightLiquidPhase", "Fluid"}},  // overridden
      {"StageVapour", {"Vapour"}},                     // kept
      {"Flowsheet", {"Flowsheet"}},                    // by name, no entry: as it is
  };
  for (const auto& c : cases) EXPECT_EQ(map.Candidates(c.name), Paths{c.path}) << c.name;
  EXPECT_EQ(map.ApplicationClass(), "Sim.App");
  EXPECT_EQ(FailureOf([&] { map.Candidates("StreamFluid"); }),
            "the typed operation \"StreamFluid\" has no entry in base.json and fix.json: add its "
            "member path there");
}

TEST(MemberMap, BrokenTablesAreRefusedNamingTheFileAndTheFault) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"{", "not valid JSON"},
      {"[]", "a member table is a JSON object"},
      {R"({"format": "other"})", "\"format\" must be \"fenwold-members/1\""},
      {R"({"format": "fenwold-members/1", "members": []})", "\"members\" must be an object"},
      {R"({"format": "fenwold-members/1", "members": {"A": "B"}})",
       "member \"A\": an entry is an object"},
      {R"({"format": "fenwold-members/1", "members": {"A": {"path": 3}}})",
       "member \"A\": \"path\" must be a text or a list of texts"},
      {R"({"format": "fenwold-members/1", "members": {"A": {"path": ["B", 3]}}})",
       "member \"A\": \"path\" must be a text or a list of texts"},
      {R"({"format": "fenwold-members/1", "members": {"A": {"path": []}}})",
       "member \"A\": \"path\" lists no candidate"},
      {R"({"format": "fenwold-members/1", "members": {"A": {"path": ["B", ".C"]}}})",
       "member \"A\": the member path \".C\" has an empty member"},
      {R"({"format": "fenwold-members/1", "members": {"A": {"path": "B..C"}}})",
       "member \"A\": the member path \"B..C\" has an empty member"},
      {R"({"format": "fenwold-members/1", "members": {"A": {"path": "B", "materialStreamsOnly": 1}}})",
       "member \"A\": \"materialStreamsOnly\" must be true or false"},
      {R"({"format": "fenwold-members/1", "members": {"A": {}}})",
       "member \"A\": an entry has a \"path\""},
  };
  for (const auto& c : cases) {
    const std::string reason = FailureOf([&] { MemberMap::FromText(c.text, "t.json"); });
    EXPECT_TRUE(reason.starts_with("member table t.json: ")) << reason;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.text << " gave: " << reason;
  }
}

TEST(MemberMap, TableFileIsReadOrRefusedByName) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "members.json";
  std::ofstream(file) << R"({"format": "fenwold-members/1",
      "members": {"StageIndex": {"path": "IFaceStageNumber"}}})";
  EXPECT_EQ(MemberMap::FromFile(file.string()).Candidates("StageIndex"),
            Paths{{"IFaceStageNumber"}});
  EXPECT_TRUE(FailureOf([&] {
                MemberMap::FromFile((file.string() + ".missing"));
              }).starts_with("member table \"" + file.string() + ".missing\": cannot be read: "));
}

TEST(MemberMap, LikelyMistakesAreWarnedOfNamingTheFileAndTheEntry) {
  const struct {
    const char* label;
    const char* members;
    const char* warning;  // empty: none
  } cases[] = {
      {"a sound entry", R"("StageLiquid": {"path": "A", "confidence": "guess"})", ""},
      {"an unknown confidence", R"("StageLiquid": {"path": "A", "confidence": "sure"})",
       "member table fix.json: member \"StageLiquid\": the confidence \"sure\" is none of "
       "\"confirmed\", \"likely\", \"guess\""},
      {"a member never asked for", R"("StageLiqiud": {"path": "A"})",
       "member table fix.json: member \"StageLiqiud\" is not a member the converter asks for; it "
       "changes nothing"},
      {"an entry given twice", R"("StageLiquid": {"path": "A"}, "StageLiquid": {"path": "B"})",
       "member table fix.json: the key \"StageLiquid\" appears twice in one object; the last one "
       "counts"},
  };
  for (const auto& c : cases) {
    MemberMap map = MemberMap::Builtin();
    EXPECT_TRUE(map.Warnings().empty()) << "the built-in table";
    map.Override(MemberMap::FromText(
        std::string(R"({"format": "fenwold-members/1", "members": {)") + c.members + "}}",
        "fix.json"));
    const std::vector<std::string> expected =
        *c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{};
    EXPECT_EQ(map.Warnings(), expected) << c.label;
  }
}

TEST(MemberMap, ProgramTableIsBuiltinThenBesideTheProgramThenTheOption) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "member_map_program";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string option = (folder / "option.json").string();
  std::ofstream(option) << R"({"format": "fenwold-members/1",
      "members": {"StageLiquid": {"path": "FromOption"}}})";
  const auto beside = [&] {
    std::ofstream(folder / "fenwold-members.json") << R"({"format": "fenwold-members/1",
        "members": {"StageLiquid": {"path": "Beside"}, "StageVapour": {"path": "Beside"}}})";
  };
  EXPECT_EQ(MemberMap::ForProgram(folder, std::nullopt).Candidates("StageLiquid"),
            Paths{{"Liquid"}});
  beside();
  const MemberMap both = MemberMap::ForProgram(folder, option);
  EXPECT_EQ(both.Candidates("StageLiquid"), Paths{{"FromOption"}});
  EXPECT_EQ(both.Candidates("StageVapour"), Paths{{"Beside"}});
  EXPECT_EQ(both.Candidates("StreamFluid"), Paths{{"DuplicateFluid"}});
}

}  // namespace
}  // namespace fenwold::sim
