/*
 * Opens a case through the COM simulator, gathers the objects on the way to its first convertible
 * column's first stage and first feed stream, and prints, for each entry of the simulator's member
 * table, which of those objects know the entry's first member by name. Each object is reached
 * through Reach, which keeps it as a labelled sample only when it has a dispatch interface. A
 * failure while opening the case ends the probe with kExitEnded, while failures while reaching
 * objects or listing columns only leave objects out.
 */
#include <functional>
#include <utility>
#include <vector>

#include "cli/convert_tool.h"
#include "cli/probe.h"
#include "convert/list_operations.h"
#include "sim/com/dispatch_node.h"
#include "sim/failure.h"
#include "sim/integer.h"

namespace fenwold::cli {

namespace {

using Sample = std::pair<std::string, sim::Object>;

// The object `reach` gives, added to `samples` under `label`; the empty
// reference when it cannot be reached.
sim::Object Reach(std::vector<Sample>& samples, const std::string& label,
                  const std::function<sim::Object()>& reach) {
  try {
    sim::Object object = reach();
    // An empty result is still returned, not stored, so the next step is tried from it.
    if (sim::com::DispatchOf(object) != nullptr) samples.emplace_back(label, object);
    return object;
  } catch (const Failure&) {
    // A Failure on the way yields the empty reference and the probe carries on; the failure's
    // message is not reported.
    return sim::Object();
  }
}

}  // namespace

int Probe(sim::com::ComSimulator& simulator, const std::string& case_path, std::ostream& out,
          std::ostream& err) {
  std::vector<Sample> samples;
  try {
    const sim::Object the_case = simulator.Open(case_path);
    samples.emplace_back("case", the_case);
    Reach(samples, "application", [&] { return the_case.Get("Application"); });
    const sim::Object flowsheet =
        Reach(samples, "flowsheet", [&] { return the_case.Get("Flowsheet"); });
    sim::Object column;
    try {
      // Only the first convertible column is probed; with none, column stays the empty reference.
      const std::vector<ConvertibleOperation> columns = ListConvertibleOperations(the_case);
      if (!columns.empty())
        column = Reach(samples, "column operation (" + columns.front().name + ")",
                       [&] { return flowsheet.Get("Operations").Item(columns.front().name); });
    } catch (const Failure& failure) {
      err << "No column could be found: " << failure.what() << '\n';
    }
    const sim::Object column_flowsheet =
        Reach(samples, "column flowsheet", [&] { return column.Get("ColumnFlowsheet"); });
    const sim::Object stage = Reach(
        samples, "stage", [&] { return column_flowsheet.Get("ColumnStageList").Item(Integer{0}); });
    Reach(samples, "separation stage", [&] { return stage.Get("SeparationStage"); });
    const sim::Object stream =
        Reach(samples, "stream", [&] { return column.Get("ColumnFeedList").Item(Integer{0}); });
    Reach(samples, "fluid", [&] { return stream.Get("StreamFluid"); });
  } catch (const Failure& failure) {
    err << "The case could not be opened: " << failure.what() << '\n';
    return kExitEnded;
  }
  out << "member\tpath\tconfidence\tknown by\n";
  for (const sim::MemberEntry& entry : simulator.members().Entries()) {
    std::string known;
    for (const auto& [label, object] : samples) {
      try {
        // Only the first member of the entry's path is asked, on each sample; a lookup that fails
        // still lists its sample with the message, so it reads differently from "not found".
        if (sim::com::HasMember(sim::com::DispatchOf(object), entry.path.front()))
          known += (known.empty() ? "" : ", ") + label;
      } catch (const Failure& failure) {
        known += (known.empty() ? "" : ", ") + label + " (" + failure.what() + ")";
      }
    }
    out << entry.name << '\t' << sim::JoinMemberPath(entry.path) << '\t' << entry.confidence << '\t'
        << (known.empty() ? "not found" : known) << '\n';
  }
  // The status does not depend on how many entries were found.
  return kExitSaved;
}

}  // namespace fenwold::cli
