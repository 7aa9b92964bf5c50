#include "datafile/real_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace fenwold {

namespace {

// Writes the sign position and, for an infinity or a NaN, its whole text.
// Returns nullptr when `value` is finite and its magnitude is still to come.
char* SignOrSpecial(double value, char*& out) {
  if (std::isnan(value)) {
    std::memcpy(out, " NAN ", 5);
    return out + 5;
  }
  *out++ = value < 0 ? '-' : ' ';
  if (std::isinf(value)) {
    std::memcpy(out, "INF ", 4);
    return out + 4;
  }
  return nullptr;
}

// Turns C's general form of a magnitude in [out, end) into the file's: drops
// the 0 before the decimal point, writes the exponent mark as a capital E and
// appends the trailing blank.
char* FinishMagnitude(char* out, char* end) {
  if (out[0] == '0' && end - out > 1) {  // "0.xxx": only a magnitude below 1
    std::memmove(out, out + 1, static_cast<std::size_t>(end - out - 1));
    --end;
  }
  if (char* e = static_cast<char*>(std::memchr(out, 'e', static_cast<std::size_t>(end - out))))
    *e = 'E';
  *end++ = ' ';
  return end;
}

}  // namespace

char* FormatReal(double value, char* out) {
  if (char* done = SignOrSpecial(value, out)) return done;
  // Room for the digits: everything but the sign position and the trailing blank.
  const auto result =
      std::to_chars(out, out + kMaxRealChars - 2, std::fabs(value), std::chars_format::general, 15);
  return FinishMagnitude(out, result.ptr);
}

char* FormatRealWithSnprintf(double value, char* out) {
  if (char* done = SignOrSpecial(value, out)) return done;
  const int n = std::snprintf(out, kMaxRealChars - 1, "%.15g", std::fabs(value));
  return FinishMagnitude(out, out + n);
}

}  // namespace fenwold
