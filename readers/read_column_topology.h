#ifndef FENWOLD_READERS_READ_COLUMN_TOPOLOGY_H_
#define FENWOLD_READERS_READ_COLUMN_TOPOLOGY_H_

// Reads the shape of a column into `column`, in this order: NumStages,
// NumFeeds, NumProducts; fresh Stages, Feeds and Products tables (entries 0 to
// count + 1); NumComponents and ComponentNames; the Name and Kind of every feed
// with its FeedStage; of every product with its ProductStage; NumPumpArounds
// and every pump-around with the states of its two streams (ReadStreamState).
// Feed and liquid-draw stage numbers are raised by one when the simulator's
// ProgramBuild is above 3870; vapour-draw stages and pump-around stages
// (0-based StageIndex) are stored as the simulator gives them. A stage entry
// whose stream no stage lists is left unchanged, and so is everything the
// reader does not name here.
//
// `column_operation` must already be taken as a column operation. Every object
// but the stage being searched and the pump-around being read is asked for
// afresh from it at every use.
//
// Fails (Failure) at the first failing simulator call, count or stage number
// that does not fit an Integer, or index past a table of `column` (checked
// before the value is read); whatever was written before stays written.
//
// `progress` is told "feed", "product" and "pump-around" k of their count
// before each is read; what it throws stops the reader there.

#include "record/column_record.h"
#include "record/progress.h"
#include "sim/object.h"

namespace fenwold {

void ReadColumnTopology(const sim::Object& column_operation, ColumnRecord& column,
                        const ReportProgress& progress = {});

}  // namespace fenwold

#endif  // FENWOLD_READERS_READ_COLUMN_TOPOLOGY_H_
