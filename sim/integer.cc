/*
 * Narrows integers and floating numbers to the 16-bit Integer, throwing Failure through Overflow
 * with the value's name and the value as given when it does not fit.
 */
#include "sim/integer.h"

#include <cmath>
#include <limits>
#include <string>

#include "sim/failure.h"

namespace fenwold {

namespace {

// The message quotes the value before any rounding.
[[noreturn]] void Overflow(std::string_view what, const std::string& value) {
  throw Failure("overflow: " + std::string(what) + " = " + value +
                " does not fit a 16-bit integer (-32768 to 32767)");
}

}  // namespace

Integer ToInteger(std::int64_t value, std::string_view what) {
  if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
    Overflow(what, std::to_string(value));
  return static_cast<Integer>(value);
}

Integer ToInteger(double value, std::string_view what) {
  if (!std::isfinite(value)) Overflow(what, std::to_string(value));
  // 2.5 gives 2, 3.5 gives 4; 32767.4 gives 32767 but 32767.5 rounds to 32768 and overflows.
  const double rounded = std::nearbyint(value);  // default rounding mode: halves to even
  if (rounded < std::numeric_limits<Integer>::min() ||
      rounded > std::numeric_limits<Integer>::max())
    Overflow(what, std::to_string(value));
  return static_cast<Integer>(rounded);
}

Integer AddInteger(Integer a, Integer b, std::string_view what) {
  // The sum is taken in 64 bits so that it cannot wrap before the range check: 32767 + 1 is 32768
  // and throws.
  return ToInteger(static_cast<std::int64_t>(a) + b, what);
}

}  // namespace fenwold
