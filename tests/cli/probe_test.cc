// The probe of the simulator's members, on a case in the simulator's own member
// names opened by the built-in simulator (which answers every member under
// its own name, as the COM backend's access without the table does). The case
// answers two entries as another version might: the column flowsheet lists
// its streams under Streams only (FluidCarrierList's second candidate), and a
// separation stage calls its molar liquid flow LiquidMolarFlow (no candidate).

#include "cli/probe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sim/builtin_simulator.h"
#include "tests/convert/case_files.h"
#include "tests/test_paths.h"

namespace fenwold::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const MemberAccess kBuiltinAccess{
    [](const sim::Object& object, const std::string& member) { return object.Knows(member); },
    [](const sim::Object& object, const std::string& member) { return object.Get(member); }};

class ProbeTest : public ::testing::Test {
 protected:
  int Run(const std::optional<std::string>& write_map = std::nullopt) {
    out.str("");
    err.str("");
    return Probe(the_case->Root(), members, kBuiltinAccess, write_map, out, err);
  }

  std::shared_ptr<sim::BuiltinCase> the_case =
      sim::OpenCaseFile(std::string(testing::TestDataFolder()) + "/cli/probe_case.hsc");
  sim::MemberMap members = sim::MemberMap::Builtin();
  std::ostringstream out, err;
  std::filesystem::path folder = testing::TestFolder();
};

TEST_F(ProbeTest, ReportsEachCandidateAndSettlesOnTheFirstInTheExpectedShape) {
  EXPECT_EQ(Run(), 0);
  const std::string report = out.str();
  for (const char* line : {
           "CaseTitle\tTitle.Value\tcase\tknown\ttext \"Probe case\"\n",
           "CaseValid\tIsValid\tcase\tknown\tflag true\n",
           "FluidCarrierList\tMaterialStreams\tcolumn flowsheet\tnot known\t-\n",
           "FluidCarrierList\tStreams\tcolumn flowsheet\tknown\tcollection of 1\n",
           "StageNumber\tStageNumberValue\tcolumn stage\tknown\tnumber 1\n",
           "StageNumber\tStageNumber\tcolumn stage\tknown\tobject\n",
           "StageLiquidFlow\tMolarLiquidFlow\tseparation stage\tnot known\t-\n",
           "StageVapourFlow\tMolarVapourFlow\tseparation stage\tknown\tvariable, known\n",
           "SurfaceTension\tSurfaceTension\tphase\tknown\tvariable, not known\n",
           "MolarFractionsValue\tMolarFractionsValue\tphase\tknown\tarray of 2 numbers\n",
           "StreamComponentList\tFluidPackage.Components\tstream\tknown\tcollection of 2\n",
           "StreamComponentList\tComponentMolarFraction.OffsetNames\tstream\tnot known\t-\n",
           "ColumnConverged\tColumnFlowsheet.CfsConverged\tcolumn operation\tknown\tflag true\n",
           // No pump-around in the case: nothing to ask.
           "PumpAroundName\tname\tpump-around\t-\tnot reached: there are no pump-arounds\n",
       })
    EXPECT_THAT(report, HasSubstr(line));
  const std::string settled = report.substr(report.find("\nsettled\n"));
  EXPECT_THAT(settled, HasSubstr("\nFluidCarrierList\tStreams\n"));
  EXPECT_THAT(settled, HasSubstr("\nStageNumber\tStageNumberValue\n"));
  EXPECT_THAT(settled, HasSubstr("\nnot settled\nPumpAroundDrawStage: "));
  EXPECT_THAT(settled,
              HasSubstr("\nStageLiquidFlow: no candidate answered as a variable on the separation "
                        "stage (MolarLiquidFlow)\n"));
  EXPECT_THAT(err.str(), HasSubstr("Probing on the column 'T-1'."));
}

TEST_F(ProbeTest, WritesAMemberFileThatTheTableReads) {
  const std::string file = (folder / "members.json").string();
  EXPECT_EQ(Run(file), 0);
  EXPECT_THAT(err.str(), HasSubstr("Member file written: " + file));
  const sim::MemberMap written = sim::MemberMap::FromFile(file);
  EXPECT_TRUE(written.Warnings().empty());
  EXPECT_EQ(written.ApplicationClass(), "HYSYS.Application");
  EXPECT_EQ(written.Candidates("FluidCarrierList"), std::vector<sim::MemberPath>{{"Streams"}});
  EXPECT_EQ(written.Candidates("CaseTitle"), (std::vector<sim::MemberPath>{{"Title", "Value"}}));
  // What the table says of an entry beyond its path is kept.
  EXPECT_TRUE(written.MaterialStreamsOnly("StageDrawList"));
  // What was not settled is left to the built-in table.
  EXPECT_THAT(
      written.Entries(),
      Not(::testing::Contains(::testing::Field(&sim::MemberEntry::name, "StageLiquidFlow"))));

  // A member file is replaced by a new probe; any other file is left alone.
  EXPECT_EQ(Run(file), 0);
  const std::string other = (folder / "notes.txt").string();
  std::ofstream(other) << "my notes";
  EXPECT_EQ(Run(other), 1);
  EXPECT_THAT(err.str(), HasSubstr("exists and is not a member file, so it is not replaced"));
  EXPECT_EQ(testing::ReadFile(other), "my notes");
  EXPECT_FALSE(std::filesystem::exists(other + ".part"));
}

}  // namespace
}  // namespace fenwold::cli
