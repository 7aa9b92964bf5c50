#ifndef FENWOLD_READERS_READ_STAGE_PROFILES_H_
#define FENWOLD_READERS_READ_STAGE_PROFILES_H_

// Fills Stages(0) to Stages(NumStages - 1) of `column`, one stage after the
// other, each value in the unit the column record gives it; reads only
// NumStages and NumComponents besides. The heat duty is 0, and not asked for,
// when the simulator does not know it; the surface tension is phase 1's of the
// stage liquid when known, else phase 0's, else 0. Only at the first and last
// stage are the stage's draws taken off its flows, less what a draw attached
// to a reboiler (liquid), tray section (both) or condenser (vapour) clears.
//
// Needs the tables that ReadColumnTopology leaves. Every object but the
// separation stage and the draw being looked at is asked for afresh.
//
// Fails (Failure) at the first failing simulator call, a fraction array
// shorter than NumComponents, or an index past a table; earlier stages are
// complete, the failing stage keeps what was written before the failure.
//
// `progress` is told "stage" i + 1 of NumStages before stage i is read; what
// it throws stops the reader there.

#include "record/column_record.h"
#include "record/progress.h"
#include "sim/object.h"

namespace fenwold {

void ReadStageProfiles(const sim::Object& column_operation, ColumnRecord& column,
                       const ReportProgress& progress = {});

}  // namespace fenwold

#endif  // FENWOLD_READERS_READ_STAGE_PROFILES_H_
