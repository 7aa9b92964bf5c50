// A conversion recorded through the recording simulator, and the recording
// converted again: the backend sees the same calls with or without the
// recording, and the recorded document converts to the same column data file,
// with the same messages, the same outcome and the same sequence of simulator
// calls as the original case. The recording holds only what was asked, is no
// larger than the original, and recording it again gives it back unchanged.
// A session the simulator ended (gone, or a call unanswered) replays to the
// same end.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "convert/mainconv.h"
#include "examples/casegen.h"
#include "sim/failure.h"
#include "sim/recorded_document.h"
#include "sim/recording.h"
#include "tests/convert/case_files.h"
#include "tests/support/probed_case.h"
#include "tests/support/scripted_ui.h"
#include "tests/test_paths.h"

namespace fenwold {
namespace {

using Json = nlohmann::json;

// The built-in simulator, tracing every call of the case it opens from the
// first one on.
class TracingSimulator : public sim::Simulator {
 public:
  // Prepares each case opened (failures from its first call on).
  std::function<void(testing::ProbedCase&)> on_open;

  sim::Object Open(const std::string& path) override {
    builtin_.on_open = on_open;
    sim::Object root = builtin_.Open(path);
    builtin_.LastCase()->SetTrace(true);
    return root;
  }
  std::vector<testing::Call> Trace() const {
    return builtin_.LastCase() ? builtin_.LastCase()->Trace() : std::vector<testing::Call>{};
  }

