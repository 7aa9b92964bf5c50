// The probe of the simulator's members, on a case in the simulator's own member
// names opened by the built-in simulator (which answers every member under
// its own name, as the COM backend's access without the table does). The case
// answers two entries as another version might: the column flowsheet lists
// its streams under Streams only (FluidCarrierList's second candidate), and a
// separation stage calls its molar liquid flow LiquidMolarFlow (no candidate).
// The column lists its condenser's energy stream first among its products.

#include "cli/probe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sim/builtin_simulator.h"
#include "sim/case_graph.h"
#include "sim/failure.h"
#include "tests/convert/case_files.h"
#include "tests/support/forwarding_node.h"
#include "tests/support/probed_case.h"
#include "tests/test_paths.h"

namespace fenwold::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Whether a value of the built-in simulator is a document boolean.
bool IsDocumentFlag(const sim::Object& value) {
  const auto* node = dynamic_cast<const sim::DocNode*>(value.node());
  return node != nullptr && node->kind == sim::ValueKind::kBoolean;
}

// The members of a document object, as type information would list them.
std::vector<std::string> DocumentMembers(const sim::Object& object) {
  std::vector<std::string> names;
  if (const auto* node = dynamic_cast<const sim::DocNode*>(object.node()))
    for (const sim::Member& member : node->members) names.emplace_back(member.key);
  return names;
}

const MemberAccess kBuiltinAccess{
    [](const sim::Object& object, const std::string& member) { return object.Knows(member); },
    [](const sim::Object& object, const std::string& member) { return object.Get(member); },
    IsDocumentFlag, DocumentMembers};

// The built-in simulator's values as the COM backend reads a server's: a
// whole number also reads as a flag (not 0 is true) and a flag as a number
// (true is -1), so that only the value's own type tells them apart.
sim::Object ComLike(sim::Object value);

class ComLikeNode final : public testing::ForwardingNode {
 public:
  using ForwardingNode::ForwardingNode;

  bool Boolean() const override {
    if (IsFlag()) return inner().Boolean();
    const double number = inner().Number();
    if (number != static_cast<double>(static_cast<long long>(number))) throw Failure("not a flag");
    return number != 0;
  }
  double Number() const override {
    if (IsFlag()) return inner().Boolean() ? -1 : 0;
    return ForwardingNode::Number();
  }
  bool IsFlag() const { return IsDocumentFlag(inner()); }

 protected:
  sim::Object Wrap(sim::Object value) const override { return ComLike(std::move(value)); }
};

sim::Object ComLike(sim::Object value) {
  if (value.IsEmpty()) return value;
  return sim::Object(std::make_shared<ComLikeNode>(std::move(value)));
}

// A backend whose server tells no type information.
const MemberAccess kComLikeAccess{kBuiltinAccess.knows, kBuiltinAccess.read,
                                  [](const sim::Object& value) {
                                    const auto* node =
                                        dynamic_cast<const ComLikeNode*>(value.node());
                                    return node != nullptr && node->IsFlag();
                                  },
                                  [](const sim::Object&) { return std::vector<std::string>{}; }};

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
           // On the first product that is a material stream, past the energy
           // stream listed before it.
           "IsEnergyStream\tIsEnergyStream\tstream\tknown\tflag false\n",
           "StreamTemperature\tTemperature\tstream\tknown\tvariable, known\n",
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

// Under an entry left unsettled, the members the object's type has, nearest
// to the names tried first: the member another version renamed stands first.
// A candidate that stops below the entry's object (Title.Text: the case's
// Title has no Text) lists that object's members; an entry whose object was
// not reached lists none.
TEST_F(ProbeTest, ListsTheObjectsMembersNearestFirstUnderAnUnsettledEntry) {
  members.Override(sim::MemberMap::FromText(
      R"({"format": "fenwold-members/1", "members": {
            "CaseTitle": {"path": ["Title.Text", "Heading"]}}})",
      "the test's table"));
  EXPECT_EQ(Run(), 0);
  const std::string report = out.str();
  const std::string unsettled = report.substr(report.find("\nnot settled\n"));
  EXPECT_THAT(unsettled,
              HasSubstr("\nStageLiquidFlow: no candidate answered as a variable on the separation "
                        "stage (MolarLiquidFlow)\n"
                        "  members of the separation stage, nearest first: LiquidMolarFlow, "
                        "MolarVapourFlow, Liquid, "));
  EXPECT_THAT(unsettled, HasSubstr("\nCaseTitle: no candidate answered as a text on the case "
                                   "(Title.Text, Heading)\n"
                                   "  members of Title of the case, nearest first: Value\n"
                                   "  members of the case, nearest first: "));
  const std::string pump_around = unsettled.substr(unsettled.find("\nPumpAroundName: "));
  EXPECT_THAT(pump_around.substr(1, pump_around.find('\n', 1)), Not(HasSubstr("members of")));
}

