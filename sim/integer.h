#ifndef FENWOLD_SIM_INTEGER_H_
#define FENWOLD_SIM_INTEGER_H_

#include <cstdint>
#include <string_view>

namespace fenwold {

// The 16-bit signed Integer of the column record: counts, positions, stage
// numbers, flags and the simulator's program build.
using Integer = std::int16_t;

// Converts a count or a number from the simulator to an Integer. `what` names
// the value in the failure message. Throws Failure when the value lies outside
// -32768..32767 or is not finite. A non-whole number is rounded to the nearest
// whole number, halves to the even neighbour.
Integer ToInteger(std::int64_t value, std::string_view what);
Integer ToInteger(double value, std::string_view what);

// a + b as Integer arithmetic: throws Failure on overflow instead of wrapping.
Integer AddInteger(Integer a, Integer b, std::string_view what);

}  // namespace fenwold

#endif  // FENWOLD_SIM_INTEGER_H_
