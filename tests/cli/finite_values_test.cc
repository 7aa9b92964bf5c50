// A value the simulator answers that is not a finite number in the file's
// unit is a failed read like any other: listed with its reason, the file
// saved as incomplete, and nothing in it that no program can use.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/cli/tool_run.h"
#include "tests/convert/case_files.h"

namespace fenwold::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST_F(ConvertToolTest, AValueInfiniteInTheFilesUnitIsAFailedRead) {
  // A stage pressure that a double holds in psia but not in kPa.
  nlohmann::json doc = testing::SmallColumn();
  doc["/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/Pressure"_json_pointer] =
      {{"$value", 1.797e308}, {"$unit", "psia"}};
  const std::string path = testing::WriteCase(folder, "huge.hsc", doc);
  const ToolRun run = Tool({path, "-o", (folder / "huge.trn").string()});
  EXPECT_EQ(run.status, kExitIncomplete) << run.err;
  EXPECT_THAT(run.err, HasSubstr("- the stage profiles: the simulator answered a value that is "
                                 "not a finite number (+infinity in kPa)\n"));
  EXPECT_THAT(testing::ReadFile(folder / "huge.trn"), Not(HasSubstr("INF")));
}

}  // namespace
}  // namespace fenwold::cli
