// The calls of the built-in simulator on an opened case document: members,
// plain values, variables, collections, kinds, shared objects and Quit.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/builtin_simulator.h"
#include "sim/failure.h"
#include "tests/sim/case_test_util.h"

namespace fenwold::sim {
namespace {

using testing::FailureOf;
using testing::OpenDoc;

// Shared case document for most tests. An object with "$ref" stands for the value at that slash
// path, "$fail" makes reading the value fail with its text, "$count" is a collection that reports
// only a size, and "$value" with "$unit" is a variable, unknown when its value is null. Streams
// holds six members: two named Feed, one with no name, and one whose name read fails.
constexpr char kDoc[] = R"({
  "$format": "fenwold-case/1",
  "$is": ["case"],
  "name": "demo",
  "CaseTitle": "Demo column",
  "CaseValid": 1,
  "Empty": null,
  "Broken": {"$fail": "the case is locked"},
  "Application": {"ProgramBuild": 3871},
  "Flowsheet": {
    "Operations": [
      {"name": "T-100", "$is": ["columnOperation", "case"], "IsValid": true,
       "ColumnApplication": {"$ref": "/Application"},
       "Owner": {"$ref": "/Flowsheet"}}
    ],
    "Streams": [
      {"name": "Feed", "$is": ["stream"], "IsEnergyStream": false,
       "StreamTemperature": {"$value": 60, "$unit": "C"},
       "StreamMolarFlow": {"$value": null, "$unit": "kgmole/s"},
       "StreamVapourFraction": 0.25,
       "MolarFractionsValue": [0.5, 0.25, 0.25]},
      {"name": "Q-100"},
      {"noname": 1},
      {"name": "Feed", "second": true},
      {"name": {"$fail": "name is locked"}},
      {"name": "Last"}
    ],
    "Big": {"$count": 40000},
    "None": [],
    "Refused": [{"name": "A"}, {"$fail": "member refused"}],
    "FlowsheetStreamList": {"$ref": "/Flowsheet/Streams"}
  }
})";

// Each reader accepts one JSON kind: Text a string, Number a number, Boolean true or false,
// Numbers an array of numbers (an empty array gives an empty vector), and IsEmpty reports null.
TEST(BuiltinCaseCalls, PlainValuesConvertByTheirKind) {
  const auto c = OpenDoc(kDoc);
  const Object root = c->Root();
  const Object feed = root.Get("Flowsheet").Get("Streams").Item(Integer{0});
  EXPECT_EQ(root.Get("CaseTitle").Text(), "Demo column");
  EXPECT_EQ(root.Get("name").Text(), "demo");
  EXPECT_EQ(root.Get("CaseValid").Number(), 1.0);
  EXPECT_TRUE(root.Get("Flowsheet").Get("Operations").Item(Integer{0}).Get("IsValid").Boolean());
  EXPECT_FALSE(feed.Get("IsEnergyStream").Boolean());
  EXPECT_EQ(feed.Get("MolarFractionsValue").Numbers(), (std::vector<double>{0.5, 0.25, 0.25}));
  EXPECT_EQ(root.Get("Flowsheet").Get("None").Numbers(), std::vector<double>{});
  EXPECT_EQ(root.Get("Application").Get("ProgramBuild").Number(), 3871.0);
  EXPECT_TRUE(root.Get("Empty").IsEmpty());
}

