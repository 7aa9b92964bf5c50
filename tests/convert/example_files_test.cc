// The whole conversion of the bundled examples, byte for byte. The expected
// files were checked against an independent reading of the file layout; a
// change anywhere in the chain (simulator, readers, command, writer) that
// alters a byte fails here. After a deliberate change to an example case,
// regenerate its expected file with fenwold-convert and check it again.

#include <gtest/gtest.h>

#include "convert/mainconv.h"
#include "sim/builtin_simulator.h"
#include "tests/convert/case_files.h"
#include "tests/datafile/sample_column.h"
#include "tests/support/scripted_ui.h"
#include "tests/test_paths.h"

namespace fenwold {
namespace {

TEST(ExampleFiles, ConvertToTheirExpectedFiles) {
  const struct {
    const char* example;
    const char* column;  // the selection dialog's answer when there are several
    const char* expected;
  } cases[] = {
      {"debutanizer.hsc", "", "debutanizer.trn"},
      {"gas-plant.hsc", "T-100", "gas-plant-T-100.trn"},
      {"gas-plant.hsc", "T-101", "gas-plant-T-101.trn"},
  };
  const std::filesystem::path folder = testing::TestFolder();
  for (const auto& c : cases) {
    sim::BuiltinSimulator simulator;
    ScriptedUi ui;
    ui.open_answers.push_back(std::string(testing::ExamplesFolder()) + "/" + c.example);
    ui.save_answers.push_back((folder / c.expected).string());
    ui.pick_answers.push_back(std::string(c.column));
    MainConv command(simulator, ui);
    command.ConvertCase();
    ASSERT_EQ(command.LastOutcome(), MainConv::Outcome::kSaved) << c.expected;
    EXPECT_TRUE(
        testing::ReadFile(folder / c.expected) ==
        testing::ReadFile(std::string(testing::TestDataFolder()) + "/examples/" + c.expected))
        << c.expected << " differs from tests/data/examples/" << c.expected;
    testing::ExpectRoundTrip(testing::ReadFile(folder / c.expected), c.expected);
  }
}

}  // namespace
}  // namespace fenwold
