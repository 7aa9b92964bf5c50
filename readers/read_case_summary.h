#ifndef FENWOLD_READERS_READ_CASE_SUMMARY_H_
#define FENWOLD_READERS_READ_CASE_SUMMARY_H_

// The first reader run on an opened case. Takes the opened object as a
// simulation case and fills `summary`: RunId (the text of CaseTitle), IsValid
// (CaseValid), NumStreams and NumBlocks (the counts of the main flowsheet's
// FlowsheetStreamList and FlowsheetBlockList), in that order; RunDate and the
// two carried texts are left as the caller gave them. Returns IsValid (0: the
// case is not valid).
//
// Fails (Failure) at the first failing simulator call, including when the
// object cannot be taken as a case, or at a count that does not fit an Integer.
// The fields written before the failure keep their new values, the others
// what the caller gave, and nothing is returned.

#include "record/case_summary.h"
#include "sim/integer.h"
#include "sim/object.h"

namespace fenwold {

Integer ReadCaseSummary(const sim::Object& simulation_case, CaseSummary& summary);

}  // namespace fenwold

#endif  // FENWOLD_READERS_READ_CASE_SUMMARY_H_
