#ifndef FENWOLD_TESTS_SUPPORT_SNPRINTF_REAL_FORMAT_H_
#define FENWOLD_TESTS_SUPPORT_SNPRINTF_REAL_FORMAT_H_

// The print form of a real (datafile/real_format.h) made through
// snprintf("%.15G"), apart from the file's formatter: the reference that
// tests compare FormatReal with, and the baseline of the benchmarks. It
// follows the C locale's decimal separator, so it is right only in a locale
// whose separator is a full stop (the "C" locale of a test program).

namespace fenwold::testing {

// Writes the print form of `value` at `out`, which must have room for
// kMaxRealChars characters, and returns the end of what was written; a
// RealFormatter.
char* FormatRealWithSnprintf(double value, char* out);

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_SUPPORT_SNPRINTF_REAL_FORMAT_H_
