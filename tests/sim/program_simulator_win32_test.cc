// The window program's simulator with a member table beside the program that
// cannot be used: the program still gets a simulator, whose first warning
// names the file, the place and the fault; case documents still convert, and
// a case for the simulator itself is refused for that reason, as nothing is
// opened there without the corrections the user wanted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sim/program_simulator.h"
#include "tests/sim/case_test_util.h"
#include "tests/test_paths.h"

namespace fenwold::sim {
namespace {

using testing::FailureOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(ProgramSimulator, ADamagedMemberTableBesideTheProgramIsAWarningNotAFailure) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "program_simulator_broken_table";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path table = folder / "fenwold-members.json";
  std::ofstream(table) << "{\"format\": \"fenwold-members/1\",\n"
                          " \"members\": {\"StageLiquid\": {\"path\": \"A\"},}}\n";
  // A case the simulator saved: it would go to the simulator itself.
  const std::filesystem::path saved = folder / "saved.hsc";
  std::ofstream(saved) << "SimulationCase10\r\n";

  std::unique_ptr<ProgramSimulator> program;
  ASSERT_EQ(FailureOf([&] { program = MakeProgramSimulator(folder); }), "(no failure)");
  const std::string fault = "member table \"" + table.string() +
                            "\" is damaged at line 2, column 43: a member's name (a text in "
                            "double quotes) is missing";
  ASSERT_FALSE(program->Warnings().empty());
  EXPECT_THAT(program->Warnings().front(), StartsWith(fault + ".\r"));
  EXPECT_THAT(program->Warnings().front(), HasSubstr("case documents (recordings) still convert"));

  const std::string document = std::string(fenwold::testing::ExamplesFolder()) + "/debutanizer.hsc";
  EXPECT_EQ(FailureOf([&] { program->simulator().Open(document); }), "(no failure)");
  EXPECT_EQ(FailureOf([&] { program->simulator().Open(saved.string()); }),
            fault + " (mend or remove it to convert cases of the simulator)");
  program.reset();

  // Mended: no warning.
  std::ofstream(table) << "{\"format\": \"fenwold-members/1\"}";
  program = MakeProgramSimulator(folder);
  EXPECT_TRUE(program->Warnings().empty());
  program.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace fenwold::sim
