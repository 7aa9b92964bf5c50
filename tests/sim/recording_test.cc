// The recording simulator and the case document it writes: each kind of
// answer in its form, shared objects written once, and the answers that no
// case document can give exactly listed with their place.

#include "sim/recording.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim/recorded_document.h"
#include "tests/sim/case_test_util.h"
#include "tests/support/forwarding_node.h"
#include "tests/support/probed_case.h"

namespace fenwold::sim::testing {
namespace {

using Json = nlohmann::json;
using fenwold::testing::ProbedCase;

// Opens the same inline document whatever the path, probed.
class TextSimulator : public Simulator {
 public:
  explicit TextSimulator(std::string json) : json_(std::move(json)) {}
  // The path is ignored, and each call opens a fresh probed case that replaces `opened`, so
  // FailCall and SetTrace reach only the case opened last.
  Object Open(const std::string&) override {
    opened = fenwold::testing::OpenProbedCase(json_, "test.hsc");
    return opened->Root();
  }
  // Null until the first Open.
  std::shared_ptr<ProbedCase> opened;

 private:
  std::string json_;
};

// A backend that cannot tell its objects apart: the built-in simulator's
// objects, each handed out behind a node of its own without identity.
class Anonymous final : public fenwold::testing::ForwardingNode {
 public:
  using ForwardingNode::ForwardingNode;
  static Object Make(Object o) {
    // An empty object is handed back as it is; any other object is wrapped in a new Anonymous
    // node.
    return o.IsEmpty() ? o : Object(std::make_shared<Anonymous>(std::move(o)));
  }
  // With no identity, the recorder cannot see that two nodes stand for the same object; the test
  // below relies on this.
  const void* Identity() const override { return nullptr; }

 private:
  // Re-wraps objects passed through Wrap, so they also answer no identity.
  Object Wrap(Object o) const override { return Make(std::move(o)); }
};

struct Row {
  const char* label;
  const char* doc;  // without "$format"
  std::function<void(const Object& root, ProbedCase& opened)> calls;
  // For a row in the exact table this is a whole document, compared without "$format"; in the
  // inexact table it is a part of one note.
  const char* expected;  // the recorded document, or a part of a note
};

// Opens `row.doc`, makes its calls through the recording simulator (a
// failing call is part of what is recorded) and writes the recording.
RecordedDocument Record(const Row& row) {
  std::string doc = row.doc;
  // The text goes in right after the opening brace, and it ends in a comma, so each `doc` must
  // start with "{" and have a member to follow it: {"A": 1} becomes {"$format": "fenwold-case/1",
  // "A": 1}.
  doc.insert(1, R"("$format": "fenwold-case/1", )");
  TextSimulator backend(doc);
  RecordingSimulator recorder(backend);
  const Object root = recorder.Open("case.hsc");
  // FailureOf catches a throw, so a row whose calls end in a failure is still written; calls after
  // the throw do not run.
  FailureOf([&] { row.calls(root, *backend.opened); });
  return WriteRecordedDocument(*recorder.LastRecording());
}

TEST(Recording, WithoutIdentityTheSameQuestionIsTheSameObject) {
  // B is A by a $ref, which a backend without identity cannot know: B is
  // written apart, A asked twice is one object.
  TextSimulator backend(R"({"$format": "fenwold-case/1", "A": {"x": 1, "y": [2], "z": 3},
                            "B": {"$ref": "/A"}})");
  class AnonymousSimulator : public Simulator {
   public:
    explicit AnonymousSimulator(Simulator& inner) : inner_(inner) {}
    Object Open(const std::string& path) override { return Anonymous::Make(inner_.Open(path)); }

