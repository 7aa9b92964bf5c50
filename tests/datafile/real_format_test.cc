#include "datafile/real_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "tests/support/snprintf_real_format.h"

namespace fenwold {
namespace {

std::string Format(RealFormatter formatter, double value) {
  char buffer[kMaxRealChars];
  return std::string(buffer, formatter(value, buffer));
}

// Each case is one real item as it stands in the file: sign position, general
// form of the magnitude, one trailing blank.
struct RealCase {
  double value;
  const char* expected;
};

const RealCase kRealCases[] = {
    // Whole numbers carry no decimal point.
    {1000, " 1000 "},
    {1, " 1 "},
    {0, " 0 "},
    {-0.0, " 0 "},  // zero is written with a blank, whatever its sign bit
    {-1500, "-1500 "},
    {999999999999999.0, " 999999999999999 "},  // 15 digits: still plain
    // No 0 before the decimal point of a magnitude below 1.
    {0.5, " .5 "},
    {-0.25, "-.25 "},
    {1.0 / 3, " .333333333333333 "},
    {0.025, " .025 "},
    {25.5, " 25.5 "},
    {101.325, " 101.325 "},
    {78.25, " 78.25 "},
    // Rounded to 15 significant digits, trailing zeros dropped.
    {2.0 / 3, " .666666666666667 "},
    {0.1 + 0.2, " .3 "},
    {0.9999999999999999, " 1 "},
    {123456.7890123456789, " 123456.789012346 "},
    // Exponent form exactly when the rounded exponent is below -4 or 15 and up.
    {0.0001, " .0001 "},
    {0.00012345, " .00012345 "},
    {0.00001, " 1E-05 "},
    {-0.000015, "-1.5E-05 "},
    {1.5e-7, " 1.5E-07 "},
    {0.000099999999999999999, " .0001 "},  // rounds up into plain form
    {1e15, " 1E+15 "},
    {9999999999999999.0, " 1E+16 "},  // rounds up to 16 digits
    {-123456789012345678.0, "-1.23456789012346E+17 "},
    {1e100, " 1E+100 "},
    {std::numeric_limits<double>::max(), " 1.79769313486232E+308 "},
    {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324 "},
    // Values that are not numbers.
    {std::numeric_limits<double>::infinity(), " INF "},
    {-std::numeric_limits<double>::infinity(), "-INF "},
    {std::numeric_limits<double>::quiet_NaN(), " NAN "},
    {-std::numeric_limits<double>::quiet_NaN(), " NAN "},
};

// Both formatters must give the file's print form (the snprintf one in the C
// locale the tests run in).
TEST(RealFormat, PrintFormOfEachCase) {
  const struct {
    const char* name;
    RealFormatter formatter;
  } formatters[] = {{"to_chars", FormatReal}, {"snprintf", testing::FormatRealWithSnprintf}};
  for (const auto& f : formatters) {
    for (const RealCase& c : kRealCases) {
      EXPECT_EQ(Format(f.formatter, c.value), c.expected) << f.name << " " << c.expected;
    }
  }
}

// Over random values of every magnitude and digit count, the to_chars
// formatter agrees with C's "%.15G" byte for byte.
TEST(RealFormat, AgreesWithSnprintfOverRandomValues) {
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::uniform_int_distribution<int> digits(1, 17);
  for (int i = 0; i < 200000; ++i) {
    double value = mantissa(random) * std::pow(10.0, exponent(random));
    if (i % 2 == 0) {  // short decimals too: they test dropping trailing zeros
      const double scale = std::pow(10.0, digits(random));
      value = std::round(value * scale) / scale;
    }
    ASSERT_EQ(Format(FormatReal, value), Format(testing::FormatRealWithSnprintf, value)) << value;
  }
  // Near the midpoints between two 15-digit values, where rounding the
  // shortest representation could go the wrong way: 16-digit decimals ending
  // in 5 and their neighbours, exact ties (a 15-digit whole number plus one
  // half), and runs of nines that carry into the next power of ten.
  std::uniform_int_distribution<long long> fifteen(100000000000000LL, 999999999999999LL);
  for (int i = 0; i < 100000; ++i) {
    const std::string digits = std::to_string(fifteen(random));
    const double midpoint =
        std::strtod((digits + "5e" + std::to_string(exponent(random) - 15)).c_str(), nullptr);
    const double tie = static_cast<double>(fifteen(random)) + 0.5;
    const double nines = std::strtod(("9.99999999999999" + std::to_string(digits[0] - '0') + "e" +
                                      std::to_string(exponent(random)))
                                         .c_str(),
                                     nullptr);
    for (double value :
         {midpoint, std::nextafter(midpoint, 0.0), std::nextafter(midpoint, 1e300), tie, nines}) {
      ASSERT_EQ(Format(FormatReal, value), Format(testing::FormatRealWithSnprintf, value))
          << digits << " " << value;
    }
  }
  // Every power of two, normal and subnormal.
  for (int e = -1074; e <= 1023; ++e) {
    const double value = std::ldexp(1.0, e);
    ASSERT_EQ(Format(FormatReal, value), Format(testing::FormatRealWithSnprintf, value)) << e;
  }
  // Random bit patterns: every exponent, subnormals, infinities and NaNs.
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    ASSERT_EQ(Format(FormatReal, value), Format(testing::FormatRealWithSnprintf, value)) << bits;
  }
}

}  // namespace
}  // namespace fenwold
