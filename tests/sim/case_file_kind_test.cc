// Opening a file that is not a case document at all (a case saved by the
// simulator itself) says what it is and what to do; a broken case document
// still says where JSON failed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sim/builtin_simulator.h"
#include "tests/sim/case_test_util.h"

namespace fenwold::sim {
namespace {

TEST(CaseFileKind, NamesASavedSimulatorCaseForWhatItIs) {
  const struct {
    std::string content;
    bool saved_case;
  } cases[] = {
      {std::string("\x01\x00HYSYS binary case", 18), true},
      {"PK\x03\x04 zipped", true},
      {"  {\"$format\": \"fenwold-case/1\",", false},  // a broken case document
      {"[1, 2]", false},
  };
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "kind.hsc";
  for (const auto& c : cases) {
    std::ofstream(file, std::ios::binary) << c.content;
    const std::string reason = testing::FailureOf([&] { OpenCaseFile(file.string()); });
    const bool named =
        reason.find("is not a case document of the built-in simulator") != std::string::npos &&
        reason.find("runs only on Windows") != std::string::npos;
    EXPECT_EQ(named, c.saved_case) << reason;
    EXPECT_NE(reason, "(no failure)");
  }
}

}  // namespace
}  // namespace fenwold::sim
