/*
 * Tests ReadCaseSummary against case documents built by SummaryCase. The first test runs a table
 * of documents and checks the returned validity together with which summary fields were written
 * before a failure stopped the reader. The second turns the trace on and pins the exact order of
 * the reader's calls.
 */
#include "readers/read_case_summary.h"

#include <gtest/gtest.h>

#include <string_view>

#include "tests/readers/case_doc.h"

namespace fenwold::readers_test {
namespace {

// A case titled "Demo column" whose main flowsheet has 3 streams and 2
// operations; `valid` is its CaseValid.
json SummaryCase(double valid) {
  return {
      {"$is", json::array({"case"})},
      {"CaseTitle", "Demo column"},
      {"CaseValid", valid},
      {"Flowsheet", {{"FlowsheetStreamList", CountOnly(3)}, {"FlowsheetBlockList", CountOnly(2)}}}};
}

TEST(ReadCaseSummary, FillsTheSummaryOrStopsAtTheFailingCall) {
  const char* kNoFailure = "no failure";
  struct Case {
    const char* what;
    json doc;
    const char* failure;  // a fragment of the reason, or kNoFailure
    Integer result;       // when there is no failure
    CaseSummary expected;
  };
  json too_many_blocks = SummaryCase(1);
  // 40000 blocks and 32768 streams lie beyond the 16-bit range, so the reader fails with a reason
  // naming the number.
  too_many_blocks["Flowsheet"]["FlowsheetBlockList"] = CountOnly(40000);
  json too_many_streams = SummaryCase(1);
  too_many_streams["Flowsheet"]["FlowsheetStreamList"] = CountOnly(32768);
  json not_a_case = SummaryCase(1);
  // The root can no longer be taken as a case, so the reader stops before writing anything.
  not_a_case["$is"] = json::array({"stream"});
  const Case cases[] = {
      {"valid", SummaryCase(1), kNoFailure, 1, {"", "Demo column", "", "", 1, 2, 3}},
      {"not valid", SummaryCase(0), kNoFailure, 0, {"", "Demo column", "", "", 0, 2, 3}},
      // Written before the block count: title, validity, stream count.
      {"40000 operations", too_many_blocks, "40000", 0, {"", "Demo column", "", "", 1, -1, 3}},
      {"32768 streams", too_many_streams, "32768", 0, {"", "Demo column", "", "", 1, -1, -1}},
      {"not a case", not_a_case, "case", 0, {"", "", "", "", -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto opened = Open(c.doc);
    // What the caller hands in, with -1 to show the numbers not written.
    CaseSummary summary{"", "", "", "", -1, -1, -1};
    // -2 marks a result never assigned; the result is only compared when no failure is expected.
    Integer result = -2;
    const std::string failure =
        FailureOf([&] { result = ReadCaseSummary(opened->Root(), summary); });
    // For the no-failure cases the fragment is the whole "no failure" text, so this one check
    // covers both kinds of case.
    EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    if (std::string_view(c.failure) == kNoFailure) {
      EXPECT_EQ(result, c.result);
    }
    EXPECT_EQ(summary.RunId, c.expected.RunId);
    // RunDate stays empty in every case.
    EXPECT_EQ(summary.RunDate, "");
    EXPECT_EQ(summary.IsValid, c.expected.IsValid);
    EXPECT_EQ(summary.NumBlocks, c.expected.NumBlocks);
    EXPECT_EQ(summary.NumStreams, c.expected.NumStreams);
  }
}

TEST(ReadCaseSummary, FetchesTheMainFlowsheetAnewForEachCount) {
  const auto opened = Open(SummaryCase(1));
  CaseSummary summary;
  opened->SetTrace(true);
  ReadCaseSummary(opened->Root(), summary);
  // The main flowsheet is fetched from the root again before each count instead of being fetched
  // once.
  const std::vector<std::string> expected = {
      " As case",
      " Get CaseTitle",
      " Get CaseValid",
      " Get Flowsheet",
      "/Flowsheet Get FlowsheetStreamList",
      "/Flowsheet/FlowsheetStreamList Count",
      " Get Flowsheet",
      "/Flowsheet Get FlowsheetBlockList",
      "/Flowsheet/FlowsheetBlockList Count",
  };
  EXPECT_EQ(TraceLines(*opened), expected);
}

}  // namespace
}  // namespace fenwold::readers_test
