// The probe of a built-in case that tests use (tests/support/probed_case.h):
// call count, injected failures, trace, and the simulator that remembers the
// cases it opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim/builtin_simulator.h"
#include "sim/failure.h"
#include "tests/sim/case_test_util.h"
#include "tests/support/probed_case.h"

namespace fenwold::sim {
namespace {

using fenwold::testing::Call;
using fenwold::testing::ProbedSimulator;
using testing::FailureOf;

// Opens `json` as a probed case named "test.hsc"; the tests read its counter, armed failure and
// trace through the returned case while using its Objects as any caller would.
std::shared_ptr<fenwold::testing::ProbedCase> OpenDoc(std::string_view json) {
  return fenwold::testing::OpenProbedCase(json, "test.hsc");
}

// One stream under /Flowsheet/Streams, plus two $ref members: List points at that collection and
// App at /Application, so one object can be reached by two paths and the trace shows what a $ref
// resolves to.
constexpr char kDoc[] = R"({
  "$format": "fenwold-case/1",
  "$is": ["case"],
  "CaseTitle": "Hooks",
  "Application": {"ProgramBuild": 3870},
  "Flowsheet": {
    "Streams": [{"name": "Feed", "$is": ["stream"], "T": {"$value": 25, "$unit": "C"}}],
    "List": {"$ref": "/Flowsheet/Streams"},
    "App": {"$ref": "/Application"}
  }
})";

// Root() costs nothing and the three Gets make 3. Text() on an object already fetched adds none.
// Item(5) on a collection of one item throws yet still counts, giving 4.
TEST(ProbedCase, CountsCallsButNotConversions) {
  const auto c = OpenDoc(kDoc);
  EXPECT_EQ(c->CallCount(), 0);
  const Object root = c->Root();  // handing out the root is no call
  const Object title = root.Get("CaseTitle");
  const Object streams = root.Get("Flowsheet").Get("Streams");
  EXPECT_EQ(c->CallCount(), 3);
  EXPECT_EQ(title.Text(), "Hooks");
  EXPECT_EQ(c->CallCount(), 3);
  EXPECT_THROW(streams.Item(Integer{5}), Failure);  // a failed call counts too
  EXPECT_EQ(c->CallCount(), 4);
}

// FailCall(n, reason) arms one failure for the nth call counted from the arming. Each row gives n
// and which of the four calls below should fail, 0 meaning none.
TEST(ProbedCase, FailCallFailsTheNthCallFromNowOnce) {
  const struct {
    std::int64_t nth;
    int failing;  // which of the four calls below fails, 0 = none
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {0, 0}};
  // Rows 5 and 0 fail nothing: 5 lies past the four calls made, and 0 arms no failure.
  for (const auto& k : cases) {
    const auto c = OpenDoc(kDoc);
    const Object root = c->Root();
    root.Get("CaseTitle");  // calls made before do not matter
    c->FailCall(k.nth, "injected");
    const std::vector<std::function<void()>> calls = {
        [&] { root.Get("Flowsheet"); },
        [&] { root.Get("Flowsheet").Get("Streams"); },  // two calls: 2 and 3
        [&] { root.As(Kind::kCase); },
    };
    // `call` is the number of calls made so far, and `failed` is the ordinal of the call that
    // failed.
    int call = 0;
    int failed = 0;
    for (const auto& f : calls) {
      const std::int64_t before = c->CallCount();
      const std::string reason = FailureOf(f);
      if (reason != "(no failure)") {
        EXPECT_EQ(reason, "injected") << "nth " << k.nth;
        EXPECT_EQ(failed, 0) << "nth " << k.nth << ": failed twice";
        // A lambda stops at the throw, so its failing call is its last counted one. With nth 3,
        // the second lambda runs calls 2 and 3 and fails on 3, so failed = 1 + 2 = 3.
        failed = call + static_cast<int>(c->CallCount() - before);
      }
      call += static_cast<int>(c->CallCount() - before);
    }
    EXPECT_EQ(failed, k.failing) << "nth " << k.nth;
  }
}

// The armed failure is raised before Quit acts, so the case keeps answering. Arming again and then
// calling FailCall(0, "") disarms it, so the next Quit goes through, and after it every call fails
// with a reason that mentions quit.
TEST(ProbedCase, FailCallFailsBeforeTheCallActs) {
  const auto c = OpenDoc(kDoc);
  const Object app = c->Root().Get("Application");
  c->FailCall(1, "busy");
  EXPECT_EQ(FailureOf([&] { app.Quit(); }), "busy");
  EXPECT_FALSE(c->HasQuit());
  EXPECT_EQ(c->Root().Get("CaseTitle").Text(), "Hooks");  // the case did not quit
  c->FailCall(1, "busy");
  c->FailCall(0, "");  // cancels
  app.Quit();
  EXPECT_TRUE(c->HasQuit());
  EXPECT_NE(FailureOf([&] { c->Root().Get("CaseTitle"); }).find("quit"), std::string::npos);
}

// Root() hands out the same node each time, but every other answer gets a probe node of its own.
// Identity() and Unprobed() see through that wrapper, so the stream reached by index and the one
// reached by name through the $ref List share one built-in node.
TEST(ProbedCase, HandsOutTheBuiltInObjectsUnderTheirIdentity) {
  const auto c = OpenDoc(kDoc);
  const Object root = c->Root();
  EXPECT_EQ(c->Root().node(), root.node());  // the same root each time
  const Object feed = root.Get("Flowsheet").Get("Streams").Item(Integer{0});
  const Object listed = root.Get("Flowsheet").Get("List").Item("Feed");
  EXPECT_NE(listed.node(), feed.node());  // each answer behind a node of its own
  EXPECT_EQ(listed.node()->Identity(), feed.node()->Identity());
  EXPECT_EQ(fenwold::testing::Unprobed(listed).node(), fenwold::testing::Unprobed(feed).node());
  EXPECT_EQ(fenwold::testing::Unprobed(feed).node()->Identity(), feed.node()->Identity());
  EXPECT_EQ(feed.Get("name").Text(), "Feed");
}

