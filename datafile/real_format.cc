#include "datafile/real_format.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace fenwold {

namespace {

constexpr int kSignificantDigits = 15;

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

// A magnitude rounded to 15 significant digits: d[0].d[1]...d[n-1] x 10^exponent,
// with no trailing zeros.
struct Rounded {
  char d[24];
  int n;
  int exponent;
};

// Exact powers of ten 10^0 to 10^22, and the nearest doubles to 10^-30 to
// 10^15 (index j + 30), the decade bounds of the scaled rounding below.
constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLowestDecade = -30;
constexpr double kDecade[] = {1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21,
                              1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
                              1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,
                              1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,
                              1e10,  1e11,  1e12,  1e13,  1e14,  1e15};
constexpr int kDecades = sizeof kDecade / sizeof kDecade[0];

// Digits of a whole number n, 10^14 <= n <= 10^15, as d[0..n) without
// trailing zeros; 10^15 becomes the single digit 1 one decade up.
void DigitsOf(std::uint64_t n, int exponent, Rounded& r) {
  if (n == 1000000000000000ULL) {
    r.d[0] = '1';
    r.n = 1;
    r.exponent = exponent + 1;
    return;
  }
  std::to_chars(r.d, r.d + kSignificantDigits, n);
  int digits = kSignificantDigits;
  while (digits > 1 && r.d[digits - 1] == '0') --digits;
  r.n = digits;
  r.exponent = exponent;
}

// The fastest way, for magnitudes from 10^-30 to below 10^15: scale the
// magnitude into [10^14, 10^15) by 10^k and round the product to a whole
// number. For k <= 22, 10^k is an exact double and the product is taken
// exactly as the sum of two doubles (a fused multiply-add gives the low
// part); for k up to 44 it is taken as 10^22 times 10^(k-22), exactly but for
// the low part of the second step, which is off by less than 10^-16. The
// distance to the rounding midpoint is thus known to far better than 10^-6,
// and only products within 10^-6 of a midpoint are declined (exact ties among
// them, which C rounds to even).
bool RoundScaled(double magnitude, Rounded& r) {
  if (!(magnitude >= kDecade[0] && magnitude < kDecade[kDecades - 1])) return false;
  // floor(log10(magnitude)): the binary exponent times log10(2) is one low at most.
  const int binary =
      static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
  int decade = (binary * 78913) >> 18;
  if (decade < kLowestDecade) decade = kLowestDecade;
  if (magnitude >= kDecade[decade + 1 - kLowestDecade]) ++decade;
  const int k = 14 - decade;  // 0..44
  double high, low;           // high + low == magnitude * 10^k
  if (k <= 22) {
    const double scale = kExactPow10[k];
    high = magnitude * scale;
    low = std::fma(magnitude, scale, -high);
  } else {
    const double first = magnitude * 1e22;
    const double first_low = std::fma(magnitude, 1e22, -first);
    const double scale = kExactPow10[k - 22];
    high = first * scale;
    low = std::fma(first, scale, -high) + first_low * scale;
  }
  // Adding and taking away 2^52 rounds a magnitude below 2^52 to a whole
  // number, halves to even, as nearbyint does in the default rounding mode.
  const double whole = (high + 0x1p52) - 0x1p52;
  const double rest = (high - whole) + low;  // high - whole is exact
  double n = whole;
  if (std::fabs(std::fabs(rest) - 0.5) < 1e-6) return false;
  if (rest > 0.5) n += 1;
  if (rest < -0.5) n -= 1;
  if (n < 1e14 || n > 1e15) return false;
  DigitsOf(static_cast<std::uint64_t>(n), decade, r);
  return true;
}

// The fast way to the rounded digits: the shortest representation that reads
// back as the same double (std::to_chars without a precision), rounded to 15
// digits. That equals rounding the exact binary value wherever it answers:
//  - with 15 digits or fewer, the shortest representation is within half a
//    unit in the last place of the value, which is less than half a unit of
//    the 15th digit, so it is the 15-digit rounding itself;
//  - with 16 or 17 digits it is the correctly rounded value at that length
//    (the closest of the shortest), within half a unit of its last digit of
//    the exact value; unless its 16th digit is 5 followed by nothing (ruled
//    out for 17 digits, which never end in 0), a rounding midpoint at 15
//    digits is at least one unit away, so the exact value rounds the same way.
// It declines the cases that reasoning does not cover: a 16-digit
// representation ending in 5, powers of two (whose rounding interval is
// lopsided), subnormals and zero. The caller then rounds the exact value.
bool RoundFromShortest(double magnitude, Rounded& r) {
  constexpr std::uint64_t kMantissa = (std::uint64_t{1} << 52) - 1;
  if ((std::bit_cast<std::uint64_t>(magnitude) & kMantissa) == 0 || magnitude < DBL_MIN)
    return false;
  char text[32];
  const char* end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
  const char* p = text;  // "D.DDDDe+XX" or "De-XX"
  int n = 0;
  r.d[n++] = *p++;
  if (*p == '.')
    for (++p; *p != 'e'; ++p) r.d[n++] = *p;
  ++p;
  const bool negative = *p++ == '-';
  int exponent = 0;
  for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
  r.exponent = negative ? -exponent : exponent;
  if (n > kSignificantDigits) {
    if (n == kSignificantDigits + 1 && r.d[kSignificantDigits] == '5') return false;
    const bool up = r.d[kSignificantDigits] >= '5';
    n = kSignificantDigits;
    if (up) {
      int i = n - 1;
      for (; i >= 0 && r.d[i] == '9'; --i) r.d[i] = '0';
      if (i >= 0) {
        ++r.d[i];
      } else {  // 999...9 rounded up to the next power of ten
        r.d[0] = '1';
        n = 1;
        ++r.exponent;
      }
    }
  }
  while (n > 1 && r.d[n - 1] == '0') --n;
  r.n = n;
  return true;
}

// The general form of rounded digits, as C's "%.15G" lays them out, without
// the 0 before a decimal point.
char* WriteGeneral(const Rounded& r, char* out) {
  const int e = r.exponent;
  if (e < -4 || e >= kSignificantDigits) {
    *out++ = r.d[0];
    if (r.n > 1) {
      *out++ = '.';
      std::memcpy(out, r.d + 1, static_cast<std::size_t>(r.n - 1));
      out += r.n - 1;
    }
    *out++ = 'E';
    *out++ = e < 0 ? '-' : '+';
    int a = e < 0 ? -e : e;
    if (a >= 100) {
      *out++ = static_cast<char>('0' + a / 100);
      a %= 100;
    }
    *out++ = static_cast<char>('0' + a / 10);
    *out++ = static_cast<char>('0' + a % 10);
  } else if (e < 0) {
    *out++ = '.';
    for (int i = -1; i > e; --i) *out++ = '0';
    std::memcpy(out, r.d, static_cast<std::size_t>(r.n));
    out += r.n;
  } else {
    const int whole = e + 1;  // digits before the decimal point
    if (r.n <= whole) {
      std::memcpy(out, r.d, static_cast<std::size_t>(r.n));
      out += r.n;
      for (int i = r.n; i < whole; ++i) *out++ = '0';
    } else {
      std::memcpy(out, r.d, static_cast<std::size_t>(whole));
      out += whole;
      *out++ = '.';
      std::memcpy(out, r.d + whole, static_cast<std::size_t>(r.n - whole));
      out += r.n - whole;
    }
  }
  return out;
}

}  // namespace

char* FormatReal(double value, char* out) {
  if (char* done = SignOrSpecial(value, out)) return done;
  const double magnitude = std::fabs(value);
  Rounded rounded;
  if (RoundScaled(magnitude, rounded) || RoundFromShortest(magnitude, rounded)) {
    out = WriteGeneral(rounded, out);
    *out++ = ' ';
    return out;
  }
  // Room for the digits: everything but the sign position and the trailing blank.
  const auto result = std::to_chars(out, out + kMaxRealChars - 2, magnitude,
                                    std::chars_format::general, kSignificantDigits);
  return FinishMagnitude(out, result.ptr);
}

char* FormatRealWithSnprintf(double value, char* out) {
  if (char* done = SignOrSpecial(value, out)) return done;
  const int n = std::snprintf(out, kMaxRealChars - 1, "%.15g", std::fabs(value));
  return FinishMagnitude(out, out + n);
}

}  // namespace fenwold