 private:
  testing::ProbedSimulator builtin_;
};

struct Conversion {
  MainConv::Outcome outcome;
  std::vector<ScriptedUi::Event> events;
  std::string file;  // the column data file written, or empty
  std::vector<testing::Call> trace;
  sim::RecordedDocument recording;  // when recorded
};

// Converts `case_path` to `out` (answering the selection dialog with
// `column`), through the recording simulator when `record`.
Conversion Convert(const std::string& case_path, const std::optional<std::string>& column,
                   const std::filesystem::path& out, bool record,
                   std::function<void(testing::ProbedCase&)> on_open = {}) {
  std::filesystem::remove(out);
  TracingSimulator backend;
  backend.on_open = std::move(on_open);
  sim::RecordingSimulator recorder(backend);
  ScriptedUi ui;
  ui.open_answers.push_back(case_path);
  ui.save_answers.push_back(out.string());
  ui.pick_answers.push_back(column);
  MainConv command(record ? static_cast<sim::Simulator&>(recorder) : backend, ui);
  command.ConvertCase();
  Conversion c{command.LastOutcome(), ui.events, {}, backend.Trace(), {}};
  if (std::filesystem::exists(out)) c.file = testing::ReadFile(out);
  if (record && recorder.LastRecording())
    c.recording = sim::WriteRecordedDocument(*recorder.LastRecording());
  return c;
}

// Whether two traces are the same calls on the same objects: the same
// operations and arguments in order, with the objects of one matched one to
// one with the objects of the other (the documents name them differently).
::testing::AssertionResult SameCalls(const std::vector<testing::Call>& a,
                                     const std::vector<testing::Call>& b) {
  if (a.size() != b.size())
    return ::testing::AssertionFailure() << a.size() << " calls against " << b.size();
  std::map<std::string, std::string> ab, ba;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto to_b = ab.emplace(a[i].object, b[i].object).first;
    const auto to_a = ba.emplace(b[i].object, a[i].object).first;
    if (a[i].op != b[i].op || a[i].arg != b[i].arg || to_b->second != b[i].object ||
        to_a->second != a[i].object)
      return ::testing::AssertionFailure()
             << "call " << i << ": " << a[i].ToString() << " against " << b[i].ToString();
  }
  return ::testing::AssertionSuccess();
}

// The values of a case document, a directive object ($ref, $fail, $count, a
// variable) counting as one.
std::size_t CountNodes(const Json& value) {
  std::size_t n = 1;
  if (value.is_object() && !value.empty() && value.begin().key().starts_with("$") &&
      !value.contains("$format") && !value.contains("$is"))
    return n;
  if (value.is_structured())
    for (const Json& child : value) n += CountNodes(child);
  return n;
}

// Checks that every member of every object in `doc` was asked for by name
// in `trace` (a collection member's name also by a search by name or by
// Names on its collection), and that every collection was asked for a member.
void ExpectOnlyAsked(const Json& doc, const std::vector<testing::Call>& trace,
                     const std::string& tag) {
  std::map<std::string, std::vector<std::string>> asked;  // pointer -> "op arg"
  for (const testing::Call& call : trace) asked[call.object].push_back(call.op + " " + call.arg);
  const auto was_asked = [&](const std::string& pointer, const std::string& prefix) {
    for (const std::string& a : asked[pointer])
      if (a.starts_with(prefix)) return true;
    return false;
  };
  const auto got = [&](const std::string& pointer, const std::string& member) {
    const std::vector<std::string>& calls = asked[pointer];
    return std::find(calls.begin(), calls.end(), "Get " + member) != calls.end();
  };
  const auto walk = [&](const auto& self, const Json& value, const std::string& pointer,
                        bool named_by_search) -> void {
    if (value.is_object()) {
      if (value.contains("$ref") || value.contains("$fail") || value.contains("$count") ||
          value.contains("$value"))
        return;
      for (const auto& [key, member] : value.items()) {
        if (key.starts_with("$")) continue;
        const bool by_search = key == "name" && named_by_search;
        EXPECT_TRUE(by_search || got(pointer, key))
            << tag << ": " << pointer << "/" << key << " was never asked for";
        self(self, member, pointer + "/" + key, false);
      }
    } else if (value.is_array() && !value.empty() && value.front().is_object()) {
      const bool searched = was_asked(pointer, "Item \"") || was_asked(pointer, "Names");
      EXPECT_TRUE(searched || was_asked(pointer, "Item "))
          << tag << ": no member of " << pointer << " was asked for";
      for (std::size_t i = 0; i < value.size(); ++i)
        self(self, value[i], pointer + "/" + std::to_string(i), searched);
    }
  };
  walk(walk, doc, "", false);
}

struct CaseUnderTest {
  std::string label;
  Json doc;
  std::optional<std::string> column = "";  // the selection dialog's answer
  // A value whose reading failed: the replay fails it as the value is asked
  // for, one call sooner, so the calls differ there.
  bool fails_sooner = false;
};

// Records the conversion of each case, converts the recording, and compares.
void ExpectRecordingConvertsTheSame(const std::vector<CaseUnderTest>& cases) {
  const std::filesystem::path folder = testing::TestFolder();
  for (const CaseUnderTest& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string original = testing::WriteCase(folder, "original.hsc", c.doc);
    const Conversion plain = Convert(original, c.column, folder / "plain.trn", false);
    const Conversion recorded = Convert(original, c.column, folder / "recorded.trn", true);
    // The recording changes nothing the backend sees, nor the conversion.
    EXPECT_TRUE(plain.trace == recorded.trace);
    EXPECT_EQ(plain.events, recorded.events);
    EXPECT_TRUE(plain.file == recorded.file);
    EXPECT_EQ(recorded.recording.inexact, std::vector<std::string>{});

    const std::filesystem::path copy = folder / "recording.json";
    std::ofstream(copy, std::ios::binary) << recorded.recording.text;
    const Conversion replay = Convert(copy.string(), c.column, folder / "replay.trn", true);
    EXPECT_EQ(replay.outcome, plain.outcome);
    EXPECT_EQ(replay.events, plain.events);
    EXPECT_TRUE(replay.file == plain.file) << "the column data files differ";
    if (!c.fails_sooner) {
      EXPECT_TRUE(SameCalls(plain.trace, replay.trace));
    }
    // Recording the recording gives it back, byte for byte.
    EXPECT_TRUE(replay.recording.text == recorded.recording.text);

    const Json recording = Json::parse(recorded.recording.text);
    EXPECT_LE(CountNodes(recording), CountNodes(c.doc));
    ExpectOnlyAsked(recording, replay.trace, c.label);
  }
}

Json Read(const std::string& path) {
  std::ifstream in(path);
  return Json::parse(in);
}

TEST(RecordedConversion, BundledExamplesConvertTheSame) {
  const std::string examples = testing::ExamplesFolder();
  ExpectRecordingConvertsTheSame({
      {"debutanizer", Read(examples + "/debutanizer.hsc")},
      {"gas-plant T-100", Read(examples + "/gas-plant.hsc"), "T-100"},
      {"gas-plant T-101", Read(examples + "/gas-plant.hsc"), "T-101"},
      {"gas-plant, no column chosen", Read(examples + "/gas-plant.hsc"), std::nullopt},
  });
}

TEST(RecordedConversion, GeneratedSizesConvertTheSame) {
  std::vector<CaseUnderTest> cases;
  for (const auto& [stages, components, feeds, products, pump_arounds] :
       std::vector<std::array<int, 5>>{
           {3, 1, 2, 3, 0}, {12, 30, 3, 5, 2}, {40, 14, 4, 8, 3}, {5, 101, 11, 21, 11}}) {
    cases.push_back(
        {std::to_string(stages) + " stages, " + std::to_string(components) + " components",
         casegen::MakeCase(casegen::SizedCase(stages, components, feeds, products, pump_arounds))});
  }
  ExpectRecordingConvertsTheSame(cases);
}

TEST(RecordedConversion, CasesWithFailuresConvertTheSame) {
  const std::string stage0 = "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0";
  const auto with = [](const std::string& pointer, const Json& value) {
    Json doc = testing::SmallColumn();
    doc[Json::json_pointer(pointer)] = value;
    return doc;
  };
  const auto without = [](const std::string& parent, const std::string& member) {
    Json doc = testing::SmallColumn();
    doc[Json::json_pointer(parent)].erase(member);
    return doc;
  };
  // The product "Bottom" is not among the flowsheet's streams: the column
  // lists a stream of its own, and the flowsheet's is called otherwise.
  Json lost_product = testing::SmallColumn();
  lost_product["/Flowsheet/Operations/0/ColumnProductList/1"_json_pointer] =
      lost_product["/Flowsheet/Streams/3"_json_pointer];
  lost_product["/Flowsheet/Streams/3/name"_json_pointer] = "Bottoms";
  Json two_columns = testing::SmallColumn();
  Json t2 = two_columns["/Flowsheet/Operations/0"_json_pointer];
  t2["name"] = "T-2";
  t2["IsValid"] = false;
  two_columns["/Flowsheet/Operations"_json_pointer].push_back(t2);

  ExpectRecordingConvertsTheSame({
      {"the small column", testing::SmallColumn()},
      {"a failing stage value", with(stage0 + "/SeparationStage/Temperature", {{"$fail", "no T"}})},
      {"a failing stream name", with("/Flowsheet/Streams/2/name", {{"$fail", "name lost"}})},
      {"a failing feed name", with("/Flowsheet/Streams/0/name", {{"$fail", "feed name lost"}})},
      // The simulator's empty values fail the read again when replayed.
      {"an empty stage temperature",
       with(stage0 + "/SeparationStage/Temperature", {{"$value", -32767}, {"$unit", "C"}}), "",
       true},
      {"an empty vapour fraction", with("/Flowsheet/Streams/2/StreamVapourFraction", -32767), "",
       true},
      {"a hidden vapour fraction", with("/Flowsheet/Streams/3/StreamVapourFraction", -32768), "",
       true},
      {"a stage temperature not known",
       with(stage0 + "/SeparationStage/Temperature", {{"$value", nullptr}, {"$unit", "C"}}), "",
       true},
      {"a $count block list", with("/Flowsheet/FlowsheetBlockList", {{"$count", 7}})},
      {"a missing member", without("/Flowsheet/Streams/0", "StreamPressure")},
      {"a missing stage", without(stage0, "SeparationStage")},
      {"a failing component",
       with("/Flowsheet/Operations/0/ColumnFlowsheet/FluidCarrierList/0/FluidPackage/Components/1",
            {{"$fail", "component lost"}})},
      {"a product not among the streams", lost_product},
      {"a case that is not valid", with("/CaseValid", 0)},
      {"a column that is not converged", with("/Flowsheet/Operations/0/IsValid", false)},
      {"a column whose converged state is told: converged",
       with("/Flowsheet/Operations/0/ColumnConverged", true)},
      {"a column whose converged state is told: not converged",
       with("/Flowsheet/Operations/0/ColumnConverged", false)},
      {"a column whose converged state fails",
       with("/Flowsheet/Operations/0/ColumnConverged", {{"$fail", "busy"}})},
      {"two columns, the second chosen", two_columns, "T-2"},
      {"two columns, the first chosen", two_columns, "T-1"},
  });
}

// The simulator stops answering (its process gone, or a call unanswered too
// long) at each call of a conversion in turn: the recording replays to the
// same end, with the same outcome, the same messages and nothing written,
// the session's end marked in the document ($end). Where the question that
// ended it cannot be failed in place (noted in `inexact`), the replay may
// end a little sooner or later, but with the same outcome and final message.
TEST(RecordedConversion, ASessionTheSimulatorEndedReplaysToTheSameEnd) {
  const std::filesystem::path folder = testing::TestFolder();
  const std::string original = testing::WriteCase(folder, "original.hsc", testing::SmallColumn());
  const std::int64_t calls =
      static_cast<std::int64_t>(Convert(original, "", folder / "plain.trn", false).trace.size());
  ASSERT_GT(calls, 50);
  for (const Failure::Cause cause : {Failure::Cause::kSimulatorGone, Failure::Cause::kNoAnswer}) {
    for (std::int64_t n = 1; n <= calls; ++n) {
      SCOPED_TRACE("the simulator stops at call " + std::to_string(n) +
                   (cause == Failure::Cause::kNoAnswer ? " (no answer)" : " (gone)"));
      const Conversion recorded =
          Convert(original, "", folder / "recorded.trn", true, [&](testing::ProbedCase& probed) {
            probed.StopAnswering(n, "call " + std::to_string(n) + " unanswered", cause);
          });
      const MainConv::Outcome ended = cause == Failure::Cause::kNoAnswer
                                          ? MainConv::Outcome::kNoAnswer
                                          : MainConv::Outcome::kSimulatorGone;
      ASSERT_EQ(recorded.outcome, ended);
      // A session that ended as the case opened recorded no case.
      if (recorded.recording.text.empty()) continue;
      EXPECT_NE(recorded.recording.text.find(
                    "\"$end\": \"" +
                    std::string(cause == Failure::Cause::kNoAnswer ? "no answer" : "gone") + "\""),
                std::string::npos);
      const std::filesystem::path copy = folder / "recording.json";
      std::ofstream(copy, std::ios::binary) << recorded.recording.text;
      const Conversion replay = Convert(copy.string(), "", folder / "replay.trn", false);
      EXPECT_EQ(replay.outcome, recorded.outcome);
      EXPECT_TRUE(replay.file.empty()) << "the replay wrote a column data file";
      ASSERT_FALSE(replay.events.empty());
      EXPECT_EQ(replay.events.back(), recorded.events.back());
      // Where the document holds every answer as given (and says so), the
      // replay is the conversion itself, message by message.
      if (recorded.recording.inexact.empty()) {
        EXPECT_EQ(replay.events, recorded.events);
      }
    }
  }
}

}  // namespace
}  // namespace fenwold
