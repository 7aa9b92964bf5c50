#ifndef FENWOLD_READERS_READ_STAGE_PROFILES_H_
#define FENWOLD_READERS_READ_STAGE_PROFILES_H_

// Fills Stages(0) to Stages(NumStages - 1) of `column`, one stage completely
// before the next: temperature ("C"), pressure ("kPa"), heat duty ("kJ/s"; 0
// and not asked for when the simulator does not know it), liquid and vapour
// flows ("kgmole/s"), compositions 0 to NumComponents - 1, enthalpies
// ("kJ/kgmole"), entropies ("kJ/kgmole-C"), densities ("kgmole/m3"),
// molecular weights (plain numbers) and the liquid's surface tension
// ("dyne/cm"; phase 1's when known, else phase 0's, else 0). At the first and
// the last stage (StageIndex 0 and NumStages - 1) the flows are less the
// liquid and vapour parts of the stage's draws; a draw whose first attached
// operation is a "bpreboiler", "bptraysection" or a "partialcondenser" or
// "totalcondenser" clears the running liquid total, both totals, or the vapour
// total. Reads only NumStages and NumComponents besides; writes nothing else.
//
// Needs the tables that ReadColumnTopology leaves. Every object but the
// separation stage and the draw being looked at is asked for afresh.
//
// Fails (Failure) at the first failing simulator call, a fraction array
// shorter than NumComponents, or an index past a table; earlier stages are
// complete, the failing stage keeps what was written before the failure.

#include "convert/column_record.h"
#include "sim/object.h"

namespace fenwold {

void ReadStageProfiles(const sim::Object& column_operation, ColumnRecord& column);

}  // namespace fenwold

#endif  // FENWOLD_READERS_READ_STAGE_PROFILES_H_
