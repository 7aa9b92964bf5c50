/*
 * MemberMap ties each typed operation the converter asks for to one or more member paths on the
 * simulator's objects, listed in order. Each entry carries a confidence, a note and a flag for
 * lists that also hold energy streams, and the table carries the application class. A table comes
 * built in, from JSON text, or from a file in UTF-8 or UTF-16 with a mark. Override lays one table
 * over another entry by entry, and every failure and warning names the file it came from.
 * ForProgram stacks the built-in table, a file beside the program and a file named by the option.
 */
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
  // FailureOf gives "(no failure)" when the call does not throw, so this demands an entry for each
  // typed operation in the built-in table.
  for (std::string_view op : TypedOperations())
    EXPECT_EQ(FailureOf([&] { map.Candidates(op); }), "(no failure)") << op;
  for (const MemberEntry& entry : map.Entries())
    EXPECT_TRUE(entry.confidence == "confirmed" || entry.confidence == "likely" ||
                entry.confidence == "guess")
        << entry.name << ": " << entry.confidence;
  EXPECT_EQ(map.ApplicationClass(), "HYSYS.Application");
  EXPECT_EQ(map.Candidates("CaseTitle"), (Paths{{"Title", "Value"}}));
  // Both candidates are kept, StageNumberValue first, because callers try them in the order
  // listed.
  EXPECT_EQ(map.Candidates("StageNumber"), (Paths{{"StageNumberValue"}, {"StageNumber"}}));
  // The simulator lists a stage's energy streams among its draws.
  EXPECT_TRUE(map.MaterialStreamsOnly("StageDrawList"));
  // An entry without the flag, such as DrawStreams, is not filtered to material streams.
  EXPECT_FALSE(map.MaterialStreamsOnly("DrawStreams"));
}

TEST(MemberMap, AnEntryMayListCandidatePathsInOrder) {
  // Each text in a "path" list is split at dots, so "FluidPackage.Components" becomes one path of
  // two members.
  const MemberMap map = MemberMap::FromText(R"({"format": "fenwold-members/1",
      "members": {"StreamComponentList": {"path": ["FluidPackage.Components", "Names"]},
                  "StageLiquid": {"path": ["Liquid"]}}})",
                                            "t.json");
  EXPECT_EQ(map.Candidates("StreamComponentList"),
            (Paths{{"FluidPackage", "Components"}, {"Names"}}));
  EXPECT_EQ(map.Candidates("StageLiquid"), (Paths{{"Liquid"}}));
  // JoinCandidates writes members joined by "." and paths joined by ", ".
  EXPECT_EQ(JoinCandidates(map.Candidates("StreamComponentList")),
            "FluidPackage.Components, Names");
}

TEST(MemberMap, OverridesReplaceEntriesOneByOne) {
  MemberMap map = MemberMap::FromText(R"({"format": "fenwold-members/1",
      "applicationClass": "Sim.App",
      "members": {"StageLiquid": {"path": "Liquid", "confidence": "guess"},
                  "StageVapour": {"path": "Vapour"}}})",
                                      "base.json");
  // fix.json gives no applicationClass, so the base's "Sim.App" stays; only its StageLiquid entry
  // replaces the base's, whole, confidence included.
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
  // A name with no entry in any table answers as a one-member path of itself.
  for (const auto& c : cases) EXPECT_EQ(map.Candidates(c.name), Paths{c.path}) << c.name;
  EXPECT_EQ(map.ApplicationClass(), "Sim.App");
  // StreamFluid is a typed operation, so lacking an entry is an error, not a pass-through; the
  // message lists every file the table was built from, joined by "and".
  EXPECT_EQ(FailureOf([&] { map.Candidates("StreamFluid"); }),
            "the typed operation \"StreamFluid\" has no entry in base.json and fix.json: add its "
            "member path there");
}

TEST(MemberMap, BrokenTablesAreRefusedNamingTheFileAndTheFault) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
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
    // Every refusal starts with "member table t.json: ". The reason is matched with find, so it
    // may say more.
    EXPECT_TRUE(reason.starts_with("member table t.json: ")) << reason;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.text << " gave: " << reason;
  }
}

