/*
 * Checks ServerDocument against a four-entry member table. One test checks renaming and $ref
 * rewriting, and another checks failure messages by their prefixes. A third converts bundled
 * examples twice, once through the built-in simulator and once through MappedSimulator over the
 * built-in table, and requires identical UI events and output files.
 */
#include "tests/comserver/server_document.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "convert/mainconv.h"
#include "sim/builtin_simulator.h"
#include "tests/comserver/mapped_case.h"
#include "tests/convert/case_files.h"
#include "tests/sim/case_test_util.h"
#include "tests/support/scripted_ui.h"
#include "tests/test_paths.h"

namespace fenwold::testing {
namespace {

const sim::MemberMap& Table() {
  // The table is static, so it is parsed once for all tests; "t.json" is the name that appears in
  // table failures, as the StageLiquid case expects.
  static const sim::MemberMap map = sim::MemberMap::FromText(R"({"format": "fenwold-members/1",
      "members": {"CaseTitle": {"path": "Title.Value"},
                  "FlowsheetStreamList": {"path": "Streams"},
                  "StreamTemperature": {"path": "Temperature"},
                  "ColumnStageList": {"path": "ColumnStages"}}})",
                                                             "t.json");
  return map;
}

TEST(ServerDocument, RenamesMembersAndTheRefsThatFollowThem) {
  const struct {
    const char* document;
    const char* served;
  } cases[] = {
      // A path of several members nests.
      {R"({"$format": "f", "CaseTitle": "T", "name": "n"})",
       R"({"$format": "f", "Title": {"Value": "T"}, "name": "n"})"},
      // Two members on one path holding the same value: the value is served,
      // never the $ref that would then name itself.
      {R"({"Streams": [{"StreamTemperature": 1}], "FlowsheetStreamList": {"$ref": "/Streams"}})",
       R"({"Streams": [{"Temperature": 1}]})"},
      {R"({"FlowsheetStreamList": {"$ref": "/Streams"}, "Streams": [{"name": "a"}]})",
       R"({"Streams": [{"name": "a"}]})"},
      // A $ref follows the members it passes through; positions stay.
      {R"({"C": {"ColumnStageList": [{"name": "s"}]}, "S": {"$ref": "/C/ColumnStageList/0"},
           "T": {"$ref": "/CaseTitle"}, "CaseTitle": "x"})",
       R"({"C": {"ColumnStages": [{"name": "s"}]}, "S": {"$ref": "/C/ColumnStages/0"},
           "T": {"$ref": "/Title/Value"}, "Title": {"Value": "x"}})"},
  };
  // Both sides are parsed into nlohmann::json before comparing, whose objects are unordered, so
  // member order and whitespace do not matter.
  for (const auto& c : cases)
    EXPECT_EQ(nlohmann::json::parse(ServerDocument(c.document, "d.hsc", Table())),
              nlohmann::json::parse(c.served))
        << c.document;
}

// In the first case both members land on Streams with resolved values [1] and [2], so the failure
// names the later one, /FlowsheetStreamList.
TEST(ServerDocument, RefusesWhatOneServerCannotAnswer) {
  const struct {
    const char* document;
    const char* reason;
  } cases[] = {
      {R"({"Streams": [1], "FlowsheetStreamList": [2]})",
       "case document \"d.hsc\": at \"/FlowsheetStreamList\": members with different values are "
       "served as "
       "Streams"},
      {R"({"CaseTitle": "a", "Title": 2})",
       "case document \"d.hsc\": at \"\": members with different values are served as Title"},
      {R"({"StageLiquid": {}})", "the typed operation \"StageLiquid\" has no entry in t.json"},
      {"{", "case document \"d.hsc\": not valid JSON"},
  };
  // A prefix is matched because messages can carry more text after it, such as the parser's own
  // error text after "not valid JSON".
  for (const auto& c : cases) {
    const std::string reason =
        sim::testing::FailureOf([&] { ServerDocument(c.document, "d.hsc", Table()); });
    EXPECT_TRUE(reason.starts_with(c.reason)) << c.document << " gave: " << reason;
  }
}

// Every bundled example, converted with the built-in table over the renamed
// document, gives the same file and messages as through the built-in
// simulator.
TEST(ServerDocument, BundledExamplesConvertTheSameUnderTheRealMemberNames) {
  const struct {
    const char* example;
    const char* column;
  } cases[] = {{"debutanizer.hsc", ""}, {"gas-plant.hsc", "T-100"}, {"gas-plant.hsc", "T-101"}};
  const std::filesystem::path folder = TestFolder();
  for (const auto& c : cases) {
    // Runs one conversion with scripted answers for open, save and pick, requires it to end saved,
    // and returns the UI events it recorded.
    const auto convert = [&](sim::Simulator& simulator, const std::string& out) {
      ScriptedUi ui;
      ui.open_answers.push_back(std::string(testing::ExamplesFolder()) + "/" + c.example);
      ui.save_answers.push_back((folder / out).string());
      ui.pick_answers.push_back(c.column);
      MainConv command(simulator, ui);
      command.ConvertCase();
      EXPECT_EQ(command.LastOutcome(), MainConv::Outcome::kSaved)
          << c.example << " " << out << ": " << command.LastReason();
      return ui.events;
    };
    sim::BuiltinSimulator builtin;
    MappedSimulator mapped(sim::MemberMap::Builtin());
    // Both runs must give the same events and byte-equal output files for each example and column.
    EXPECT_EQ(convert(builtin, "builtin.trn"), convert(mapped, "mapped.trn")) << c.example;
    EXPECT_TRUE(ReadFile(folder / "builtin.trn") == ReadFile(folder / "mapped.trn"))
        << c.example << " " << c.column;
  }
}

}  // namespace
}  // namespace fenwold::testing