TEST(BuiltinCaseCalls, VariablesConvertAndReportWhetherKnown) {
  const auto c = OpenDoc(kDoc);
  const Object feed = c->Root().Get("Flowsheet").Get("Streams").Item(Integer{0});
  // Worked conversions from 60 C: 60 + 273.15 = 333.15 K and 60 × 9/5 + 32 = 140 F. The null molar
  // flow reads -32767 through the node in either flow unit, and IsKnown is false for it.
  const struct {
    const char* member;
    const char* unit;
    bool known;
    double value;
  } cases[] = {
      {"StreamTemperature", "C", true, 60},
      {"StreamTemperature", "K", true, 333.15},
      {"StreamTemperature", "F", true, 140},
      {"StreamMolarFlow", "kgmole/s", false, -32767},
      {"StreamMolarFlow", "lbmole/h", false, -32767},
      // A plain number answers as a variable, unconverted whatever the unit.
      {"StreamVapourFraction", "kgmole/s", true, 0.25},
      {"StreamVapourFraction", "C", true, 0.25},
  };
  for (const auto& k : cases) {
    const Object v = feed.Get(k.member);
    // IsKnown is true for a plain number too, since it answers as a variable.
    EXPECT_EQ(v.IsKnown(), k.known) << k.member;
    // The built-in simulator answers a variable not known with the empty
    // value, as the simulator does, and no reader is handed it as a number.
    EXPECT_NEAR(v.node()->GetValue(k.unit), k.value, 1e-12) << k.member << " in " << k.unit;
    if (k.known)
      EXPECT_NEAR(v.GetValue(k.unit), k.value, 1e-12) << k.member << " in " << k.unit;
    else
      EXPECT_NE(FailureOf([&] { v.GetValue(k.unit); }).find("its empty value"), std::string::npos);
  }
}

TEST(BuiltinCaseCalls, CollectionsAnswerByPositionAndByName) {
  const auto c = OpenDoc(kDoc);
  const Object fs = c->Root().Get("Flowsheet");
  const Object streams = fs.Get("Streams");
  // Count includes every member, also the nameless one, the second Feed and the one whose name
  // fails.
  EXPECT_EQ(streams.Count(), 6);
  const struct {
    const char* name;
    Integer position;  // the first member of that name
  } cases[] = {{"Feed", 0}, {"Q-100", 1}, {"Last", 5}};
  for (const auto& k : cases) {
    // Item(name) ahead of a member whose name fails only when the match comes
    // after it; "Last" does.
    if (k.position > 4) {
      // The reason is exactly the $fail text, with nothing added.
      EXPECT_EQ(FailureOf([&] { streams.Item(k.name); }), "name is locked") << k.name;
      continue;
    }
    // Item by name gives the first match, the same node as Item by position, so "Feed" resolves to
    // position 0 and never to the second Feed at 3.
    EXPECT_EQ(streams.Item(k.name).node(), streams.Item(k.position).node()) << k.name;
  }
  // The second Feed is still reachable by position; its extra member "second" shows it is the
  // other object.
  EXPECT_FALSE(streams.Item(Integer{3}).Get("second").IsEmpty());
  // Names reads every member's name, so the one failing name fails the whole list.
  EXPECT_EQ(FailureOf([&] { streams.Names(); }), "name is locked");

  const Object refused = fs.Get("Refused");
  // Here the match at position 0 comes before the failing member, so search by name succeeds;
  // reading position 1 or all names fails with the member's own text.
  EXPECT_EQ(refused.Item("A").Get("name").Text(), "A");
  EXPECT_EQ(FailureOf([&] { refused.Item(Integer{1}); }), "member refused");
  EXPECT_EQ(FailureOf([&] { refused.Names(); }), "member refused");

  // A $count collection reports its size without holding members; an empty array counts 0 and has
  // no names.
  EXPECT_EQ(fs.Get("Big").Count(), 40000);
  EXPECT_EQ(fs.Get("None").Count(), 0);
  EXPECT_EQ(fs.Get("None").Names(), std::vector<std::string>{});
}

TEST(BuiltinCaseCalls, NamesGiveEachMembersNameOrEmpty) {
  const auto c = OpenDoc(R"({"$format": "fenwold-case/1",
    "L": [{"name": "A"}, {"other": 1}, {"name": ""}, {"name": 5}, {"name": {"$ref": "/T"}}],
    "T": "Referenced"})");
  // Names gives "" for a member without a name, with an empty name or with a non-text name, and
  // follows a $ref to text.
  EXPECT_EQ(c->Root().Get("L").Names(), (std::vector<std::string>{"A", "", "", "", "Referenced"}));
  // Search by name matches a name reached through $ref as well.
  EXPECT_EQ(c->Root().Get("L").Item("Referenced").node(),
            c->Root().Get("L").Item(Integer{4}).node());
}

