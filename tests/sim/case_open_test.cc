// Opening case documents: what opens, and every way a broken document fails
// the open with a reason naming the document, the place and the cause.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sim/builtin_simulator.h"
#include "sim/case_file.h"
#include "sim/failure.h"
#include "tests/sim/case_test_util.h"

namespace fenwold::sim {
namespace {

using testing::FailureOf;
using testing::OpenDoc;

// A case document whose member "a" holds `depth` objects nested in each other.
std::string NestedObjects(std::size_t depth) {
  // With depth 2 this builds {"$format": "fenwold-case/1", "a": {"a": {"a": 1}}}: the root's brace
  // plus `depth` nested ones, hence depth + 1 closing braces.
  std::string doc = R"({"$format": "fenwold-case/1", "a": )";
  for (std::size_t i = 0; i < depth; ++i) doc += R"({"a": )";
  doc += "1";
  return doc + std::string(depth + 1, '}');
}

// Each row must fail to open, and lines and columns count from 1. In "cut short" the 29 characters
// end on the comma, so the reason points at column 30, one past it. In "trailing text" the closed
// document fills 29 columns, a blank the 30th, and the x sits at column 31. "bytes after a NUL"
// has its NUL at zero-based byte 29, which is column 30.
TEST(OpenCase, RejectsBrokenDocumentsNamingPlaceAndCause) {
  const struct {
    const char* label;
    std::string doc;
    // Every listed piece must occur somewhere in the reason; their order is not checked.
    std::vector<std::string> expected;  // each must appear in the reason
  } cases[] = {
      {"cut short",
       R"({"$format": "fenwold-case/1",)",
       {"is damaged at line 1, column 30: the text ends there, in the middle of the document: "
        "the file is cut short"}},
      {"cut short before blanks",
       "{\"$format\": \"fenwold-case/1\",\n  \"A\": \r\n\r\n",
       {"is damaged at line 4, column 1: the text ends there"}},
      {"empty text", "", {"is damaged at line 1, column 1: it holds no JSON value"}},
      {"trailing text",
       R"({"$format": "fenwold-case/1"} x)",
       {"is damaged at line 1, column 31: more text follows the end of the document"}},
      {"a comma missing",
       "{\"$format\": \"fenwold-case/1\"\n \"A\": 1}",
       {"is damaged at line 2, column 2: a comma or a closing } is missing after a member"}},
      {"a colon missing",
       R"({"$format": "fenwold-case/1", "A" 1})",
       {"is damaged at line 1, column 35: a colon is missing after a member's name"}},
      {"a list's comma missing",
       R"({"$format": "fenwold-case/1", "A": [1 2]})",
       {"is damaged at line 1, column 39: a comma or a closing ] is missing after an item"}},
      {"a name not in double quotes",
       R"({"$format": "fenwold-case/1", A: 1})",
       {"is damaged at line 1, column 31: a member's name (a text in double quotes) is missing"}},
      {"a text running to the end",
       "{\"$format\": \"fenwold-case/1\", \"A\": \"x}\n\n",
       {"is damaged at line 1, column 39: the text ends there"}},
      {"a text across a line break",
       "{\"$format\": \"fenwold-case/1\", \"A\": \"x\n\"}",
       {"is damaged at line 1, column 38: a text holds a line break or another control "
        "character"}},
      {"a bad escape",
       R"({"$format": "fenwold-case/1", "A": "C:\Temp"})",
       {"is damaged at line 1", "a text holds a backslash that starts no escape"}},
      {"a word that is no value",
       R"({"$format": "fenwold-case/1", "A": yes})",
       {"is damaged at line 1, column 36: a value is expected"}},
      {"bytes after a NUL",
       std::string(R"({"$format": "fenwold-case/1"})") + '\0' + "{ garbage",
       {"is damaged at line 1, column 30: a NUL byte at byte 29"}},
      {"number too large",
       R"({"$format": "fenwold-case/1", "x": 1e400})",
       {"is damaged at line 1", "a number too large for a double: 1e400"}},
      {"zero with an exponent the parser refuses",
       R"({"$format": "fenwold-case/1", "x": -0.00E+400})",
       {"is damaged at line 1",
        "zero written with an exponent above 308 is not read; write it as 0: "
        "-0.00E+400"}},
      {"invalid UTF-8",
       "{\"$format\": \"fenwold-case/1\", \"x\": \"\xff\"}",
       {"is damaged at line 1", "not UTF-8"}},
      {"lone low surrogate",
       R"({"$format": "fenwold-case/1", "x": "a\udc00"})",
       {"is damaged at line 1, column 37", "surrogate"}},
      {"lines counted without the line feeds of escapes",
       "{\"$format\": \"fenwold-case/1\",\n \"a\": \"x\\ny\\n\",\n \"b\": tru}",
       {"is damaged at line 3, column 10"}},
      {"NUL byte in a text",
       std::string(R"({"$format": "fenwold-case/1", "x": "a)") + '\0' + "b\"}",
       {"is damaged at line 1", "NUL"}},
      {"root is an array", R"([{"$format": "fenwold-case/1"}])", {"at the root", "not an array"}},
      {"root is a text", R"("fenwold-case/1")", {"at the root", "not a text"}},
      {"no $format", R"({"name": "x"})", {"at the root", "$format"}},
      {"other $format", R"({"$format": "fenwold-case/2"})", {"\"/$format\"", "fenwold-case/2"}},
      {"$format not a text", R"({"$format": 1})", {"\"/$format\""}},
      {"$format below the root",
       R"({"$format": "fenwold-case/1", "A": {"$format": "fenwold-case/1"}})",
       {"\"/A/$format\"", "root"}},
      {"dangling $ref",
       R"({"$format": "fenwold-case/1", "A": {"$ref": "/Nope"}})",
       {"\"/A\"", "\"/Nope\"", "leads nowhere"}},
      {"$ref past a collection's end",
       R"({"$format": "fenwold-case/1", "L": [{}], "A": {"$ref": "/L/1"}})",
       {"\"/A\"", "\"/L/1\""}},
      {"$ref index with a leading zero",
       R"({"$format": "fenwold-case/1", "L": [{}], "A": {"$ref": "/L/00"}})",
       {"\"/A\"", "\"/L/00\""}},
      {"$ref into a directive",
       R"({"$format": "fenwold-case/1", "T": {"$value": 1, "$unit": "C"}, "A": {"$ref": "/T/$value"}})",
       {"\"/A\"", "the variable at \"/T\""}},
      {"$ref through a $ref",
       R"({"$format": "fenwold-case/1", "L": [{}], "M": {"$ref": "/L"}, "A": {"$ref": "/M/0"}})",
       {"\"/A\"", "passes through the $ref at \"/M\""}},
      {"$ref without a slash",
       R"({"$format": "fenwold-case/1", "A": {"$ref": "Nope"}})",
       {"\"/A\"", "not a JSON Pointer"}},
      {"$ref with a bad escape",
       R"({"$format": "fenwold-case/1", "A": {"$ref": "/a~2"}})",
       {"\"/A\"", "not a JSON Pointer"}},
      {"$ref cycle",
       R"({"$format": "fenwold-case/1", "A": {"$ref": "/B"}, "B": {"$ref": "/C"}, "C": {"$ref": "/A"}})",
       {"cycle", "\"/A\"", "\"/B\"", "\"/C\""}},
      {"$ref to itself",
       R"({"$format": "fenwold-case/1", "L": [{"$ref": "/L/0"}]})",
       {"at \"/L/0\"", "cycle"}},
      {"$ref not a text",
       R"({"$format": "fenwold-case/1", "A": {"$ref": 3}})",
       {"\"/A/$ref\"", "$ref"}},
      {"$ref with members",
       R"({"$format": "fenwold-case/1", "B": {}, "A": {"$ref": "/B", "name": "x"}})",
       {"\"/A\"", "$ref"}},
      {"$fail not a text",
       R"({"$format": "fenwold-case/1", "A": {"$fail": true}})",
       {"\"/A/$fail\"", "$fail"}},
      {"$fail with members",
       R"({"$format": "fenwold-case/1", "A": {"$fail": "x", "y": 1}})",
       {"\"/A\"", "$fail"}},
      {"$count negative",
       R"({"$format": "fenwold-case/1", "A": {"$count": -1}})",
       {"\"/A/$count\"", "whole number"}},
      {"$count not whole",
       R"({"$format": "fenwold-case/1", "A": {"$count": 2.5}})",
       {"\"/A/$count\""}},
      {"$count a text",
       R"({"$format": "fenwold-case/1", "A": {"$count": "5"}})",
       {"\"/A/$count\""}},
      {"$count too large",
       R"({"$format": "fenwold-case/1", "A": {"$count": 1e300}})",
       {"\"/A/$count\""}},
      {"$count past 64 bits",
       R"({"$format": "fenwold-case/1", "A": {"$count": 18446744073709551615}})",
       {"\"/A/$count\""}},
      {"$is unknown kind",
       R"({"$format": "fenwold-case/1", "A": {"$is": ["tower"]}})",
       {"\"/A/$is/0\"", "\"tower\""}},
      {"$is not an array",
       R"({"$format": "fenwold-case/1", "A": {"$is": "stream"}})",
       {"\"/A/$is\"", "array"}},
      {"$is on a variable",
       R"({"$format": "fenwold-case/1", "A": {"$value": 1, "$unit": "C", "$is": ["stream"]}})",
       {"\"/A\""}},
      {"$value a text",
       R"({"$format": "fenwold-case/1", "A": {"$value": "hot", "$unit": "C"}})",
       {"\"/A/$value\"", "number or null"}},
      {"$value without $unit",
       R"({"$format": "fenwold-case/1", "A": {"$value": 1}})",
       {"\"/A\"", "$unit"}},
      {"$unit without $value",
       R"({"$format": "fenwold-case/1", "A": {"$unit": "C"}})",
       {"\"/A\"", "$value"}},
      {"unknown unit",
       R"({"$format": "fenwold-case/1", "S": [{"T": {"$value": 1, "$unit": "degC"}}]})",
       {"\"/S/0/T/$unit\"", "unknown unit \"degC\""}},
      {"units are case-sensitive",
       R"({"$format": "fenwold-case/1", "P": {"$value": 1, "$unit": "KPA"}})",
       {"\"/P/$unit\"", "\"KPA\""}},
      {"variable with members",
       R"({"$format": "fenwold-case/1", "A": {"$value": 1, "$unit": "C", "name": "x"}})",
       {"\"/A\""}},
      {"unknown directive",
       R"({"$format": "fenwold-case/1", "A": {"$values": 1}})",
       {"\"/A/$values\"", "unknown directive"}},
      {"$end without $fail",
       R"({"$format": "fenwold-case/1", "A": {"$end": "gone"}})",
       {"\"/A\"", "$end without $fail"}},
      {"$end of another cause",
       R"({"$format": "fenwold-case/1", "A": {"$fail": "x", "$end": "quit"}})",
       {"\"/A/$end\"", "\"gone\" or \"no answer\""}},
      {"$end beside $fail and more",
       R"({"$format": "fenwold-case/1", "A": {"$fail": "x", "$end": "gone", "n": 1}})",
       {"\"/A\"", "no other keys"}},
      {"the root's $end a text",
       R"({"$format": "fenwold-case/1", "$end": "gone"})",
       {"\"/$end\"", "the failure that ended the session"}},
      {"the root's $end a failure that ended nothing",
       R"({"$format": "fenwold-case/1", "$end": {"$fail": "x"}})",
       {"the failure that ended the session"}},
      {"directive twice",
       R"({"$format": "fenwold-case/1", "A": {"$fail": "x", "$fail": "y"}})",
       {"\"/A/$fail\"", "twice"}},
      {"member twice",
       R"({"$format": "fenwold-case/1", "A": {"n": 1, "n": 2}})",
       {"\"/A/n\"", "twice"}},
      {"numbers then objects",
       R"({"$format": "fenwold-case/1", "L": [1, {}]})",
       {"\"/L/1\"", "both"}},
      {"objects then numbers",
       R"({"$format": "fenwold-case/1", "L": [{}, 2]})",
       {"\"/L/1\"", "both"}},
      {"texts in an array", R"({"$format": "fenwold-case/1", "L": ["a"]})", {"\"/L/0\"", "a text"}},
      {"null in an array",
       R"({"$format": "fenwold-case/1", "L": [{}, null]})",
       {"\"/L/1\"", "null"}},
      {"array in an array", R"({"$format": "fenwold-case/1", "L": [[1]]})", {"\"/L/0\"", "arrays"}},
      {"object as a directive",
       R"({"$format": "fenwold-case/1", "A": {"$fail": {}}})",
       {"\"/A/$fail\""}},
      {"nested too deep", NestedObjects(600), {"nested deeper than 512 levels"}},
  };
  for (const auto& k : cases) {
    // OpenDoc reads the text directly, so no file is involved; a document that opens gives "(no
    // failure)", which holds none of the pieces.
    const std::string reason = FailureOf([&] { OpenDoc(k.doc); });
    // rfind anchored at position 0 checks that the reason begins with the document's quoted name.
    EXPECT_EQ(reason.rfind("case document \"test.hsc\"", 0), 0u) << k.label << ": " << reason;
    for (const std::string& part : k.expected)
      EXPECT_NE(reason.find(part), std::string::npos) << k.label << ": " << reason;
  }
}

// A failure quotes keys and places of the document, which may be of any
// length: a message stays readable and says how much it left out.
TEST(OpenCase, MessagesQuoteTheDocumentWithinAReadableSize) {
  // These two documents would give reasons quoting huge text: a key of 2^20 bytes given twice, and
  // a ring of 10000 $refs. Each reason must stay under 4000 bytes and carry the marker of what it
  // left out.
  const std::string key(1 << 20, 'k');
  const std::string twice =
      R"({"$format": "fenwold-case/1", ")" + key + R"(": 1, ")" + key + R"(": 2})";
  std::string cycle = R"({"$format": "fenwold-case/1")";
  // Member Rk refers to /R(k+1), and the modulo makes R9999 point back at /R0, closing the cycle.
  for (int k = 0; k < 10000; ++k)
    cycle += ", \"R" + std::to_string(k) + R"(": {"$ref": "/R)" + std::to_string((k + 1) % 10000) +
             "\"}";
  cycle += "}";
  const struct {
    const char* label;
    std::string doc;
    const char* says;
  } cases[] = {
      {"a long key given twice", twice, "more bytes)"},
      {"a long cycle of $refs", cycle, "\"/R3\" -> ... and 9992 more -> \"/R9996\""},
  };
  for (const auto& c : cases) {
    const std::string reason = FailureOf([&] { OpenDoc(c.doc); });
    EXPECT_LT(reason.size(), 4000u) << c.label;
    EXPECT_NE(reason.find(c.says), std::string::npos) << c.label << ": " << reason;
  }
}

// Each document lies at an edge the reader accepts and must open with no failure. The edges are
// members before $format; $count written as 0 and as 4e4; values at the ends of a double's range;
// underflow read as 0; and the JSON Pointer escapes ~1 for / and ~0 for ~, so "/a~1b~0c" names
// "a/b~c". The last is a $ref back to an ancestor object, which is no cycle of $refs.
TEST(OpenCase, AcceptsTheEdgesOfTheFormat) {
  const struct {
    const char* label;
    const char* doc;
  } cases[] = {
      {"only the format", R"({"$format": "fenwold-case/1"})"},
      {"directives in any order",
       R"({"A": {"$unit": "C", "$value": 1}, "$format": "fenwold-case/1"})"},
      {"$count 0 and written as a whole float",
       R"({"$format": "fenwold-case/1", "A": {"$count": 0}, "B": {"$count": 4e4}})"},
      {"empty $is", R"({"$format": "fenwold-case/1", "$is": []})"},
      {"huge and tiny values",
       R"({"$format": "fenwold-case/1", "A": {"$value": 1e308, "$unit": "K"}, "B": -1e-308})"},
      {"a value too small for a double is 0",
       R"({"$format": "fenwold-case/1", "B": 1e-400, "C": -0.0000000001e-320})"},
      {"keys with / and ~",
       R"({"$format": "fenwold-case/1", "a/b~c": {"v": 1}, "x": {"$ref": "/a~1b~0c"}})"},
      {"a cycle of objects (not of $refs)",
       R"({"$format": "fenwold-case/1", "A": {"B": {"Back": {"$ref": "/A"}}}})"},
  };
  // FailureOf gives "(no failure)" only when OpenDoc throws no Failure; the label names the edge
  // that broke.
  for (const auto& k : cases)
    EXPECT_EQ(FailureOf([&] { OpenDoc(k.doc); }), "(no failure)") << k.label;
}

// A recording's end: the $fail marked with $end raises its reason with the
// cause that ended the session; with the root's $end, every question the
// document holds no answer to raises the end's failure, and the questions it
// holds are answered as written.
TEST(OpenCase, ARecordingsEndEndsTheSessionWhereTheDocumentHoldsNoAnswer) {
  // Runs `call` and returns the Failure's reason with its cause, or "(no failure)" with kCall when
  // nothing is thrown.
  const auto cause_of = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const Failure& failure) {
      return std::pair{std::string(failure.what()), failure.cause()};
    }
    return std::pair{std::string("(no failure)"), Failure::Cause::kCall};
  };
  using C = Failure::Cause;
  // The root's $end holds the $fail that ended the recording: reason "lost", with the cause
  // "gone".
  const std::string gone = R"("$end": {"$fail": "lost", "$end": "gone"})";
  const auto root = [](const std::string& doc) { return OpenDoc(doc)->Root(); };
  // With no root $end, a $fail marked with $end "no answer" raises its reason as kNoAnswer, and a
  // plain $fail raises kCall.
  const Object located = root(
      R"({"$format": "fenwold-case/1", "A": {"$fail": "stuck", "$end": "no answer"}, "B": {"$fail": "x"}, "L": [{}]})");
  // std::pair compares reason and cause together, so both must match.
  EXPECT_EQ(cause_of([&] { located.Get("A"); }), std::pair(std::string("stuck"), C::kNoAnswer));
  EXPECT_EQ(cause_of([&] { located.Get("B"); }), std::pair(std::string("x"), C::kCall));
  // Without the root's end, a member not there fails as ever.
  EXPECT_EQ(cause_of([&] { located.Get("C"); }).second, C::kCall);

