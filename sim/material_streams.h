#ifndef FENWOLD_SIM_MATERIAL_STREAMS_H_
#define FENWOLD_SIM_MATERIAL_STREAMS_H_

// A collection of streams seen without its energy streams. The real simulator
// lists a separation stage's draws as DrawStreams, energy streams (a
// condenser's duty) among them; the converter asks for the stage's draws of
// material, which it reads as streams with a fluid.
//
// The view answers Count, Item (by 0-based position among the material
// streams, or by name) and Names like a collection of the material streams
// alone, in the collection's order; an item is an energy stream when its
// IsEnergyStream is true. Each answer asks the collection afresh (its Count,
// its items, their IsEnergyStream and, for Names, its Names), as the
// converter asks the collection afresh for each. Other operations are the
// collection's own. Failures are the simulator's, as the collection's are.

#include "sim/object.h"

namespace fenwold::sim {

// The view of `collection`; the empty reference stays empty.
Object MaterialStreamsOf(Object collection);

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_MATERIAL_STREAMS_H_