TEST(BuiltinCaseCalls, FailuresCarryTheReasonAndWhere) {
  const auto c = OpenDoc(kDoc);
  const Object root = c->Root();
  const Object fs = root.Get("Flowsheet");
  const Object streams = fs.Get("Streams");
  const Object feed = streams.Item(Integer{0});
  // Each reason names what was asked in quotes and where: the object's slash path, or root for the
  // document itself; the lowercase flowsheet case shows members match case-sensitively.
  const struct {
    const char* label;
    std::function<void()> call;
    std::vector<std::string> expected;  // each must appear in the reason
  } cases[] = {
      {"missing member", [&] { fs.Get("Nope"); }, {"\"Nope\"", "\"/Flowsheet\""}},
      {"members are case-sensitive", [&] { root.Get("flowsheet"); }, {"\"flowsheet\"", "root"}},
      {"$fail", [&] { root.Get("Broken"); }, {"the case is locked"}},
      {"position past the end",
       [&] { streams.Item(Integer{6}); },
       {"position 6", "/Flowsheet/Streams"}},
      {"negative position",
       [&] { streams.Item(Integer{-1}); },
       {"position -1", "/Flowsheet/Streams"}},
      {"no member of that name",
       [&] { fs.Get("Operations").Item("t-100"); },
       {"\"t-100\"", "/Flowsheet/Operations"}},
      {"$count has no Item", [&] { fs.Get("Big").Item(Integer{0}); }, {"/Flowsheet/Big", "40000"}},
      {"$count has no Names", [&] { fs.Get("Big").Names(); }, {"/Flowsheet/Big", "Names"}},
      {"empty collection",
       [&] { fs.Get("None").Item(Integer{0}); },
       {"position 0", "/Flowsheet/None"}},
      {"null used as an object", [&] { root.Get("Empty").Get("x"); }, {"not set"}},
      {"member of a number",
       [&] { root.Get("CaseValid").Get("x"); },
       {"/CaseValid", "not an object"}},
      {"Count of an object", [&] { feed.Count(); }, {"/Flowsheet/Streams/0", "not a collection"}},
      {"Count of numbers", [&] { feed.Get("MolarFractionsValue").Count(); }, {"not a collection"}},
      {"unit of another quantity",
       [&] { feed.Get("StreamTemperature").GetValue("kPa"); },
       {"temperature", "\"kPa\"", "/Flowsheet/Streams/0/StreamTemperature"}},
      {"unknown unit",
       [&] { feed.Get("StreamTemperature").GetValue("degC"); },
       {"unknown unit \"degC\""}},
      {"unknown unit of an unknown value",
       [&] { feed.Get("StreamMolarFlow").GetValue("kg/s"); },
       {"unknown unit \"kg/s\""}},
      {"unknown unit of a number",
       [&] { feed.Get("StreamVapourFraction").GetValue("x"); },
       {"\"x\""}},
      {"GetValue of a text",
       [&] { root.Get("CaseTitle").GetValue("C"); },
       {"/CaseTitle", "not a variable"}},
      {"IsKnown of an object", [&] { feed.IsKnown(); }, {"not a variable"}},
      {"Text of a number", [&] { root.Get("CaseValid").Text(); }, {"/CaseValid", "not a text"}},
      {"Number of a variable", [&] { feed.Get("StreamTemperature").Number(); }, {"not a number"}},
      {"Boolean of a number", [&] { root.Get("CaseValid").Boolean(); }, {"not a boolean"}},
      {"Numbers of a collection", [&] { streams.Numbers(); }, {"not an array of numbers"}},
      {"As a kind $is does not list",
       [&] { feed.As(Kind::kColumnOperation); },
       {"/Flowsheet/Streams/0", "columnOperation"}},
      {"As on a number", [&] { root.Get("CaseValid").As(Kind::kStream); }, {"not an object"}},
      {"Quit on a number", [&] { root.Get("CaseValid").Quit(); }, {"/CaseValid"}},
  };
  for (const auto& k : cases) {
    // The loop needs only that each call fails and that each expected part appears somewhere in
    // its reason.
    const std::string reason = FailureOf(k.call);
    EXPECT_NE(reason, "(no failure)") << k.label;
    for (const std::string& part : k.expected)
      EXPECT_NE(reason.find(part), std::string::npos) << k.label << ": " << reason;
  }
  // None of the failed calls quit the application ("Quit on a number").
  EXPECT_EQ(root.Get("CaseTitle").Text(), "Demo column");
}

