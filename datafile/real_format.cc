#include "datafile/real_format.h"

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

__extension__ typedef unsigned __int128 Uint128;

// The digit words below hold the first digit in their lowest byte, which is
// the first byte in memory only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

// A magnitude rounded to 15 significant digits, d1.d2...dn x 10^exponent with
// no trailing zeros (n 1 to 15): the digits as characters, d1 in the lowest
// byte of `digits`, followed by '0's up to the 16th byte. Kept in registers,
// not in memory, so that no narrow store is read back by a wide load.
struct Rounded {
  Uint128 digits;
  int n;
  int exponent;
};

constexpr std::uint64_t kZeroChars = 0x3030303030303030ULL;  // "00000000"

// The nearest doubles to 10^-30 to 10^15 (index j + 30): the decade bounds of
// the scaled rounding below.
constexpr int kLowestDecade = -30;
constexpr double kDecade[] = {1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21,
                              1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
                              1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,
                              1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,
                              1e10,  1e11,  1e12,  1e13,  1e14,  1e15};
constexpr int kDecades = sizeof kDecade / sizeof kDecade[0];

// 5^0 to 5^44, exactly (5^44 < 2^103).
constexpr auto kPow5 = [] {
  std::array<Uint128, 45> pow5{};
  pow5[0] = 1;
  for (std::size_t k = 1; k < pow5.size(); ++k) pow5[k] = pow5[k - 1] * 5;
  return pow5;
}();

constexpr std::uint64_t kLow15 = 100000000000000ULL;  // 10^14, the least 15-digit number

// "00" to "99": the exponent's digits.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

#if defined(__SSE2__)

// The sixteen decimal digits of `high` and `low` (each below 10^8, `high`
// first) as the values 0 to 9, one a byte, the first digit in the lowest
// byte. Both numbers are split into 4-digit halves (x / 10^4 by multiplying
// by 2^45 / 10^4 rounded up, exact below 2^32); each half, times 4, is copied
// into four 16-bit lanes that the high halves of two products divide by 10^3,
// 10^2, 10 and 1 (exact below 10^4); taking ten times each lane's left
// neighbour away leaves one digit a lane.
__m128i DigitVector(std::uint32_t high, std::uint32_t low) {
  const __m128i x = _mm_set_epi64x(low, high);
  const __m128i halves_high =
      _mm_srli_epi64(_mm_mul_epu32(x, _mm_set1_epi32(static_cast<int>(0xD1B71759))), 45);
  const __m128i halves_low = _mm_sub_epi32(x, _mm_mul_epu32(halves_high, _mm_set1_epi32(10000)));
  const __m128i halves =
      _mm_slli_epi16(_mm_or_si128(halves_high, _mm_slli_epi64(halves_low, 32)), 2);
  const __m128i divisors = _mm_setr_epi16(8389, 5243, 13108, -32768, 8389, 5243, 13108, -32768);
  const __m128i shifts =
      _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, -32768, 1 << 7, 1 << 11, 1 << 13, -32768);
  const auto split = [&](__m128i four_times) {
    const __m128i leading = _mm_mulhi_epu16(_mm_mulhi_epu16(four_times, divisors), shifts);
    return _mm_sub_epi16(leading, _mm_slli_epi64(_mm_mullo_epi16(leading, _mm_set1_epi16(10)), 16));
  };
  const __m128i first = _mm_shuffle_epi32(_mm_unpacklo_epi16(halves, halves), 0xA0);
  const __m128i second = _mm_shuffle_epi32(_mm_unpackhi_epi16(halves, halves), 0xA0);
  return _mm_packus_epi16(split(first), split(second));
}

// The rounded form of a whole number n, 10^14 <= n <= 10^15, times
// 10^(exponent - 14).
Rounded DigitsOf(std::uint64_t n, int exponent) {
  if (n == 10 * kLow15) {  // 10^15: the digit 1, one decade up
    n = kLow15;
    ++exponent;
  }
  // The first eight digits, and the last seven followed by a 0.
  const __m128i digits = DigitVector(static_cast<std::uint32_t>(n / 10000000),
                                     static_cast<std::uint32_t>(n % 10000000 * 10));
  // The last digit that is not 0 is the highest byte that is not 0.
  const auto nonzero = static_cast<std::uint32_t>(
      ~_mm_movemask_epi8(_mm_cmpeq_epi8(digits, _mm_setzero_si128())) & 0xFFFF);
  Rounded r{0, 32 - std::countl_zero(nonzero), exponent};
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&r.digits), _mm_or_si128(digits, _mm_set1_epi8('0')));
  return r;
}

#else