  // With the root's $end, what the document holds answers as written: the text T, the one-item L,
  // and B's own $fail, which still raises kCall. Each question it holds no answer to raises "lost"
  // as kSimulatorGone.
  const Object ended = root(R"({"$format": "fenwold-case/1", )" + gone +
                            R"(, "T": "t", "B": {"$fail": "x"}, "L": [{}], "N": {"$count": 2}})");
  EXPECT_EQ(ended.Get("T").Text(), "t");
  EXPECT_EQ(ended.Get("L").Count(), 1);
  // Knows answers false for a missing member instead of raising the end.
  EXPECT_FALSE(ended.Knows("C"));
  EXPECT_EQ(cause_of([&] { ended.Get("B"); }), std::pair(std::string("x"), C::kCall));
  // The end's failure pairs the reason under the root's $end with the cause its "gone" stands for.
  const std::pair end{std::string("lost"), C::kSimulatorGone};
  EXPECT_EQ(cause_of([&] { ended.Get("C"); }), end);
  // Item 1 lies past L's single item, Item("x") names no item, and the empty item {} holds no
  // "name". Each falls to the end, as do Names of a collection given only as $count and a number
  // or a value read from the text T.
  EXPECT_EQ(cause_of([&] { ended.Get("L").Item(Integer{1}); }), end);
  EXPECT_EQ(cause_of([&] { ended.Get("L").Item(Integer{0}).Get("name"); }), end);
  EXPECT_EQ(cause_of([&] { ended.Get("L").Item("x"); }), end);
  EXPECT_EQ(cause_of([&] { ended.Get("N").Names(); }), end);
  EXPECT_EQ(cause_of([&] { ended.Get("T").Number(); }), end);
  EXPECT_EQ(cause_of([&] { ended.Get("T").GetValue("C"); }), end);
  // The end is no member.
  EXPECT_FALSE(ended.Knows("$end"));
}

// 500 levels are under the 512 named in the broken-document rows. At 100000 and 2000000 levels,
// arrays or objects must end in a Failure rather than bring the test process down.
TEST(OpenCase, NestingIsBoundedWithoutCrashing) {
  EXPECT_EQ(FailureOf([] { OpenDoc(NestedObjects(500)); }), "(no failure)");
  for (std::size_t depth : {100000, 2000000}) {
    // `depth` opening brackets followed by as many closing ones make a well-formed array nested
    // `depth` deep.
    EXPECT_THROW(OpenDoc(std::string(depth, '[') + std::string(depth, ']')), Failure) << depth;
    EXPECT_THROW(OpenDoc(NestedObjects(depth)), Failure) << depth;
  }
}

// Gives each test a folder of its own under the system temp folder, created in SetUp and removed
// with its contents in TearDown.
class OpenCaseFile : public ::testing::Test {
 protected:
  // The run's random seed and the test's name in the folder name keep tests of this fixture, and
  // runs with other seeds, from sharing a folder.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("fenwold_open_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Writes `text` to a file in the folder and returns its path; binary mode keeps the bytes as
  // given, with no line-end translation.
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(OpenCaseFile, SimulatorOpensEachFileAsAFreshCase) {
  const std::string path =
      Write("demo.hsc", R"({"$format": "fenwold-case/1", "CaseTitle": "Demo"})");
  const std::string broken = Write("broken.hsc", R"({"CaseTitle": "Demo"})");
  BuiltinSimulator simulator;
  const Object first = simulator.Open(path);
  EXPECT_EQ(first.Get("CaseTitle").Text(), "Demo");

  // Opening the same path again yields a separate case with a root node of its own.
  const Object second = simulator.Open(path);
  EXPECT_NE(second.node(), first.node());
  first.Quit();  // quitting one case leaves the other answering
  EXPECT_NE(FailureOf([&] { first.Get("CaseTitle"); }).find("quit"), std::string::npos);
  EXPECT_EQ(second.Get("CaseTitle").Text(), "Demo");

  // A failed open names the file and leaves what was opened before.
  const std::string reason = FailureOf([&] { simulator.Open(broken); });
  // The reason quotes the broken file's full path.
  EXPECT_NE(reason.find(broken), std::string::npos) << reason;
  EXPECT_EQ(second.Get("CaseTitle").Text(), "Demo");
}

// Each path must fail with a reason that quotes it in double quotes and states its cause: a
// missing file, a folder, and a file one byte over kMaxCaseDocumentBytes.
TEST_F(OpenCaseFile, UnreadableFilesFailNamingThePath) {
  const struct {
    const char* label;
    std::string path;
    const char* cause;
  } cases[] = {
      {"missing file", (dir_ / "missing.hsc").string(), "there is no file \""},
      {"a directory", dir_.string(), "cannot be read: it is a folder"},
      {"above the size limit", (dir_ / "large.hsc").string(),
       "cannot be read: it is larger than 24 MiB"},
  };
  // Resizing an empty file gives it that size without writing content, so its size alone must make
  // the open fail.
  std::filesystem::resize_file(Write("large.hsc", ""), kMaxCaseDocumentBytes + 1);  // sparse
  for (const auto& k : cases) {
    // The function is named with sim:: because inside TEST_F the fixture class, also called
    // OpenCaseFile, would hide it.
    const std::string reason = FailureOf([&] { sim::OpenCaseFile(k.path); });
    // The quotes are part of the expected text, so the reason must quote the path exactly.
    EXPECT_NE(reason.find("\"" + k.path + "\""), std::string::npos) << k.label << ": " << reason;
    EXPECT_NE(reason.find(k.cause), std::string::npos) << k.label << ": " << reason;
  }
  // A file of exactly the limit is read, and then judged by its bytes: all
  // NULs, it is no case document.
  std::filesystem::resize_file(dir_ / "large.hsc", kMaxCaseDocumentBytes);
  const std::string at_limit = FailureOf([&] { sim::OpenCaseFile((dir_ / "large.hsc").string()); });
  EXPECT_EQ(at_limit.find("larger than"), std::string::npos) << at_limit;
  EXPECT_NE(at_limit.find("is not a case: it is a binary file"), std::string::npos) << at_limit;
  const std::string bad = Write("bad.hsc", "{\n  \"$format\": \"fenwold-case/1\",\n  oops\n}");
  const std::string reason = FailureOf([&] { sim::OpenCaseFile(bad); });
  EXPECT_NE(reason.find(bad), std::string::npos) << reason;
  EXPECT_NE(reason.find("line 3"), std::string::npos) << reason;
}

}  // namespace
}  // namespace fenwold::sim