TEST(BuiltinCaseCalls, AsFollowsIs) {
  const auto c = OpenDoc(kDoc);
  const Object root = c->Root();
  const Object op = root.Get("Flowsheet").Get("Operations").Item(Integer{0});
  const Object plain = root.Get("Flowsheet").Get("Streams").Item(Integer{1});
  const struct {
    const char* label;
    Object object;
    Kind kind;
    bool ok;
  } cases[] = {
      {"root as case", root, Kind::kCase, true},
      {"root as stream", root, Kind::kStream, false},
      {"operation as column operation", op, Kind::kColumnOperation, true},
      {"operation as case (listed second)", op, Kind::kCase, true},
      {"operation as pump-around", op, Kind::kPumpAround, false},
      {"no $is as case", plain, Kind::kCase, true},
      {"no $is as column operation", plain, Kind::kColumnOperation, true},
      {"no $is as separation stage", plain, Kind::kSeparationStage, true},
      {"no $is as stream", plain, Kind::kStream, true},
      {"no $is as pump-around", plain, Kind::kPumpAround, true},
  };
  for (const auto& k : cases) {
    if (k.ok)
      EXPECT_EQ(k.object.As(k.kind).node(), k.object.node()) << k.label;
    else
      EXPECT_THROW(k.object.As(k.kind), Failure) << k.label;
  }
  // A document with an empty $is list passes no kind, unlike one with no $is at all.
  const auto none = OpenDoc(R"({"$format": "fenwold-case/1", "$is": []})");
  EXPECT_THROW(none->Root().As(Kind::kCase), Failure);
}

TEST(BuiltinCaseCalls, RefsShareTheSameObjectAndObjectCyclesWork) {
  const auto c = OpenDoc(kDoc);
  const Object root = c->Root();
  const Object fs = root.Get("Flowsheet");
  const Object op = fs.Get("Operations").Item(Integer{0});
  // A $ref resolves to the node it names, so both paths give one shared object.
  EXPECT_EQ(op.Get("ColumnApplication").node(), root.Get("Application").node());
  EXPECT_EQ(fs.Get("FlowsheetStreamList").node(), fs.Get("Streams").node());
  // Counting through the $ref sees the same six members.
  EXPECT_EQ(fs.Get("FlowsheetStreamList").Count(), 6);
  // Operation -> Owner (the flowsheet) -> Operations -> the operation again.
  const Object again = op.Get("Owner").Get("Operations").Item(Integer{0});
  // Following Owner back into Operations returns to the same node, so a cycle of refs resolves
  // without looping.
  EXPECT_EQ(again.node(), op.node());
  EXPECT_EQ(again.Get("Owner").node(), fs.node());
}

