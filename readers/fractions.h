#ifndef FENWOLD_READERS_FRACTIONS_H_
#define FENWOLD_READERS_FRACTIONS_H_

// Element k of a MolarFractionsValue array as the readers copy it into a
// composition table. An array with fewer elements than the readers need is a
// failure of the reader, raised at the first missing element, so the entries
// before it stay written.

#include <vector>

#include "sim/integer.h"

namespace fenwold {

// fractions[k]; throws Failure naming the array's length when k is past its end.
double FractionAt(const std::vector<double>& fractions, Integer k);

}  // namespace fenwold

#endif  // FENWOLD_READERS_FRACTIONS_H_