   private:
    Simulator& inner_;
  } anonymous(backend);
  RecordingSimulator recorder(anonymous);
  const Object root = recorder.Open("case.hsc");
  // A is asked once plainly and once through As(kStream); both answers land in A's single entry,
  // while B, although it is A by a $ref, is written apart.
  root.Get("A").Get("x").Number();
  root.Get("A").As(Kind::kStream).Get("y").Numbers();
  root.Get("B").Get("x").Number();
  const RecordedDocument recorded = WriteRecordedDocument(*recorder.LastRecording());
  // z was never asked, so it is not written.
  EXPECT_EQ(Json::parse(recorded.text), Json::parse(R"({"$format": "fenwold-case/1",
      "A": {"x": 1, "y": [2]}, "B": {"x": 1}})"));
  EXPECT_EQ(recorded.inexact, std::vector<std::string>{});
}

TEST(Recording, WritesEachAnswerAsAsked) {
  const Row rows[] = {
      {"a shared object is written once, where it is first met",
       R"({"A": {"x": 1, "y": 2}, "B": {"$ref": "/A"}})",
       [](const Object& root, ProbedCase&) {
         // B is met first, so B holds the object and A becomes a $ref to /B, the reverse of the
         // document.
         root.Get("B").Get("x").Number();
         root.Get("A").Get("x").Number();
       },
       R"({"B": {"x": 1}, "A": {"$ref": "/B"}})"},
      {"a variable in the unit asked; one not known",
       R"({"P": {"$value": 10, "$unit": "bar"}, "Q": {"$value": null, "$unit": "kJ/s"}})",
       [](const Object& root, ProbedCase&) {
         // 10 bar asked in kPa is written as 1000.0 kPa, the answer in the unit asked.
         root.Get("P").GetValue("kPa");
         root.Get("Q").IsKnown();
       },
       R"({"P": {"$value": 1000.0, "$unit": "kPa"}, "Q": {"$value": null, "$unit": "C"}})"},
      {"a collection asked only its Count", R"({"L": [{"a": 1}, {"a": 2}, {"a": 3}]})",
       [](const Object& root, ProbedCase&) { root.Get("L").Count(); }, R"({"L": {"$count": 3}})"},
      {"failures keep their reasons",
       R"({"L": [{"$fail": "gone"}, {"a": 1}], "F": {"$fail": "no F"}})",
       [](const Object& root, ProbedCase&) {
         // An unknown member is written as a failing member with the recorder's reason, while F
         // and item 0 keep the reasons the document gave them.
         FailureOf([&] { root.Get("Nope"); });
         FailureOf([&] { root.Get("F"); });
         FailureOf([&] { root.Get("L").Item(Integer{0}); });
         root.Get("L").Item(Integer{1}).Get("a").Number();
       },
       R"({"Nope": {"$fail": "the root object has no member \"Nope\""}, "F": {"$fail": "no F"},
           "L": [{"$fail": "gone"}, {"a": 1}]})"},
      {"members found by name carry their names; a failed search a failing member",
       R"({"T": {"$ref": "/S"}, "S": [{"name": "u", "v": 1}, {"name": "w", "v": 2}, {"name": "x"}]})",
       [](const Object& root, ProbedCase&) {
         // T is met first, so it holds the array; the found member is written with its name so
         // that a search finds it again, and the failed search for "zz" is written as a failing
         // member.
         root.Get("T").Item("w").Get("v").Number();
         root.Get("S").Item("zz");
       },
       R"({"T": [{"v": 2, "name": "w"},
                 {"$fail": "the collection at \"/S\" has no member named \"zz\""}],
           "S": {"$ref": "/T"}})"},
      {"a search by name that failed in the simulator's own words", R"({"L": [{"name": "a"}]})",
       [](const Object& root, ProbedCase&) {
         root.Get("L").Count();
         root.Get("L").Item(Integer{0}).Get("name").Text();
         // Every member is named, so the written list fails the search for "b" by itself and needs
         // no added entry.
         root.Get("L").Item("b");
       },
       R"({"L": [{"name": "a"}]})"},
      {"Names, and plain values",
       R"({"S": [{"name": "u"}, {}, {"name": "w", "t": true, "n": [0.5, 0.25], "s": "x"}]})",
       [](const Object& root, ProbedCase&) {
         // Names records each member's name; the member without one is written as {}.
         root.Get("S").Names();
         const Object w = root.Get("S").Item(Integer{2});
         w.Get("t").Boolean();
         w.Get("n").Numbers();
         w.Get("s").Text();
       },
       R"({"S": [{"name": "u"}, {}, {"t": true, "n": [0.5, 0.25], "s": "x", "name": "w"}]})"},
      {"values whose reading failed are failures with their reasons: the simulator's empty "
       "values",
       R"({"E": -32767, "H": [0.5, -32768], "V": {"$value": -32767, "$unit": "C"}})",
       [](const Object& root, ProbedCase&) {
         FailureOf([&] { root.Get("E").Number(); });
         // One element of -32768 fails the whole array, with the reason that names the hidden
         // value.
         FailureOf([&] { root.Get("H").Numbers(); });
         FailureOf([&] { root.Get("V").GetValue("C"); });
       },
       R"json({"E": {"$fail": "the simulator has no value for the number at \"/E\" (its empty value, -32767)"},
           "H": {"$fail": "the simulator has no value for the array of numbers at \"/H\" (a hidden value, -32768)"},
           "V": {"$fail": "the simulator has no value for the variable at \"/V\" (its empty value, -32767)"}})json"},
      {"a value read as another kind fails with its reason", R"({"A": 1})",
       [](const Object& root, ProbedCase&) { FailureOf([&] { root.Get("A").Text(); }); },
       R"json({"A": {"$fail": "the number at \"/A\" is not a text"}})json"},
      {"an object never used, and an empty reference", R"({"A": {"x": 1}, "N": null})",
       [](const Object& root, ProbedCase&) {
         // A is fetched but asked nothing, so it is written as an empty object; N, a null
         // reference, stays null.
         root.Get("A");
         root.Get("N");
       },
       R"({"A": {}, "N": null})"},
  };
  for (const Row& row : rows) {
    const RecordedDocument recorded = Record(row);
    Json expected = Json::parse(row.expected);
    // Rows leave out "$format", so it is added here before comparing parsed documents.
    expected["$format"] = "fenwold-case/1";
    EXPECT_EQ(Json::parse(recorded.text), expected) << row.label;
    EXPECT_EQ(recorded.inexact, std::vector<std::string>{}) << row.label;
  }
}

