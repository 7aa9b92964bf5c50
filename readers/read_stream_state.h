#ifndef FENWOLD_READERS_READ_STREAM_STATE_H_
#define FENWOLD_READERS_READ_STREAM_STATE_H_

// Fills `record` with the converged state of one material stream: Temperature
// ("C"), Pressure ("kPa"), LiquidFlow and VapourFlow (the stream's molar flow in
// "kgmole/s" split by its StreamVapourFraction), the liquid and vapour molar
// enthalpies ("kJ/kgmole") and entropies ("kJ/kgmole-C"), and composition
// entries 0 to n - 1, n being the stream's own component count. A fluid with
// one phase (or none) fills the other phase's values with 0; with two or more
// phases only phases 0 and 1 are read, and phase 0's PhaseType alone decides
// which one is the vapour (PhaseType 0) for the enthalpies and entropies.
// Name, Kind and every other field are left as they are.
//
// Fails (Failure) at the first failing simulator call, a fraction array
// shorter than n, or a composition index past 100; fields written before stay
// written.

#include "record/column_record.h"
#include "sim/object.h"

namespace fenwold {

void ReadStreamState(const sim::Object& stream, StreamRecord& record);

}  // namespace fenwold

#endif  // FENWOLD_READERS_READ_STREAM_STATE_H_
