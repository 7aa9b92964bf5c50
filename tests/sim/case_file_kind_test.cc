// Opening a file that cannot be a case document (an empty file, a case saved
// by the simulator itself, text with a byte-order mark or in UTF-16, another
// text or binary file) says what it is and what to do; a broken case document
// says where it is damaged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "sim/builtin_simulator.h"
#include "sim/case_file.h"
#include "sim/failure.h"
#include "sim/simulator_choice.h"
#include "tests/sim/case_test_util.h"

namespace fenwold::sim {
namespace {

TEST(CaseFileKind, NamesWhatTheFileIsWhenItCannotBeACaseDocument) {
  constexpr const char* kSavedCase =
      "is not a case document of the built-in simulator: it is a case saved by HYSYS";
  constexpr const char* kText = "is not a case: it is a text file of another kind";
  constexpr const char* kBinary = "is not a case: it is a binary file of another kind";
  constexpr const char* kEmpty = "is empty: it holds no case.";
  constexpr const char* kBom =
      "is not a case document of the built-in simulator: it begins with a byte-order mark";
  constexpr const char* kUtf16 =
      "is not a case document of the built-in simulator: it is text in UTF-16 (as Windows "
      "PowerShell 5 writes files)";
  const std::string document = "{\"$format\": \"fenwold-case/1\"}";
  // The document as UTF-16, little- and big-endian, with and without a mark.
  std::string le, be;
  for (const char c : document) {
    le += std::string{c, '\0'};
    be += std::string{'\0', c};
  }
  const struct {
    const char* label;
    std::string content;
    const char* kind;  // nullptr: a case document, broken or not
  } cases[] = {
      {"a saved case", std::string("SimulationCase10\x00\x01 binary", 25), kSavedCase},
      {"binary", std::string("\x01\x00some binary file", 18), kBinary},
      {"zipped", "PK\x03\x04 zipped", kBinary},
      {"empty", "", kEmpty},
      {"blanks only", " \r\n\t\r\n", kEmpty},
      {"text beginning as JSON's true does", "temperatures by stage\n", kText},
      {"JSON of another kind", "[1, 2]", kText},
      {"a number", "42", kText},
      {"UTF-8 with a mark", std::string("\xEF\xBB\xBF").append(document), kBom},
      {"UTF-16 LE with a mark", std::string("\xFF\xFE").append(le), kUtf16},
      {"UTF-16 BE with a mark", std::string("\xFE\xFF").append(be), kUtf16},
      {"UTF-16 LE", le, kUtf16},
      {"UTF-16 BE", be, kUtf16},
      {"a broken case document", "  {\"$format\": \"fenwold-case/1\",", nullptr},
  };
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "kind.hsc";
  const std::string name = "\"" + file.string() + "\" ";
  for (const auto& c : cases) {
    std::ofstream(file, std::ios::binary) << c.content;
    const std::string reason = testing::FailureOf([&] { OpenCaseFile(file.string()); });
    EXPECT_NE(reason, "(no failure)") << c.label;
    if (c.kind == nullptr)
      EXPECT_TRUE(reason.starts_with("case document " + name + "is damaged at line 1"))
          << c.label << ": " << reason;
    else
      EXPECT_TRUE(reason.starts_with(name + c.kind)) << c.label << ": " << reason;
  }
  // The mark and UTF-16 say what to do.
  std::ofstream(file, std::ios::binary) << le;
  EXPECT_NE(testing::FailureOf([&] {
              OpenCaseFile(file.string());
            }).find("A case document must be UTF-8: save it again as UTF-8."),
            std::string::npos);
}

// Which simulator a file goes to where there is a choice: case documents to
// the built-in one, anything else to the simulator itself.
TEST(CaseFileKind, TellsCaseDocumentsFromSavedCasesByTheirFirstBytes) {
  const struct {
    std::string_view head;
    CaseFileKind kind;
  } cases[] = {
      {"{\"$format\": \"fenwold-case/1\"}", CaseFileKind::kCaseDocument},
      {"\r\n  {", CaseFileKind::kCaseDocument},
      {"", CaseFileKind::kCaseDocument},  // opening it says what is wrong
      {" \r\n", CaseFileKind::kCaseDocument},
      {"SimulationCase10", CaseFileKind::kSimulatorCase},
      {"true", CaseFileKind::kNeither},  // JSON, but no case document
      {"[{\"$format\": \"fenwold-case/1\"}]", CaseFileKind::kNeither},
      {"[Settings]", CaseFileKind::kNeither},
      {"Simulation", CaseFileKind::kNeither},
      {"PK\x03\x04", CaseFileKind::kNeither},
      // A case document saved with a mark or in UTF-16: the built-in
      // simulator says how to save it again.
      {"\xEF\xBB\xBF{\"$format\"", CaseFileKind::kCaseDocument},
      {"\xEF\xBB\xBF[Settings]", CaseFileKind::kNeither},
      {std::string_view("\xFF\xFE{\0\"\0", 6), CaseFileKind::kCaseDocument},
      {std::string_view("\xFE\xFF\0{\0\"", 6), CaseFileKind::kCaseDocument},
      {std::string_view("{\0\"\0", 4), CaseFileKind::kCaseDocument},
      {std::string_view("\r\0\n\0{\0", 6), CaseFileKind::kCaseDocument},
      {std::string_view("\xFF\xFE[\0S\0", 6), CaseFileKind::kNeither},
      {std::string_view("\0\0\0\0", 4), CaseFileKind::kNeither},
  };
  for (const auto& c : cases) EXPECT_EQ(KindOfCaseFile(c.head), c.kind) << c.head;
  EXPECT_EQ(KindOfCaseFileAt(::testing::TempDir() + "/no such file.hsc"), std::nullopt);
  EXPECT_EQ(KindOfCaseFileAt(::testing::TempDir()), std::nullopt);  // a folder
}

// The programs' one rule: the simulator chosen for each file opened.
TEST(CaseFileKind, ChoosingSimulatorSendsOnlyCaseDocumentsToTheBuiltinOne) {
  struct Named : Simulator {
    explicit Named(std::string name) : name(std::move(name)) {}
    Object Open(const std::string&) override { throw Failure(name); }
    std::string name;
  } builtin("built-in"), real("real");
  ChoosingSimulator choosing(builtin, real);
  const std::filesystem::path folder(::testing::TempDir());
  const struct {
    const char* label;
    std::optional<std::string> content;  // nullopt: no file
    const char* opened_by;
  } cases[] = {
      {"a recording", "{\"$format\": \"fenwold-case/1\"}", "built-in"},
      {"a saved case", "SimulationCase10 and more", "real"},
      {"some other file", "PK\x03\x04", "real"},
      {"a recording saved with a mark", "\xEF\xBB\xBF{\"$format\": \"fenwold-case/1\"}",
       "built-in"},
      {"no such file", std::nullopt, "built-in"},
  };
  for (const auto& c : cases) {
    const std::filesystem::path file = folder / (std::string(c.label) + ".hsc");
    std::filesystem::remove(file);
    if (c.content) std::ofstream(file, std::ios::binary) << *c.content;
    EXPECT_EQ(testing::FailureOf([&] { choosing.Open(file.string()); }), c.opened_by) << c.label;
    EXPECT_EQ(OpensWithBuiltin(file.string()), std::string(c.opened_by) == "built-in") << c.label;
  }
}

}  // namespace
}  // namespace fenwold::sim