TEST(Recording, ListsAnswersNoDocumentGivesExactly) {
  const Row rows[] = {
      {"a call that failed once", R"({"A": {"x": 1}})",
       [](const Object& root, ProbedCase& opened) {
         const Object a = root.Get("A");
         // The probe fails a call with "busy", so the first Get x fails and the second succeeds;
         // only one of the two answers can be written.
         opened.FailCall(1, "busy");
         FailureOf([&] { a.Get("x"); });
         a.Get("x");
       },
       R"(at "/A": Get x was answered differently later; the first answer is kept)"},
      {"a kind the object is not", R"({"A": {"$is": ["stream"]}})",
       [](const Object& root, ProbedCase&) { root.Get("A").As(Kind::kCase); },
       R"(at "/A": As case failed)"},
      {"a member past the Count", R"({"L": [{}]})",
       [](const Object& root, ProbedCase&) {
         root.Get("L").Count();
         // Count is 1, so index 1 lies past the only member, index 0.
         root.Get("L").Item(Integer{1});
       },
       R"(at "/L": Item 1 was asked outside the members (Count 1))"},
      {"two searches by name that failed for different reasons", R"({"L": {"$count": 2}})",
       [](const Object& root, ProbedCase&) {
         FailureOf([&] { root.Get("L").Item("a"); });
         // With no names known, both searches fail, but for different reasons, and the note falls
         // on the second search.
         FailureOf([&] { root.Get("L").Item("b"); });
       },
       R"(at "/L": Item "b" cannot be answered as recorded)"},
      {"a search by name that failed where no member is free, named elsewhere",
       R"({"M": {"$ref": "/L"}, "L": [{"name": "a"}]})",
       [](const Object& root, ProbedCase&) {
         root.Get("M").Count();
         root.Get("L").Item(Integer{0}).Get("name").Text();
         // The collection is written at /M because M reached it first; its only member is named
         // "a", so no member is left free to fail "b".
         FailureOf([&] { root.Get("L").Item("b"); });
       },
       R"(at "/M": Item "b" cannot be answered as recorded)"},
      {"a value asked as a collection and as an object", R"({"L": []})",
       [](const Object& root, ProbedCase&) {
         root.Get("L").Count();
         // L was answered as a collection, and asking it for a member by Get is noted as a clash.
         FailureOf([&] { root.Get("L").Get("x"); });
       },
       R"(at "/L": asked as an object and as a collection)"},
  };
  for (const Row& row : rows) {
    // Other notes may stand beside the one expected.
    EXPECT_THAT(Record(row).inexact, ::testing::Contains(::testing::HasSubstr(row.expected)))
        << row.label;
  }
}

TEST(Recording, ForwardsEveryCallOnceAndInOrder) {
  const char* doc = R"({"$format": "fenwold-case/1", "A": {"x": {"$value": 1, "$unit": "C"}},
                       "L": [{"name": "p"}], "B": {"$ref": "/A"}})";
  const auto calls = [](const Object& root) {
    root.Get("B").Get("x").GetValue("K");
    root.Get("A").Get("x").IsKnown();
    root.Get("L").Item("p").Get("name").Text();
    // The failing call must be forwarded too; FailureOf keeps it from ending the sequence.
    FailureOf([&] { root.Get("L").Item(Integer{3}); });
    root.Get("L").Names();
  };
  TextSimulator plain(doc), recorded(doc);
  RecordingSimulator recorder(recorded);
  const Object plain_root = plain.Open("case.hsc");
  const Object root = recorder.Open("case.hsc");
  // Tracing starts after Open, so only the calls made through the objects are compared.
  plain.opened->SetTrace(true);
  recorded.opened->SetTrace(true);
  calls(plain_root);
  calls(root);
  // This guards against two empty traces comparing equal.
  ASSERT_FALSE(plain.opened->Trace().empty());
  // Equal traces show that the recorder forwards each call exactly once, in order, and adds none.
  EXPECT_EQ(recorded.opened->Trace(), plain.opened->Trace());
}

}  // namespace
}  // namespace fenwold::sim::testing
