// The test hooks of an opened case: call count, injected failures, trace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/builtin_simulator.h"
#include "sim/failure.h"
#include "tests/sim/case_test_util.h"

namespace fenwold::sim {
namespace {

using testing::FailureOf;
using testing::OpenDoc;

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

TEST(BuiltinCaseHooks, CountsCallsButNotConversions) {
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

TEST(BuiltinCaseHooks, FailCallFailsTheNthCallFromNowOnce) {
  const struct {
    std::int64_t nth;
    int failing;  // which of the four calls below fails, 0 = none
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {0, 0}};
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
    int call = 0;
    int failed = 0;
    for (const auto& f : calls) {
      const std::int64_t before = c->CallCount();
      const std::string reason = FailureOf(f);
      if (reason != "(no failure)") {
        EXPECT_EQ(reason, "injected") << "nth " << k.nth;
        EXPECT_EQ(failed, 0) << "nth " << k.nth << ": failed twice";
        failed = call + static_cast<int>(c->CallCount() - before);
      }
      call += static_cast<int>(c->CallCount() - before);
    }
    EXPECT_EQ(failed, k.failing) << "nth " << k.nth;
  }
}

TEST(BuiltinCaseHooks, FailCallFailsBeforeTheCallActs) {
  const auto c = OpenDoc(kDoc);
  const Object app = c->Root().Get("Application");
  c->FailCall(1, "busy");
  EXPECT_EQ(FailureOf([&] { app.Quit(); }), "busy");
  EXPECT_FALSE(c->HasQuit());
  c->FailCall(1, "busy");
  c->FailCall(0, "");  // cancels
  app.Quit();
  EXPECT_TRUE(c->HasQuit());
}

TEST(BuiltinCaseHooks, TraceNamesObjectOperationAndArgument) {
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

TEST(BuiltinCaseHooks, CallToStringJoinsTheParts) {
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

}  // namespace
}  // namespace fenwold::sim
