#include "readers/read_case_summary.h"

namespace fenwold {

Integer ReadCaseSummary(const sim::Object& simulation_case, CaseSummary& summary) {
  const sim::Object the_case = simulation_case.As(sim::Kind::kCase);

  // 1. Title.
  summary.RunId = the_case.Get("CaseTitle").Text();
  // 2. Validity.
  summary.IsValid = ToInteger(the_case.Get("CaseValid").Number(), "CaseValid");
  // 3. and 4. The main flowsheet is fetched anew for each count.
  summary.NumStreams = ToInteger(the_case.Get("Flowsheet").Get("FlowsheetStreamList").Count(),
                                 "Count of FlowsheetStreamList");
  summary.NumBlocks = ToInteger(the_case.Get("Flowsheet").Get("FlowsheetBlockList").Count(),
                                "Count of FlowsheetBlockList");
  // 5. Result.
  return summary.IsValid;
}

}  // namespace fenwold