TEST(BuiltinCaseCalls, RefsReachAnyValue) {
  const auto c = OpenDoc(R"({"$format": "fenwold-case/1",
    "Fractions": [0.125, 0.875],
    "Second": {"$ref": "/Fractions/1"},
    "Chain": {"$ref": "/Second"},
    "Whole": {"$ref": ""},
    "a/b": {"x~y": 7},
    "Escaped": {"$ref": "/a~1b/x~0y"},
    "Nothing": null,
    "ToNull": {"$ref": "/Nothing"},
    "Failing": {"$fail": "refused"},
    "ToFail": {"$ref": "/Failing"},
    "Items": [{"$ref": "/a~1b"}, {"$ref": "/Fractions/0"}]})");
  const Object root = c->Root();
  EXPECT_EQ(root.Get("Second").Number(), 0.875);
  // Chain follows two refs to 0.875, and GetValue returns a plain number unconverted even for the
  // unit C.
  EXPECT_EQ(root.Get("Chain").GetValue("C"), 0.875);
  // An empty ref path names the whole document.
  EXPECT_EQ(root.Get("Whole").node(), root.node());
  EXPECT_EQ(root.Get("Escaped").Number(), 7.0);
  EXPECT_TRUE(root.Get("ToNull").IsEmpty());
  // A ref to a $fail value fails with that value's text.
  EXPECT_EQ(FailureOf([&] { root.Get("ToFail"); }), "refused");
  EXPECT_EQ(root.Get("Items").Item(Integer{0}).node(), root.Get("a/b").node());
  EXPECT_EQ(root.Get("Items").Item(Integer{1}).Number(), 0.125);
}

TEST(BuiltinCaseCalls, AfterQuitEveryCallFails) {
  const auto c = OpenDoc(kDoc);
  const Object root = c->Root();
  const Object fs = root.Get("Flowsheet");
  const Object streams = fs.Get("Streams");
  const Object feed = streams.Item(Integer{0});
  const Object title = root.Get("CaseTitle");
  const Object temperature = feed.Get("StreamTemperature");
  // Quit through the column operation's application, a $ref to the case's.
  fs.Get("Operations").Item(Integer{0}).Get("ColumnApplication").Quit();
  const struct {
    const char* label;
    std::function<void()> call;
  } cases[] = {
      {"Get", [&] { root.Get("Flowsheet"); }},
      {"Count", [&] { streams.Count(); }},
      {"Item(position)", [&] { streams.Item(Integer{0}); }},
      {"Item(name)", [&] { streams.Item("Feed"); }},
      {"Names", [&] { streams.Names(); }},
      {"GetValue", [&] { temperature.GetValue("C"); }},
      {"IsKnown", [&] { temperature.IsKnown(); }},
      {"Knows", [&] { root.Knows("Flowsheet"); }},
      {"As", [&] { root.As(Kind::kCase); }},
      {"Quit again", [&] { root.Get("Application").Quit(); }},
      {"Quit on another object", [&] { feed.Quit(); }},
  };
  for (const auto& k : cases) {
    const std::string reason = FailureOf(k.call);
    // Every reason mentions quit, including a second Quit and Quit on another object of the same
    // case, so Quit through any object ends the whole case.
    EXPECT_NE(reason.find("quit"), std::string::npos) << k.label << ": " << reason;
  }
  // Converting a value returned before Quit is no call.
  EXPECT_EQ(title.Text(), "Demo column");

  // Another open of the same document is a fresh case.
  const auto fresh = OpenDoc(kDoc);
  EXPECT_EQ(fresh->Root().Get("CaseTitle").Text(), "Demo column");
  // The fresh open gives a different root node, so Quit on the first case does not carry over.
  EXPECT_NE(fresh->Root().node(), root.node());
}

TEST(BuiltinCaseCalls, ObjectsKeepTheCaseAlive) {
  Object title;
  {
    const auto c = OpenDoc(kDoc);
    title = c->Root().Get("Flowsheet");
  }
  // The Object outlives the handle c, and the case stays readable through it.
  EXPECT_EQ(title.Get("Streams").Count(), 6);
}

}  // namespace
}  // namespace fenwold::sim
