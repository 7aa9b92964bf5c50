#ifndef FENWOLD_DATAFILE_REAL_FORMAT_H_
#define FENWOLD_DATAFILE_REAL_FORMAT_H_

// The print form of a real in the column data file: a sign position (a blank
// for zero and positive values, a minus sign for negative ones), the magnitude
// in general form, one trailing blank.
//
// General form: the magnitude rounded to 15 significant digits; trailing zeros
// and a bare decimal point dropped; no 0 before the decimal point of a
// magnitude below 1 (.5, not 0.5); exponent form, as in 1E+15 and 1.5E-07,
// exactly when the decimal exponent of the rounded magnitude is below -4 or 15
// and above (the rule of C's "%.15G"). The decimal separator is always a full
// stop. Values that are not numbers get fixed texts in the same print form:
// " INF " for plus infinity, "-INF " for minus infinity, " NAN " for a NaN of
// either sign. Minus zero prints as " 0 ".

namespace fenwold {

// Room that formatting one real needs at its output: more than the longest
// print form ("-1.23456789012346E-308 ", 23 characters), because the digits
// are copied in fixed-size blocks.
inline constexpr int kMaxRealChars = 40;

// Writes the print form of `value` at `out`, which must have room for
// kMaxRealChars characters, and returns the end of what was written.
using RealFormatter = char* (*)(double value, char* out);

// The formatter of the file. Independent of the C locale, and exact: the
// digits are those of the binary value rounded to 15 significant digits,
// halves to even, byte for byte what "%.15G" gives in the C locale.
// Magnitudes from 10^-30 to below 10^15 are scaled by a power of ten in exact
// integer arithmetic; others round the shortest std::to_chars form; the few
// that way cannot decide (powers of two, subnormals, a shortest form of 16
// digits ending in 5) go through std::to_chars with precision 15.
char* FormatReal(double value, char* out);

}  // namespace fenwold

#endif  // FENWOLD_DATAFILE_REAL_FORMAT_H_