// A backend whose flags read as numbers and whole numbers as flags: each
// answer is reported, and settles its entry, as what its type says.
TEST_F(ProbeTest, TellsAFlagFromAWholeNumberByTheAnswersType) {
  EXPECT_EQ(Probe(ComLike(the_case->Root()), members, kComLikeAccess, std::nullopt, out, err), 0);
  const std::string report = out.str();
  for (const char* line : {
           "CaseValid\tIsValid\tcase\tknown\tflag true\n",
           "IsEnergyStream\tIsEnergyStream\tstream\tknown\tflag false\n",
           "ProgramBuild\tProgramBuild\tapplication\tknown\tnumber 3871\n",
           "StageNumber\tStageNumberValue\tcolumn stage\tknown\tnumber 1\n",
           "PhaseType\tPhaseType\tphase\tknown\tnumber 1\n",
       })
    EXPECT_THAT(report, HasSubstr(line));
  const std::string settled = report.substr(report.find("\nsettled\n"));
  for (const char* entry : {"\nCaseValid\tIsValid\n", "\nIsEnergyStream\tIsEnergyStream\n",
                            "\nStageNumber\tStageNumberValue\n", "\nPhaseType\tPhaseType\n"})
    EXPECT_THAT(settled, HasSubstr(entry));
  // Its server tells no type information: said so where members would be.
  EXPECT_THAT(settled, HasSubstr("(MolarLiquidFlow)\n  members of the separation stage: not told "
                                 "(the simulator gives no type information for it)\n"));
}

// A lookup of a name that fails tells neither that the server knows the
// member nor that it does not.
TEST_F(ProbeTest, SaysSoWhereTheLookupOfANameFails) {
  MemberAccess access = kBuiltinAccess;
  access.knows = [](const sim::Object& object, const std::string& member) {
    if (member == "IsValid") throw Failure("the call was rejected");
    return object.Knows(member);
  };
  EXPECT_EQ(Probe(the_case->Root(), members, access, std::nullopt, out, err), 0);
  const std::string report = out.str();
  EXPECT_THAT(report, HasSubstr("CaseValid\tIsValid\tcase\tnot told\tthe lookup of \"IsValid\" "
                                "failed: the call was rejected\n"));
  EXPECT_THAT(report.substr(report.find("\nsettled\n")),
              HasSubstr("\nCaseValid: no candidate answered as a flag on the case (IsValid)\n"));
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

// A simulator that stops answering during the probe (its process gone, a
// call unanswered too long, or the user's stop) ends the probe there as a
// conversion ends: no call after the one that failed, the conversion's
// message, its status, and the member file neither created nor replaced.
TEST_F(ProbeTest, ASessionThatEndsEndsTheProbeAndWritesNoMemberFile) {
  const std::string file = (folder / "members.json").string();
  const std::string kept = (folder / "kept.json").string();
  const std::string before = R"({"format": "fenwold-members/1", "members": {}})";
  std::ofstream(kept) << before;
  testing::ProbedCase counting(the_case->Root());
  ASSERT_EQ(Probe(counting.Root(), members, kBuiltinAccess, std::nullopt, out, err), 0);
  const std::int64_t calls = counting.CallCount();
  ASSERT_GT(calls, 20);
  const struct {
    Failure::Cause cause;
    int status;
    const char* message;
  } endings[] = {
      {Failure::Cause::kSimulatorGone, 1,
       "The simulator stopped answering during the conversion. Nothing was written.\n"},
      {Failure::Cause::kNoAnswer, 1,
       "The simulator did not answer in time (it may be busy or hung). Nothing was written.\n"},
      {Failure::Cause::kStopped, 130, "The conversion was stopped. Nothing was written.\n"},
  };
  for (const auto& ending : endings) {
    for (const std::int64_t n : {std::int64_t{1}, calls / 2, calls}) {
      for (const std::string& map : {file, kept}) {
        SCOPED_TRACE("ends at call " + std::to_string(n) + " of " + std::to_string(calls) +
                     ", writing " + map);
        testing::ProbedCase probed(the_case->Root());
        probed.StopAnswering(n, "the server went away", ending.cause);
        out.str("");
        err.str("");
        EXPECT_EQ(Probe(probed.Root(), members, kBuiltinAccess, map, out, err), ending.status);
        EXPECT_EQ(probed.CallCount(), n) << "calls were made after the session ended";
        EXPECT_THAT(err.str(), HasSubstr(ending.message));
        if (ending.cause != Failure::Cause::kStopped) {
          EXPECT_THAT(err.str(), HasSubstr("\nThe server went away\n"));
        }
        EXPECT_THAT(err.str(), Not(HasSubstr("Member file written")));
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(testing::ReadFile(kept), before);
      }
    }
  }
}

}  // namespace
}  // namespace fenwold::cli
