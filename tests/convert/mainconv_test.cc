#include "convert/mainconv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "tests/convert/case_files.h"
#include "tests/support/probed_case.h"
#include "tests/support/scripted_ui.h"

namespace fenwold {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Event = ScriptedUi::Event;
using Json = nlohmann::json;
using Outcome = MainConv::Outcome;

const Event kOpen{"open", "HYSYS Simulation (*.hsc)|*.hsc"};
const Event kSave{"save", "TARNO File (*.trn)|*.trn"};
const Event kWait{"wait", ""};
const Event kNormal{"normal", ""};
const Event kSaved{"information", "File saved. Quit the Converter, and load the file into TARNO"};
const Event kAutoT1{"information", "Automatic selection of:  'T-1'"};

Json::json_pointer Ptr(const std::string& pointer) { return Json::json_pointer(pointer); }

class ConvertCaseTest : public ::testing::Test {
 protected:
  // Converts `doc`, answering the save dialog with out.trn in the test's folder.
  void Convert(const Json& doc) {
    ui.open_answers.push_back(testing::WriteCase(folder, "case.hsc", doc));
    ui.save_answers.push_back(Out());
    command.ConvertCase();
  }
  std::string Out() const { return (folder / "out.trn").string(); }
  std::string OutText() const { return testing::ReadFile(Out()); }