// A table that is no JSON text is told as a case document is: the line and
// the column of the fault (in characters), and what was expected there.
TEST(MemberMap, JsonFaultsAreToldByLineAndColumnInPlainWords) {
  const struct {
    const char* label;
    std::string text;
    const char* fault;  // after "member table t.json is damaged at "
  } cases[] = {
      {"cut short", "{",
       "line 1, column 2: the text ends there, in the middle of the document: "
       "the file is cut short"},
      {"a comma missing between entries",
       "{\"format\": \"fenwold-members/1\",\n"
       " \"members\": {\n"
       "  \"StageLiquid\": {\"path\": \"A\"}\n"
       "  \"StageVapour\": {\"path\": \"B\"}}}",
       "line 4, column 3: a comma or a closing } is missing after a member"},
      {"lines ending in CR LF", "{\r\n\"format\" \"fenwold-members/1\"}",
       "line 2, column 10: a colon is missing after a member's name"},
      {"a comma after the last member", "{\"format\": \"fenwold-members/1\",}",
       "line 1, column 32: a member's name (a text in double quotes) is missing"},
      {"names in single quotes", "{'format': 'fenwold-members/1'}",
       "line 1, column 2: a member's name (a text in double quotes) is missing"},
      {"columns counted in characters", "{\"note\": \"é漢\" \"format\": 1}",
       "line 1, column 15: a comma or a closing } is missing after a member"},
      {"a comment", "// corrections\n{}",
       "line 1, column 1: a value is expected (an object, a list, a text in double quotes, a "
       "number, true, false or null)"},
      {"a list not closed", "{\"members\": {\"A\": {\"path\": [\"B\" \"C\"]}}}",
       "line 1, column 33: a comma or a closing ] is missing after an item of a list"},
      {"a line break in a text", "{\"note\": \"two\nlines\"}",
       "line 1, column 14: a text holds a line break or another control character (write it as "
       "an escape, such as \\n)"},
      {"half of a character", "{\"note\": \"\\udc00\"}",
       "line 1, column 10: a \\u escape in a text is half of a character (a lone surrogate)"},
      {"bytes that are no UTF-8", "{\"note\": \"\xE9t\xE9\"}",
       "line 1, column 11: a text that is not UTF-8"},
      {"a NUL byte", std::string("{\"format\"\0: 1}", 14),
       "line 1, column 10: a NUL byte at byte 9"},
      {"nothing", "  \n", "line 2, column 1: it holds no JSON value"},
      {"text after the table", "{} {}",
       "line 1, column 4: more text follows the end of the document"},
      {"a number too large", "{\"note\": 1e999}",
       "line 1, column 10: a number too large for a double: 1e999"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FailureOf([&] { MemberMap::FromText(c.text, "t.json"); }),
              std::string("member table t.json is damaged at ") + c.fault)
        << c.label;
}

// Tables as an editor on Windows saves them: with a byte-order mark, or as
// Notepad's "Unicode" (UTF-16 with a mark), are read; what cannot be read is
// refused naming the file and why.
TEST(MemberMap, TableFilesInEveryEncodingAnEditorSavesAreRead) {
  // Each case is written to its own file in this folder, which is removed at the end; EXPECT
  // failures do not stop the test, so the removal is still reached.
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "member_map_encodings";
  std::filesystem::create_directories(folder);
  const std::string table =
      "{\"format\": \"fenwold-members/1\", \"members\": {\"StageIndex\": {\"path\": "
      "\"Stufe\", \"note\": \"é漢\"}}}";
  // `text` (ASCII and the two letters of the note) as UTF-16, either byte order.
  const auto utf16 = [](std::string_view text, bool little) {
    // Only ASCII, "é" and "漢" are handled. Their two- and three-byte UTF-8 forms become the units
    // 0xE9 and 0x6F22, and i skips the extra bytes.
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
      unsigned unit = static_cast<unsigned char>(text[i]);
      if (text.substr(i, 2) == "é") unit = 0xE9, i += 1;
      if (text.substr(i, 3) == "漢") unit = 0x6F22, i += 2;
      // Each unit becomes two bytes, low byte first when little: "{" (0x7B) is 7B 00 little-endian
      // and 00 7B big-endian.
      const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
      bytes += little ? low : high;
      bytes += little ? high : low;
    }
    return bytes;
  };
  const struct {
    const char* label;
    std::string bytes;
    std::string fault;  // after the file's name; empty: read
  } cases[] = {
      {"UTF-8", table, ""},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + table, ""},
      {"UTF-16 little-endian with a mark (Notepad's Unicode)", "\xFF\xFE" + utf16(table, true), ""},
      {"UTF-16 big-endian with a mark", "\xFE\xFF" + utf16(table, false), ""},
      {"UTF-16 with a fault at a line and column",
       "\xFF\xFE" + utf16("{\n\"format\": \"fenwold-members/1\",\n\"members\": {é}}", true),
       " is damaged at line 3, column 13: a member's name (a text in double quotes) is missing"},
      {"UTF-16 cut in the middle of a character", "\xFF\xFE" + utf16(table, true).substr(1),
       ": it is marked as UTF-16, but its length is an odd number of bytes"},
      {"UTF-16 with half of a character", std::string("\xFF\xFE{\0\x00\xD8}\0", 8),
       ": it is marked as UTF-16, but it holds half of a character (a lone surrogate) at byte "
       "4"},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = (folder / ("table" + std::to_string(++n) + ".json")).string();
    // Written in binary so the bytes, marks and odd lengths reach the file exactly, with no
    // line-ending translation.
    std::ofstream(path, std::ios::binary) << c.bytes;
    if (c.fault.empty()) {
      // Wrapping the reads in FailureOf shows a throw as its message, labelled with the case,
      // instead of ending the test.
      EXPECT_EQ(FailureOf([&] {
                  const MemberMap map = MemberMap::FromFile(path);
                  EXPECT_EQ(map.Candidates("StageIndex"), Paths{{"Stufe"}}) << c.label;
                  // The note must decode from every encoding to the same UTF-8 text.
                  EXPECT_EQ(map.Entries().front().note, "é漢") << c.label;
                }),
                "(no failure)")
          << c.label;
    } else {
      // A file's name is quoted in its messages, unlike the bare name FromText is given.
      EXPECT_EQ(FailureOf([&] { MemberMap::FromFile(path); }),
                "member table \"" + path + "\"" + c.fault)
          << c.label;
    }
  }
  std::filesystem::remove_all(folder);
}

