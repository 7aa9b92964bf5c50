#ifndef FENWOLD_DATAFILE_PRINT_NUMBER_READER_H_
#define FENWOLD_DATAFILE_PRINT_NUMBER_READER_H_

// Reading back the numbers that PrintLine writes (print_line.h,
// real_format.h): a sign position (a blank, or a minus sign), the digits, one
// trailing blank.
//
// Only the exact print form is accepted, the one the writer gives for some
// value: an integer without leading zeros or "-0"; a real rounded to at most
// 15 significant digits, with no 0 before the decimal point of a magnitude
// below 1, no trailing zeros after it and no bare point, in plain form for
// decimal exponents -4 to 14 and in exponent form (one digit, "E", a sign, two
// or three digits) for all others; " INF ", "-INF " and " NAN ".

#include <cstddef>
#include <string_view>

#include "sim/integer.h"

namespace fenwold {

// Reads the number that begins at text[at], trailing blank included. On
// success stores it, moves `at` past the trailing blank and returns true;
// otherwise returns false and changes nothing.
bool ReadPrintInteger(std::string_view text, std::size_t& at, Integer& value);
bool ReadPrintReal(std::string_view text, std::size_t& at, double& value);

}  // namespace fenwold

#endif  // FENWOLD_DATAFILE_PRINT_NUMBER_READER_H_