// Tracing records the object path, operation and argument of each call, failing calls included,
// but only while it is on. Calls before SetTrace(true) and after SetTrace(false) are absent.
TEST(ProbedCase, TraceNamesObjectOperationAndArgument) {
  const auto c = OpenDoc(kDoc);
  const Object root = c->Root();
  root.Get("CaseTitle");  // before tracing: not recorded
  c->SetTrace(true);
  const Object fs = root.Get("Flowsheet");
  const Object list = fs.Get("List");
  list.Count();
  list.Names();
  const Object feed = list.Item(Integer{0});
  list.Item("Feed");
  feed.As(Kind::kStream);
  feed.Get("T").GetValue("K");
  feed.Get("T").IsKnown();
  EXPECT_THROW(fs.Get("Missing"), Failure);
  fs.Get("App").Quit();
  EXPECT_THROW(root.Get("CaseTitle"), Failure);  // after Quit, still traced
  c->SetTrace(false);
  EXPECT_THROW(root.Get("Flowsheet"), Failure);  // no longer recorded

  // The root's path is empty. An object reached through a $ref is named by its target: List as
  // /Flowsheet/Streams and App as /Application. A text argument to Item is quoted and an integer
  // is not, and each feed.Get("T") is a call of its own, so it appears twice.
  const std::vector<Call> expected = {
      {"", "Get", "Flowsheet"},
      {"/Flowsheet", "Get", "List"},
      {"/Flowsheet/Streams", "Count", ""},  // a $ref'd object by its target
      {"/Flowsheet/Streams", "Names", ""},
      {"/Flowsheet/Streams", "Item", "0"},
      {"/Flowsheet/Streams", "Item", "\"Feed\""},
      {"/Flowsheet/Streams/0", "As", "stream"},
      {"/Flowsheet/Streams/0", "Get", "T"},
      {"/Flowsheet/Streams/0/T", "GetValue", "K"},
      {"/Flowsheet/Streams/0", "Get", "T"},
      {"/Flowsheet/Streams/0/T", "IsKnown", ""},
      {"/Flowsheet", "Get", "Missing"},
      {"/Flowsheet", "Get", "App"},
      {"/Application", "Quit", ""},
      {"", "Get", "CaseTitle"},
  };
  ASSERT_EQ(c->Trace().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(c->Trace()[i], expected[i]) << i << ": " << c->Trace()[i].ToString();

  c->SetTrace(true);  // starts afresh
  EXPECT_TRUE(c->Trace().empty());
}

// ToString joins the three parts with single spaces and adds none for an empty argument, while an
// empty path still leaves the leading space.
TEST(ProbedCase, CallToStringJoinsTheParts) {
  const struct {
    Call call;
    const char* text;
  } cases[] = {
      {{"/Flowsheet/Operations/0", "Get", "ColumnFlowsheet"},
       "/Flowsheet/Operations/0 Get ColumnFlowsheet"},
      {{"/Flowsheet/Streams", "Count", ""}, "/Flowsheet/Streams Count"},
      {{"", "Get", "Flowsheet"}, " Get Flowsheet"},
  };
  for (const auto& k : cases) EXPECT_EQ(k.call.ToString(), k.text);
}

// ProbedSimulator opens each file as a new probed case, keeps every one in Opened() in order, and
// gives the newest through LastCase(). A failed open adds none.
TEST(ProbedSimulator, OpensFilesAndRemembersTheCases) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "fenwold_probed_simulator";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "demo.hsc").string();
  const std::string broken = (folder / "broken.hsc").string();
  // The first file carries $format and opens; the second lacks it, so opening it fails.
  std::ofstream(path, std::ios::binary) << R"({"$format": "fenwold-case/1", "CaseTitle": "Demo"})";
  std::ofstream(broken, std::ios::binary) << R"({"CaseTitle": "Demo"})";
  ProbedSimulator simulator;
  EXPECT_EQ(simulator.LastCase(), nullptr);
  const Object first = simulator.Open(path);
  EXPECT_EQ(first.Get("CaseTitle").Text(), "Demo");
  ASSERT_NE(simulator.LastCase(), nullptr);
  EXPECT_EQ(simulator.LastCase()->Root().node(), first.node());
  // Only first.Get("CaseTitle") has run on the case behind `first`.
  EXPECT_EQ(simulator.LastCase()->CallCount(), 1);

  const Object second = simulator.Open(path);
  EXPECT_NE(second.node(), first.node());
  EXPECT_EQ(simulator.LastCase()->CallCount(), 0);  // each case counts its own calls
  ASSERT_EQ(simulator.Opened().size(), 2u);
  EXPECT_EQ(simulator.Opened()[0]->Root().node(), first.node());

  // A failed open leaves what was opened before.
  const std::string reason = FailureOf([&] { simulator.Open(broken); });
  EXPECT_NE(reason.find(broken), std::string::npos) << reason;
  EXPECT_EQ(simulator.Opened().size(), 2u);
  EXPECT_EQ(simulator.LastCase()->Root().node(), second.node());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace fenwold::sim