  std::filesystem::path folder = testing::TestFolder();
  testing::ProbedSimulator simulator;
  ScriptedUi ui;
  MainConv command{simulator, ui};
};

TEST_F(ConvertCaseTest, ConvertsTheOnlyColumnAndSaysFileSaved) {
  Convert(testing::SmallColumn());

  EXPECT_THAT(ui.events,
              ElementsAre(kOpen, kWait, kNormal, kAutoT1, kWait, kNormal, kSave, kSaved));
  EXPECT_EQ(command.LastOutcome(), Outcome::kSaved);
  EXPECT_EQ(command.UnitTypeCode, 1);
  EXPECT_EQ(command.UnitTypeName, "Distillation");
  const ColumnRecord& c = command.Column;
  EXPECT_EQ(c.Name, "T-1");
  EXPECT_EQ(c.NumFeeds, 2);
  EXPECT_EQ(c.NumMaterialFeeds, 1);  // the energy feed Q-in is not counted
  EXPECT_EQ(c.NumMaterialProducts, 2);
  EXPECT_EQ(c.Feeds.at(0).Temperature, 60);
  EXPECT_EQ(c.Feeds.at(1).Temperature, 0);  // energy streams are not read
  EXPECT_EQ(c.Products.at(1).LiquidComposition.at(1), 0.875);
  EXPECT_EQ(c.Stages.at(1).LiquidFlow, 0.25);  // 0.75 less the bottoms drawn off

  const std::string file = OutText();
  EXPECT_THAT(file, HasSubstr("\r\nCSM_ColName = T-1\r\n"));
  EXPECT_THAT(file, HasSubstr("\r\nCSM_NumFeeds =  1 \r\n"));
  EXPECT_THAT(file, HasSubstr("\r\nCSM_NumProducts =  2 \r\n"));
  EXPECT_THAT(file, HasSubstr("\r\nCSM_FeedName       =     1  , Feed\r\n"));
  EXPECT_THAT(file, HasSubstr("Proj_Descript=    1, Run ID : Small column\r\n"));
}

TEST_F(ConvertCaseTest, AColumnToldConvergedConvertsAsOneWhoseStateIsNotTold) {
  Convert(testing::SmallColumn());
  const std::string untold = OutText();
  ui.events.clear();
  Json told = testing::SmallColumn();
  told[Ptr("/Flowsheet/Operations/0/ColumnConverged")] = true;
  Convert(told);
  EXPECT_THAT(ui.events,
              ElementsAre(kOpen, kWait, kNormal, kAutoT1, kWait, kNormal, kSave, kSaved));
  EXPECT_EQ(OutText(), untold);
}

// A simulator that stops answering (its process ended) ends the conversion
// where it stands: no call after it, nothing written, and one message that
// says so, wherever it happens after the case is open.
TEST_F(ConvertCaseTest, ASimulatorThatStopsAnsweringEndsTheConversionWithNothingWritten) {
  // The calls a whole conversion of the small column makes.
  Convert(testing::SmallColumn());
  ASSERT_EQ(command.LastOutcome(), Outcome::kSaved);
  const std::int64_t all = simulator.LastCase()->CallCount();
  std::filesystem::remove(Out());
  // In the summary, in the column search, in the topology, the stage
  // profiles and the streams, and at the last call.
  for (const std::int64_t at : {std::int64_t{1}, std::int64_t{8}, all / 4, all / 2, all - 1, all}) {
    ui.events.clear();
    simulator.on_open = [at](testing::ProbedCase& c) {
      c.StopAnswering(at, "The RPC server is unavailable.");
    };
    Convert(testing::SmallColumn());
    EXPECT_EQ(command.LastOutcome(), Outcome::kSimulatorGone) << "at call " << at;
    EXPECT_EQ(simulator.LastCase()->CallCount(), at) << "calls made after the simulator had gone";
    ASSERT_FALSE(ui.events.empty());
    EXPECT_EQ(ui.events.back(),
              (Event{"error",
                     "The simulator stopped answering during the conversion. Nothing was "
                     "written.\rThe RPC server is unavailable."}))
        << "at call " << at;
    EXPECT_FALSE(std::filesystem::exists(Out())) << "at call " << at;
  }
  // A call left unanswered too long ends it the same way, with its own words;
  // one the user stopped while it waited ends it as a stop does.
  const struct {
    Failure::Cause cause;
    Outcome outcome;
    Event last;
  } waits[] = {
      {Failure::Cause::kNoAnswer,
       Outcome::kNoAnswer,
       {"error",
        "The simulator did not answer in time (it may be busy or hung). Nothing was written.\rCall "
        "was canceled by the message filter."}},
      {Failure::Cause::kStopped,
       Outcome::kStopped,
       {"message", "The conversion was stopped. Nothing was written."}},
  };
  for (const auto& w : waits) {
    ui.events.clear();
    simulator.on_open = [&](testing::ProbedCase& c) {
      c.StopAnswering(all / 2, "Call was canceled by the message filter.", w.cause);
    };
    Convert(testing::SmallColumn());
    EXPECT_EQ(command.LastOutcome(), w.outcome);
    EXPECT_EQ(simulator.LastCase()->CallCount(), all / 2) << "calls made after the wait ended";
    EXPECT_EQ(ui.events.back(), w.last);
    EXPECT_FALSE(std::filesystem::exists(Out()));
  }
}

// Where the command ends, and what it says, for cases that stop before the
// file is written.
TEST_F(ConvertCaseTest, EndsWithItsMessage) {
  const Event not_valid{"message", "Simulation is not valid."};
  const Event not_converged{"message", "Column is not converged."};
  const Event no_match{"message",
                       "No convertable units found.\rOnly the following unit types may be "
                       "converted:-\r\rDistillation\rColumn Sub-Flowsheet\rRefluxed Absorber\r"};
  struct Case {
    const char* name;
    std::function<void(Json&)> patch;
    std::vector<Event> events;
    Outcome outcome;
  } cases[] = {
      {"not valid",
       [](Json& d) { d["CaseValid"] = 0; },
       {kOpen, kWait, not_valid, kNormal},
       Outcome::kInvalidCase},
      {"summary unreadable",
       [](Json& d) {
         d["CaseTitle"] = {{"$fail", "no title"}};
       },
       {kOpen, kWait, not_valid, kNormal},
       Outcome::kInvalidCase},
      {"not a case",
       [](Json& d) { d["$is"] = {"stream"}; },
       {kOpen, kWait, not_valid, kNormal},
       Outcome::kInvalidCase},
      {"no column type",
       [](Json& d) { d[Ptr("/Flowsheet/Operations/0/VisibleTypeName")] = "Heater"; },
       {kOpen, kWait, kNormal, no_match},
       Outcome::kNoCandidate},
      {"type in other letter case",
       [](Json& d) { d[Ptr("/Flowsheet/Operations/0/VisibleTypeName")] = "distillation"; },
       {kOpen, kWait, kNormal, no_match},
       Outcome::kNoCandidate},
      {"operations unreadable",
       [](Json& d) {
         // The operations stay in the document for the summary and the
         // streams; only the member Operations fails.
         std::string text = d.dump();
         for (std::size_t at = 0; (at = text.find("/Flowsheet/Operations", at)) != text.npos;)
           text.replace(at, 21, "/Flowsheet/AllOperations"), at += 24;
         d = Json::parse(text);
         d[Ptr("/Flowsheet/AllOperations")] = d[Ptr("/Flowsheet/Operations")];
         d[Ptr("/Flowsheet/Operations")] = {{"$fail", "gone"}};
       },
       {kOpen, kWait, kNormal, no_match},
       Outcome::kNoCandidate},
      {"not converged",
       [](Json& d) { d[Ptr("/Flowsheet/Operations/0/IsValid")] = false; },
       {kOpen, kWait, kNormal, kAutoT1, kWait, not_converged, kNormal},
       Outcome::kNotConverged},
      {"convergence test fails",
       [](Json& d) {
         d[Ptr("/Flowsheet/Operations/0/IsValid")] = {{"$fail", "busy"}};
       },
       {kOpen, kWait, kNormal, kAutoT1, kWait, not_converged, kNormal},
       Outcome::kNotConverged},
      // Where the simulator tells the column's converged state, a valid
      // operation whose column has not converged is not converted.
      {"valid, but the column has not converged",
       [](Json& d) { d[Ptr("/Flowsheet/Operations/0/ColumnConverged")] = false; },
       {kOpen, kWait, kNormal, kAutoT1, kWait, not_converged, kNormal},
       Outcome::kNotConverged},
      {"valid, and the column's converged state fails",
       [](Json& d) {
         d[Ptr("/Flowsheet/Operations/0/ColumnConverged")] = {{"$fail", "busy"}};
       },
       {kOpen, kWait, kNormal, kAutoT1, kWait, not_converged, kNormal},
       Outcome::kNotConverged},
      {"not valid, though the column has converged",
       [](Json& d) {
         d[Ptr("/Flowsheet/Operations/0/IsValid")] = false;
         d[Ptr("/Flowsheet/Operations/0/ColumnConverged")] = true;
       },
       {kOpen, kWait, kNormal, kAutoT1, kWait, not_converged, kNormal},
       Outcome::kNotConverged},
  };
  for (const Case& k : cases) {
    ui.events.clear();
    Json doc = testing::SmallColumn();
    k.patch(doc);
    Convert(doc);
    EXPECT_EQ(ui.events, k.events) << k.name;
    EXPECT_EQ(command.LastOutcome(), k.outcome) << k.name;
    EXPECT_TRUE(command.HasCase()) << k.name;
  }
  EXPECT_FALSE(std::filesystem::exists(Out()));
}

TEST_F(ConvertCaseTest, CancelInTheOpenDialogDoesNothingElse) {
  command.ConvertCase();
  EXPECT_THAT(ui.events, ElementsAre(kOpen));
  EXPECT_EQ(command.LastOutcome(), Outcome::kCancelled);
  EXPECT_FALSE(command.HasCase());
}

TEST_F(ConvertCaseTest, CurrentCaseIsReplacedOnlyByASuccessfulOpen) {
  Convert(testing::SmallColumn());
  ASSERT_TRUE(command.HasCase());

  ui.events.clear();
  ui.open_answers.push_back(testing::WriteCase(folder, "broken.hsc", Json{{"a", 1}}));
  command.ConvertCase();
  // The fixed text, then the simulator's reason on a line of its own, as a
  // sentence.
  ASSERT_EQ(ui.events.size(), 4u);
  EXPECT_EQ(ui.events[0], kOpen);
  EXPECT_EQ(ui.events[1], kWait);
  EXPECT_EQ(ui.events[2].kind, "message");
  EXPECT_EQ(ui.events[3], kNormal);
  const std::string fixed = " OLE Fault. HYSYS not installed/registered !\r";
  ASSERT_THAT(ui.events[2].text, StartsWith(fixed));
  const std::string reason = ui.events[2].text.substr(fixed.size());
  EXPECT_THAT(reason, HasSubstr("broken.hsc"));
  ASSERT_FALSE(reason.empty());
  EXPECT_TRUE(std::isupper(static_cast<unsigned char>(reason[0]))) << reason;
  EXPECT_EQ(command.LastOutcome(), Outcome::kOpenFailed);
  EXPECT_EQ(command.CurrentCase.Get("CaseTitle").Text(), "Small column");

  Json other = testing::SmallColumn();
  other["CaseTitle"] = "Other";
  other["CaseValid"] = 0;
  Convert(other);
  EXPECT_EQ(command.CurrentCase.Get("CaseTitle").Text(), "Other");
}

TEST_F(ConvertCaseTest, OtherColumnTypesAreWarnedAboutAndConverted) {
  Json doc = testing::SmallColumn();
  doc[Ptr("/Flowsheet/Operations/0/VisibleTypeName")] = "Refluxed Absorber";
  Convert(doc);
  EXPECT_THAT(ui.events,
              ElementsAre(kOpen, kWait, kNormal, kAutoT1, kWait,
                          Event{"message",
                                "Warning! The selected unit is not a standard Distillation "
                                "unit\rConversion will continue, but some functions will be "
                                "unavailable in TARNO"},
                          kNormal, kSave, kSaved));
  EXPECT_EQ(command.UnitTypeCode, 2);
  EXPECT_THAT(OutText(), HasSubstr("\r\nCSM_UnitType     =  2 \r\nCSM_UnitTypeName = Refluxed "
                                   "Absorber\r\n"));
}

// The small column with two more convertible operations after the heater:
// T-2 (a copy of T-1) and the absorber A-1.
Json ThreeColumns() {
  Json doc = testing::SmallColumn();
  Json t2 = doc[Ptr("/Flowsheet/Operations/0")];
  t2["name"] = "T-2";
  t2[Ptr("/ColumnFlowsheet/ColumnStageList/1/SeparationStage/Temperature/$value")] = 95;
  Json a1 = t2;
  a1["name"] = "A-1";
  a1["VisibleTypeName"] = "Refluxed Absorber";
  doc[Ptr("/Flowsheet/Operations")].push_back(t2);
  doc[Ptr("/Flowsheet/Operations")].push_back(a1);
  return doc;
}

TEST_F(ConvertCaseTest, SeveralCandidatesAreOfferedInCollectionOrder) {
  ui.pick_answers.push_back("T-2");
  Convert(ThreeColumns());
  EXPECT_THAT(ui.events, ElementsAre(kOpen, kWait, kNormal, Event{"pick", "T-1|T-2|A-1"}, kWait,
                                     kNormal, kSave, kSaved));
  EXPECT_EQ(command.SelectedName, "T-2");
  EXPECT_EQ(command.Column.Name, "T-2");
  EXPECT_EQ(command.Column.Stages.at(1).Temperature, 95);
}

TEST_F(ConvertCaseTest, OkWithNoEntrySelectedEndsAsNotConverged) {
  ui.pick_answers.push_back("");
  Convert(ThreeColumns());
  EXPECT_EQ(ui.events.back(), kNormal);
  EXPECT_EQ(ui.Texts("message"), std::vector<std::string>{"Column is not converged."});
  EXPECT_EQ(command.LastOutcome(), Outcome::kNotConverged);
}

TEST_F(ConvertCaseTest, CancelInTheSaveDialogSaysNothing) {
  ui.open_answers.push_back(testing::WriteCase(folder, "case.hsc", testing::SmallColumn()));
  command.ConvertCase();
  EXPECT_THAT(ui.events, ElementsAre(kOpen, kWait, kNormal, kAutoT1, kWait, kNormal, kSave));
  EXPECT_EQ(command.LastOutcome(), Outcome::kSaveCancelled);
  EXPECT_EQ(command.Column.NumMaterialProducts, 2);  // the record stays filled
}

// Each conversion starts from a fresh record: a feed whose stage is not found
// in the second conversion must not carry the first conversion's stage.
TEST_F(ConvertCaseTest, SecondConversionCarriesNothingOfTheFirst) {
  Convert(testing::SmallColumn());
  ASSERT_EQ(command.Column.FeedStage.at(0), 2);
  ASSERT_EQ(command.Column.Feeds.at(0).Temperature, 60);

  Json doc = testing::SmallColumn();
  doc[Ptr("/Flowsheet/Operations/0/ColumnFlowsheet/FeedColumnStages")] = Json::array();
  doc[Ptr("/Flowsheet/Operations/0/ColumnFlowsheet/ColumnPumpAroundList")] = {{"$fail", "x"}};
  Convert(doc);
  EXPECT_EQ(command.Column.FeedStage.at(0), 0);
  EXPECT_THAT(OutText(), HasSubstr("CSM_FeedTempPress  =     1  ,  0  ,  60 "));
}

// A product that the flowsheet does not know keeps what the topology reader
// gave it: the state of the stream looked up before it is never read into it.
TEST_F(ConvertCaseTest, AStreamNotFoundIsNotReadFromAnotherStream) {
  Json doc = testing::SmallColumn();
  Json bottom = doc[Ptr("/Flowsheet/Streams/3")];
  doc[Ptr("/Flowsheet/Operations/0/ColumnProductList/1")] = bottom;  // "Bottom", in no flowsheet
  doc[Ptr("/Flowsheet/Streams/3/name")] = "Bottom-2";
  Convert(doc);

  const StreamRecord& missing = command.Column.Products.at(1);
  EXPECT_EQ(missing.Name, "Bottom");
  EXPECT_EQ(missing.Temperature, 0);
  EXPECT_EQ(missing.VapourFlow, 0);
  EXPECT_EQ(command.Column.NumMaterialProducts, 2);
  EXPECT_EQ(command.LastOutcome(), Outcome::kSavedIncomplete);
  ASSERT_EQ(ui.Texts("warning").size(), 1u);
  EXPECT_THAT(ui.Texts("warning")[0],
              HasSubstr("product 'Bottom' (not found among the streams of the flowsheet)"));
}

// A step that failed after the column was chosen is said, with the
// simulator's reason, before the save dialog; the file is still offered.
TEST_F(ConvertCaseTest, DataThatCouldNotBeReadIsSaidBeforeTheSaveDialog) {
  Json doc = testing::SmallColumn();
  doc[Ptr("/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1/SeparationStage/Pressure")] = {
      {"$fail", "solver stopped"}};
  Convert(doc);

  ASSERT_EQ(ui.events.size(), 9u);
  EXPECT_EQ(ui.events[6].kind, "warning");
  EXPECT_THAT(ui.events[6].text, HasSubstr("the stage profiles: "));
  EXPECT_THAT(ui.events[6].text, HasSubstr("solver stopped"));
  EXPECT_THAT(ui.events[6].text, HasSubstr("will be incomplete"));
  EXPECT_EQ(ui.events[7], kSave);
  EXPECT_EQ(ui.events[8], kSaved);
  EXPECT_EQ(command.LastOutcome(), Outcome::kSavedIncomplete);
  EXPECT_EQ(command.Column.Stages.at(1).Temperature, 90);  // read before the failure
}

TEST_F(ConvertCaseTest, AFailedWriteIsAnErrorNotFileSaved) {
  ui.open_answers.push_back(testing::WriteCase(folder, "case.hsc", testing::SmallColumn()));
  const std::string bad = (folder / "no-such-folder" / "out.trn").string();
  ui.save_answers.push_back(bad);
  command.ConvertCase();

  EXPECT_EQ(ui.Texts("information"), std::vector<std::string>{"Automatic selection of:  'T-1'"});
  ASSERT_EQ(ui.Texts("error").size(), 1u);
  EXPECT_THAT(ui.Texts("error")[0],
              HasSubstr("The column data file was not saved.\rCannot write "));
  EXPECT_THAT(ui.Texts("error")[0], HasSubstr(bad));
  EXPECT_EQ(command.LastOutcome(), Outcome::kWriteFailed);
}

// The guards of the search and the choice: a failed read changes what the
// command finds exactly as the guard says, and is never passed over in
// silence.
TEST_F(ConvertCaseTest, FailuresOfTheSearchAreJudgedByTheGuardAndListed) {
  Json type_fails = testing::SmallColumn();  // the heater E-1 is judged by T-1's type
  type_fails[Ptr("/Flowsheet/Operations/1/VisibleTypeName")] = {{"$fail", "no type"}};
  Json name_fails = testing::TwoColumns();  // T-2 is counted; the chosen name stays T-1's
  name_fails[Ptr("/Flowsheet/Operations/2/name")] = {{"$fail", "no name"}};
  Json single_unnamed = testing::SmallColumn();
  single_unnamed[Ptr("/Flowsheet/Operations/0/name")] = {{"$fail", "no name"}};
  Json too_many = testing::CountOnly(testing::SmallColumn(), "/Flowsheet/Operations", 40000);
  too_many[Ptr("/Flowsheet/FlowsheetBlockList")] = {{"$count", 2}};  // the summary reads well
  const struct {
    const char* name;
    Json doc;
    std::vector<std::string> picks;  // what the selection dialog offered, if shown
    Outcome outcome;
    const char* passed_over;  // the first failure passed over
  } cases[] = {
      {"type unreadable",
       type_fails,
       {"T-1|E-1"},
       Outcome::kSavedIncomplete,
       "the type of operation 2: no type"},
      {"name unreadable",
       name_fails,
       {"T-1"},
       Outcome::kSavedIncomplete,
       "the name of convertible operation 3: no name"},
      {"single candidate unnamed",
       single_unnamed,
       {},
       Outcome::kNotConverged,
       "the name of convertible operation 1: no name"},
      {"Count above 32767",
       too_many,
       {},
       Outcome::kNoCandidate,
       "the number of operations in the flowsheet: overflow: Count of Operations = 40000"},
  };
  for (const auto& c : cases) {
    ui = ScriptedUi();
    ui.pick_answers.push_back("T-1");
    Convert(c.doc);
    EXPECT_EQ(ui.Texts("pick"), c.picks) << c.name;
    EXPECT_EQ(command.LastOutcome(), c.outcome) << c.name;
    ASSERT_FALSE(command.PassedOver().empty()) << c.name;
    EXPECT_THAT(command.PassedOver()[0], HasSubstr(c.passed_over)) << c.name;
    if (c.outcome == Outcome::kSavedIncomplete) {  // and the warning says it
      ASSERT_EQ(ui.Texts("warning").size(), 1u) << c.name;
      EXPECT_THAT(ui.Texts("warning")[0], HasSubstr(c.passed_over)) << c.name;
    }
  }
}

// A column beyond the file's tables: the file is written up to the limit,
// kept, and the user is told it is incomplete and why; never "cannot write".
TEST_F(ConvertCaseTest, AColumnBeyondTheFilesTablesIsSavedAndSaidIncomplete) {
  Json doc = testing::SmallColumn();
  Json& pump_arounds = doc[Ptr("/Flowsheet/Operations/0/ColumnFlowsheet/ColumnPumpAroundList")];
  pump_arounds = Json::array();
  for (int i = 0; i < 12; ++i) pump_arounds.push_back({{"$fail", "not a pump-around"}});
  Convert(doc);
  EXPECT_EQ(command.LastOutcome(), Outcome::kSavedIncomplete);
  ASSERT_EQ(ui.Texts("warning").size(), 2u);
  EXPECT_EQ(ui.Texts("warning")[1],
            "The column data file was saved, but it is incomplete:\rthe column has 12 "
            "pump-arounds, and the file holds 11 at most.");
  EXPECT_EQ(ui.Texts("error").size(), 0u);
  EXPECT_EQ(ui.events.back(), kSaved);
  EXPECT_THAT(OutText(), HasSubstr("CSM_NumPumpArounds =  12 \r\n"));
}

// Stage and feed tables never sized (a stage count of 32767 overflows the
// Integer bound of the table): no stream is then looked up by a name that
// was never read, and the file stops before the stages.
TEST_F(ConvertCaseTest, NoStreamIsLookedUpByANameThatWasNeverRead) {
  const Json doc = testing::CountOnly(
      testing::SmallColumn(), "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList", 32767);
  ui.open_answers.push_back(testing::WriteCase(folder, "case.hsc", doc));
  ui.save_answers.push_back(Out());
  command.ConvertCase();
  ASSERT_EQ(simulator.Opened().size(), 1u);
  EXPECT_EQ(command.Column.NumStages, 32767);
  EXPECT_EQ(command.Column.Stages.size(), 0);  // the reader stopped at NumStages + 1
  EXPECT_THAT(command.PassedOver()[0], HasSubstr("NumStages + 1"));
  EXPECT_THAT(command.PassedOver(), ::testing::Contains(HasSubstr("the name of feed 1")));
  EXPECT_THAT(command.PassedOver(), ::testing::Not(::testing::Contains(HasSubstr("feed ''"))));
  EXPECT_EQ(command.LastOutcome(), Outcome::kSavedIncomplete);
  EXPECT_THAT(ui.Texts("warning").back(), HasSubstr("the stages of the column could not be read"));
}

// Opens through the built-in simulator and records every call from the open on.
class TracingSimulator : public sim::Simulator {
 public:
  sim::Object Open(const std::string& path) override {
    sim::Object opened = builtin.Open(path);
    builtin.LastCase()->SetTrace(true);
    return opened;
  }
  // The command's own calls: those on the case, its flowsheet and the
  // flowsheet's collections, and the search, choice and naming reads of an
  // operation. (The readers' calls are pinned by the readers' tests.)
  std::vector<std::string> CommandCalls() const {
    std::vector<std::string> lines;
    for (const testing::Call& call : builtin.LastCase()->Trace()) {
      const auto depth = std::count(call.object.begin(), call.object.end(), '/');
      const bool operation_read = depth == 3 && call.object.starts_with("/Flowsheet/Operations/") &&
                                  (call.arg == "VisibleTypeName" || call.arg == "name" ||
                                   call.arg == "IsValid" || call.op == "As");
      const bool own = call.object.empty() ||
                       (call.object.starts_with("/Flowsheet") && (depth <= 2 || operation_read));
      if (own) lines.push_back(call.ToString());
    }
    return lines;
  }
  testing::ProbedSimulator builtin;
};

TEST(ConvertCaseTrace, TheCommandsCallsFromOpenToTheLastStream) {
  const std::filesystem::path folder = testing::TestFolder();
  TracingSimulator simulator;
  ScriptedUi ui;
  MainConv command(simulator, ui);
  ui.open_answers.push_back(testing::WriteCase(folder, "case.hsc", testing::SmallColumn()));
  ui.save_answers.push_back((folder / "out.trn").string());
  command.ConvertCase();
  // `Operations` and `Streams` are asked afresh from the case at every use.
  std::vector<std::string> expected;
  const auto add = [&](std::initializer_list<std::string> calls) {
    expected.insert(expected.end(), calls);
  };
  const auto operations = [&](std::initializer_list<std::string> calls) {
    add({" Get Flowsheet", "/Flowsheet Get Operations"});
    add(calls);
  };
  const auto stream = [&](const std::string& name) {
    add({" Get Flowsheet", "/Flowsheet Get Streams", "/Flowsheet/Streams Item \"" + name + "\""});
  };
  const std::string t1 = "/Flowsheet/Operations Item \"T-1\"";
  const std::string op0 = "/Flowsheet/Operations/0", op1 = "/Flowsheet/Operations/1";
  // 4. the open; 5. the summary.
  add({" As case", " Get CaseTitle", " Get CaseValid", " Get Flowsheet",
       "/Flowsheet Get FlowsheetStreamList", "/Flowsheet/Streams Count", " Get Flowsheet",
       "/Flowsheet Get FlowsheetBlockList", "/Flowsheet/Operations Count"});
  // 6. the search: T-1 matches and its name is read; the heater does not.
  operations({"/Flowsheet/Operations Count"});
  operations({"/Flowsheet/Operations Item 0", op0 + " Get VisibleTypeName"});
  operations({"/Flowsheet/Operations Item 0", op0 + " Get name"});
  operations({"/Flowsheet/Operations Item 1", op1 + " Get VisibleTypeName"});
  // 10. the automatic selection; 12. converged; 13. classify; 15. name; 16.
  operations({t1, op0 + " Get name"});
  operations({t1, op0 + " Get IsValid"});
  operations({t1, op0 + " Get VisibleTypeName"});
  operations({t1, op0 + " Get name"});
  operations({t1, op0 + " As columnOperation"});
  // 19., 20. the material feed and the products by name; not the energy feed.
  stream("Feed");
  stream("Top");
  stream("Bottom");
  EXPECT_EQ(simulator.CommandCalls(), expected);
}

// Progress is reported item by item while the column is read, and reporting
// it changes nothing the simulator is asked.
TEST(ConvertCaseProgress, ReportsEachItemInOrderAndAsksTheSameCalls) {
  // A Ui that does not listen: the default ShowProgress.
  struct DeafUi : ScriptedUi {
    void ShowProgress(const Progress& report) override { Ui::ShowProgress(report); }
  };
  const std::filesystem::path folder = testing::TestFolder();
  const std::string case_path = testing::WriteCase(folder, "case.hsc", testing::SmallColumn());
  const auto convert = [&](ScriptedUi& ui) {
    TracingSimulator simulator;
    MainConv command(simulator, ui);
    ui.open_answers.push_back(case_path);
    ui.save_answers.push_back((folder / "out.trn").string());
    command.ConvertCase();
    EXPECT_EQ(command.LastOutcome(), Outcome::kSaved);
    return simulator.builtin.LastCase()->Trace();
  };
  ScriptedUi listening;
  DeafUi deaf;
  EXPECT_EQ(convert(listening), convert(deaf));
  EXPECT_TRUE(deaf.progress.empty());
  EXPECT_THAT(listening.progress,
              ElementsAre("Reading the column topology: feed 1 of 2",
                          "Reading the column topology: feed 2 of 2",
                          "Reading the column topology: product 1 of 2",
                          "Reading the column topology: product 2 of 2",
                          "Reading the stage profiles: stage 1 of 2",
                          "Reading the stage profiles: stage 2 of 2",
                          "Reading the feed and product streams: feed 1 of 2",
                          "Reading the feed and product streams: feed 2 of 2",
                          "Reading the feed and product streams: product 1 of 2",
                          "Reading the feed and product streams: product 2 of 2"));
  EXPECT_EQ(listening.events, deaf.events);
}

// A stop asked for at any progress point, or before the save dialog, ends the
// conversion there: no save dialog, nothing written, an existing output file
// untouched, and a message that says so.
TEST_F(ConvertCaseTest, StopEndsTheConversionWithNothingWritten) {
  const struct {
    const char* name;
    std::size_t stop_when_asked;
    std::size_t reports;  // progress reports made before the stop
  } cases[] = {
      {"first feed of the topology", 1, 1},
      {"first stage", 5, 5},
      {"last product stream", 10, 10},
      {"after reading, before the save dialog", 11, 10},
  };
  const Event stopped{"message", "The conversion was stopped. Nothing was written."};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui = ScriptedUi{};
    ui.stop_when_asked = c.stop_when_asked;
    std::ofstream(Out(), std::ios::binary) << "an earlier column file";
    Convert(testing::SmallColumn());
    EXPECT_EQ(command.LastOutcome(), Outcome::kStopped);
    EXPECT_THAT(ui.events, ElementsAre(kOpen, kWait, kNormal, kAutoT1, kWait, kNormal, stopped));
    EXPECT_EQ(ui.progress.size(), c.reports);
    EXPECT_EQ(OutText(), "an earlier column file");
    EXPECT_TRUE(command.LastSavedPath().empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);  // case, out
  }
}

}  // namespace
}  // namespace fenwold