// The eight decimal digits of x < 10^8 as the values 0 to 9, one a byte, the
// first digit in the lowest byte: split into halves of four digits in 32-bit
// lanes, then into pairs in 16-bit lanes, then into digits, dividing every
// lane at once by multiplying (x * 10486 >> 20 is x / 100 below 10^4, x * 103
// >> 10 is x / 10 below 100).
std::uint64_t DigitBytes(std::uint32_t x) {
  std::uint64_t w = x / 10000 | std::uint64_t{x % 10000} << 32;
  const std::uint64_t hundreds = (w * 10486 >> 20) & 0x0000007F0000007FULL;
  w = hundreds | (w - hundreds * 100) << 16;
  const std::uint64_t tens = (w * 103 >> 10) & 0x000F000F000F000FULL;
  return tens | (w - tens * 10) << 8;
}

// The rounded form of a whole number n, 10^14 <= n <= 10^15, times
// 10^(exponent - 14).
Rounded DigitsOf(std::uint64_t n, int exponent) {
  if (n == 10 * kLow15) {  // 10^15: the digit 1, one decade up
    n = kLow15;
    ++exponent;
  }
  // The first eight digits, and the last seven followed by a 0.
  const std::uint64_t first = DigitBytes(static_cast<std::uint32_t>(n / 10000000));
  const std::uint64_t last = DigitBytes(static_cast<std::uint32_t>(n % 10000000 * 10));
  // The last digit that is not 0 sits in the highest byte that is not 0.
  const int n_digits =
      last != 0 ? 16 - std::countl_zero(last) / 8 : 8 - std::countl_zero(first) / 8;
  return {(first | kZeroChars) | Uint128{last | kZeroChars} << 64, n_digits, exponent};
}

#endif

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
  // The product as x * 2^-s. When it does not fit 128 bits, the bits below x
  // are folded into x's lowest bit: with s at least 2, that keeps x's rest
  // below, at or above one half exactly as the whole rest is.
  std::uint64_t n;
  if (shift <= 64) {  // then the product is below 2^115: it fits
    n = static_cast<std::uint64_t>((high << 64 | low) >> shift);
    // The bits shifted out, at the top of a word: rounded up above one half,
    // and at one half exactly when n is odd.
    const std::uint64_t rest = low << (64 - shift);
    n += rest > (std::uint64_t{1} << 63) - (n & 1) ? 1 : 0;
  } else {
    const Uint128 x = high << 1 | low >> 63 | Uint128{(low << 1) != 0};
    const int s = shift - 63;
    // x / 2^s rounded, halves to even: add one half less one, and one more
    // when the whole part is odd.
    const Uint128 half = Uint128{1} << (s - 1);
    n = static_cast<std::uint64_t>((x + (half - 1) + ((x >> s) & 1)) >> s);
  }
  if (n < kLow15 || n > 10 * kLow15) return false;
  r = DigitsOf(n, decade);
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
  char d[24];
  int n = 0;
  d[n++] = *p++;
  if (*p == '.')
    for (++p; *p != 'e'; ++p) d[n++] = *p;
  ++p;
  const bool negative = *p++ == '-';
  int exponent = 0;
  for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
  exponent = negative ? -exponent : exponent;
  if (n > kSignificantDigits) {
    if (n == kSignificantDigits + 1 && d[kSignificantDigits] == '5') return false;
    const bool up = d[kSignificantDigits] >= '5';
    n = kSignificantDigits;
    if (up) {
      int i = n - 1;
      for (; i >= 0 && d[i] == '9'; --i) d[i] = '0';
      if (i >= 0) {
        ++d[i];
      } else {  // 999...9 rounded up to the next power of ten
        d[0] = '1';
        n = 1;
        ++exponent;
      }
    }
  }
  while (n > 1 && d[n - 1] == '0') --n;
  char chars[16];
  std::memset(chars, '0', sizeof chars);
  std::memcpy(chars, d, static_cast<std::size_t>(n));
  r.n = n;
  r.exponent = exponent;
  std::memcpy(&r.digits, chars, sizeof chars);
  return true;
}

// Sixteen bytes of digit characters at `out`.
void StoreDigits(char* out, Uint128 digits) { std::memcpy(out, &digits, sizeof digits); }

// The general form of rounded digits, as C's "%.15G" lays them out, without
// the 0 before a decimal point. Stores the digits sixteen at a time, past the
// end of what it keeps (the room of kMaxRealChars allows for that).
char* WriteGeneral(const Rounded& r, char* out) {
  const int e = r.exponent;
  if (e < -4 || e >= kSignificantDigits) {
    out[0] = static_cast<char>(r.digits);
    out[1] = '.';
    StoreDigits(out + 2, r.digits >> 8);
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
    StoreDigits(out - e, r.digits);
    return out - e + r.n;
  }
  const int whole = e + 1;     // digits before the decimal point, 15 at most
  StoreDigits(out, r.digits);  // followed by '0's, as a whole number needs
  if (r.n <= whole) return out + whole;
  out[whole] = '.';
  StoreDigits(out + whole + 1, r.digits >> (8 * whole));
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

}  // namespace fenwold