TEST(MemberMap, TableFileIsReadOrRefusedByName) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "members.json";
  std::ofstream(file) << R"({"format": "fenwold-members/1",
      "members": {"StageIndex": {"path": "IFaceStageNumber"}}})";
  EXPECT_EQ(MemberMap::FromFile(file.string()).Candidates("StageIndex"),
            Paths{{"IFaceStageNumber"}});
  // Only the start is checked; what follows "cannot be read: " depends on the system's reason.
  EXPECT_TRUE(FailureOf([&] {
                MemberMap::FromFile((file.string() + ".missing"));
              }).starts_with("member table \"" + file.string() + ".missing\": cannot be read: "));
}

// Warnings do not refuse the table; they are collected, and the built-in table must have none. A
// misspelt name is warned of as not asked for, and for a duplicated key the last value is kept.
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
  // Removing the folder first keeps a beside file left from an earlier run from changing the first
  // check.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string option = (folder / "option.json").string();
  std::ofstream(option) << R"({"format": "fenwold-members/1",
      "members": {"StageLiquid": {"path": "FromOption"}}})";
  const auto beside = [&] {
    std::ofstream(folder / "fenwold-members.json") << R"({"format": "fenwold-members/1",
        "members": {"StageLiquid": {"path": "Beside"}, "StageVapour": {"path": "Beside"}}})";
  };
  // With neither a beside file nor an option, the built-in entry "Liquid" answers.
  EXPECT_EQ(MemberMap::ForProgram(folder, std::nullopt).Candidates("StageLiquid"),
            Paths{{"Liquid"}});
  beside();
  // The option overrides the beside file, which overrides the built-in table, entry by entry.
  // StageLiquid comes from the option, StageVapour from the beside file, and StreamFluid, given by
  // neither, from the built-in table.
  const MemberMap both = MemberMap::ForProgram(folder, option);
  EXPECT_EQ(both.Candidates("StageLiquid"), Paths{{"FromOption"}});
  EXPECT_EQ(both.Candidates("StageVapour"), Paths{{"Beside"}});
  EXPECT_EQ(both.Candidates("StreamFluid"), Paths{{"DuplicateFluid"}});
}

}  // namespace
}  // namespace fenwold::sim
