/*
 * Checked read of one MolarFractionsValue element, reporting the array length and missing index.
 */
#include "readers/fractions.h"

#include <string>

#include "sim/failure.h"

namespace fenwold {

double FractionAt(const std::vector<double>& fractions, Integer k) {
  // Negative k fails here, before any cast.
  if (k < 0 || static_cast<std::size_t>(k) >= fractions.size())
    throw Failure("MolarFractionsValue has " + std::to_string(fractions.size()) +
                  " elements; component " + std::to_string(k) + " is missing");
  return fractions[static_cast<std::size_t>(k)];
}

}  // namespace fenwold
