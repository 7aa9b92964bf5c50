#include "datafile/real_format.h"

#include <array>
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
  char d[40];  // room for WriteGeneral's block copies
  int n;
  int exponent;
};

// The nearest doubles to 10^-30 to 10^15 (index j + 30): the decade bounds of
// the scaled rounding below.
constexpr int kLowestDecade = -30;
constexpr double kDecade[] = {1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21,
                              1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
                              1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,
                              1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,
                              1e10,  1e11,  1e12,  1e13,  1e14,  1e15};
constexpr int kDecades = sizeof kDecade / sizeof kDecade[0];

__extension__ typedef unsigned __int128 Uint128;

// 5^0 to 5^44, exactly (5^44 < 2^103).
constexpr auto kPow5 = [] {
  std::array<Uint128, 45> pow5{};
  pow5[0] = 1;
  for (std::size_t k = 1; k < pow5.size(); ++k) pow5[k] = pow5[k - 1] * 5;
  return pow5;
}();

constexpr std::uint64_t kLow15 = 100000000000000ULL;  // 10^14, the least 15-digit number

// "00" to "99": two digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void TwoDigits(char* out, std::uint32_t value) { std::memcpy(out, kDigitPairs + 2 * value, 2); }

// How many of the `width` digits at `digits` (width <= 8) are trailing zeros.
int TrailingZeros(const char* digits, int width) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t word = 0;  // the last digit in the top byte
    std::memcpy(reinterpret_cast<char*>(&word) + 8 - width, digits,
                static_cast<std::size_t>(width));
    word ^= 0x3030303030303030ULL;
    return word == 0 ? width : std::countl_zero(word) / 8;
  } else {
    int zeros = 0;
    while (zeros < width && digits[width - 1 - zeros] == '0') ++zeros;
    return zeros;
  }
}

// Digits of a whole number n, 10^14 <= n <= 10^15, as d[0..n) without
// trailing zeros; 10^15 becomes the single digit 1 one decade up.
void DigitsOf(std::uint64_t n, int exponent, Rounded& r) {
  if (n == 10 * kLow15) {
    r.d[0] = '1';
    r.n = 1;
    r.exponent = exponent + 1;
    return;
  }
  // Seven digits, then eight.
  const auto high = static_cast<std::uint32_t>(n / 100000000);
  const auto low = static_cast<std::uint32_t>(n % 100000000);
  r.d[0] = static_cast<char>('0' + high / 1000000);
  TwoDigits(r.d + 1, high / 10000 % 100);
  TwoDigits(r.d + 3, high / 100 % 100);
  TwoDigits(r.d + 5, high % 100);
  TwoDigits(r.d + 7, low / 1000000);
  TwoDigits(r.d + 9, low / 10000 % 100);
  TwoDigits(r.d + 11, low / 100 % 100);
  TwoDigits(r.d + 13, low % 100);
  r.n = kSignificantDigits - (low != 0 ? TrailingZeros(r.d + 7, 8) : 8 + TrailingZeros(r.d, 7));
  r.exponent = exponent;
}

// The fastest way, for magnitudes from 10^-30 to below 10^15, and exact: with
// the magnitude m * 2^-s (m the 53-bit significand), the magnitude times 10^k
// is m * 5^k * 2^(k-s), a whole number of at most 156 bits shifted right. k is
// chosen so that the product lies in [10^14, 10^15); its whole part and the
// bits shifted out round it to 15 digits, halves to even, as C does. Declines
// only when the estimated decade was one off (the nearest double to a power of
// ten lies on the other side of it).
bool RoundScaled(double magnitude, Rounded& r) {
  if (!(magnitude >= kDecade[0] && magnitude < kDecade[kDecades - 1])) return false;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);  // 10^-30 and up are normal: 1 or more
  // floor(log10(magnitude)): the binary exponent times log10(2) is one low at most.
  int decade = ((biased - 1023) * 78913) >> 18;
  if (decade < kLowestDecade) decade = kLowestDecade;
  if (magnitude >= kDecade[decade + 1 - kLowestDecade]) ++decade;
  const int k = 14 - decade;  // 0..44
  const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1}
                                                                                  << 52;
  // The product below 2^50 and the significand at least 2^52 make the shift 3 or more.
  const int shift = 1075 - biased - k;
  // significand * 5^k = high * 2^64 + low.
  const Uint128 pow5 = kPow5[static_cast<std::size_t>(k)];
  const Uint128 low_product = Uint128{significand} * static_cast<std::uint64_t>(pow5);
  const Uint128 high =
      Uint128{significand} * static_cast<std::uint64_t>(pow5 >> 64) + (low_product >> 64);
  const auto low = static_cast<std::uint64_t>(low_product);
  // The product as x * 2^-s, with `sticky` set when bits below x are not all zero.
  Uint128 x;
  int s;
  bool sticky = false;
  if (shift < 64) {  // then the product is below 2^114: it fits
    x = high << 64 | low;
    s = shift;
  } else {
    x = high << 1 | low >> 63;
    s = shift - 63;
    sticky = (low << 1) != 0;
  }
  std::uint64_t n = static_cast<std::uint64_t>(x >> s);
  const Uint128 rest = x & ((Uint128{1} << s) - 1);
  const Uint128 half = Uint128{1} << (s - 1);
  if (rest > half || (rest == half && (sticky || (n & 1) != 0))) ++n;
  if (n < kLow15 || n > 10 * kLow15) return false;
  DigitsOf(n, decade, r);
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
// the 0 before a decimal point. Copies the digits in blocks of kBlock bytes,
// past the end of what it keeps (the room of kMaxRealChars allows for that).
char* WriteGeneral(Rounded& r, char* out) {
  constexpr std::size_t kBlock = 16;
  std::memset(r.d + r.n, '0', kBlock);  // so that whole numbers get their zeros
  const int e = r.exponent;
  if (e < -4 || e >= kSignificantDigits) {
    out[0] = r.d[0];
    out[1] = '.';
    std::memcpy(out + 2, r.d + 1, kBlock);
    out += r.n > 1 ? r.n + 1 : 1;
    out[0] = 'E';
    out[1] = e < 0 ? '-' : '+';
    int a = e < 0 ? -e : e;
    out += 2;
    if (a >= 100) {
      *out++ = static_cast<char>('0' + a / 100);
      a %= 100;
    }
    std::memcpy(out, kDigitPairs + 2 * a, 2);
    return out + 2;
  }
  if (e < 0) {  // "." and -e - 1 zeros before the digits
    std::memcpy(out, ".0000", 5);
    std::memcpy(out - e, r.d, kBlock);
    return out - e + r.n;
  }
  const int whole = e + 1;  // digits before the decimal point
  std::memcpy(out, r.d, kBlock);
  if (r.n <= whole) return out + whole;
  out[whole] = '.';
  std::memcpy(out + whole + 1, r.d + whole, kBlock);
  return out + r.n + 1;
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
