/*
 * Checks the print-form number reader against the writer. Reals of every kind are formatted with
 * FormatReal, read back with ReadPrintReal, and must print the same again. Texts no value prints
 * as must be refused with the position and the value left alone. Integers are checked for their
 * range and form.
 */
#include "datafile/print_number_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "datafile/real_format.h"

namespace fenwold {
namespace {

// FormatReal's return value is used as the length of the text it wrote into the buffer.
std::string Printed(double value) {
  char buffer[kMaxRealChars];
  return std::string(buffer, FormatReal(value, buffer));
}

// Every real the writer prints reads back to a value that prints the same.
TEST(PrintNumberReader, ReadsEveryPrintedReal) {
  // A fixed seed gives every run the same random values.
  std::mt19937_64 random(7);
  std::vector<double> values = {0,
                                1,
                                -1,
                                .5,
                                -.25,
                                1000,
                                25.5,
                                101.325,
                                1e15,
                                1e14,
                                1e-4,
                                1e-5,
                                9.99e14,
                                1.5e-7,
                                1e100,
                                1e-300,
                                -3e-12,
                                123456789012345.0,
                                1.0 / 3,
                                2.0 / 3,
                                1e308,
                                -0.0,
                                5e-324,
                                2.2250738585072014e-308,
                                -1.7976931348623157e308};
  // Each pass adds two values: a power of ten between 1e-30 and 1e30, alternately negative, and a
  // random bit pattern.
  for (int k = 0; k < 20000; ++k) {
    const double magnitude =
        std::pow(10.0, std::uniform_real_distribution<double>(-30, 30)(random));
    values.push_back(k % 2 ? magnitude : -magnitude);
    values.push_back(std::bit_cast<double>(random() & 0x7FEFFFFFFFFFFFFFu));  // any finite
  }
  values.push_back(std::numeric_limits<double>::infinity());
  values.push_back(-std::numeric_limits<double>::infinity());
  values.push_back(std::numeric_limits<double>::quiet_NaN());
  for (const double value : values) {
    // The appended "x" must not be consumed. Ending exactly before it shows the whole printed form
    // was read, trailing blank included.
    const std::string text = Printed(value) + "x";
    std::size_t at = 0;
    double read = 12345;
    ASSERT_TRUE(ReadPrintReal(text, at, read)) << text;
    EXPECT_EQ(at, text.size() - 1) << text;
    // Comparing printed forms rather than doubles lets NaN pass, since NaN never equals itself.
    EXPECT_EQ(Printed(read), Printed(value)) << text;
  }
}

// Texts in no print form of any value: the reader refuses them and leaves
// the position and the value alone.
TEST(PrintNumberReader, RefusesWhatThePrintFormNeverGives) {
  // Each text breaks the print form in some way: no sign position, a redundant zero, an exponent
  // where the plain form is used, a missing or extra blank, or a value out of range.
  const char* reals[] = {
      "0.5 ",
      " 0.5 ",
      " 1.50 ",
      " 1. ",
      " .50 ",
      " 00 ",
      " 01 ",
      "-0 ",
      " +1 ",
      " 1",
      " 1,5 ",
      " 1e+20 ",
      " 1E+5 ",
      " 1E+005 ",
      " 1E+14 ",
      " 1E-04 ",
      " .00001 ",
      " 10E+20 ",
      " 0E+20 ",
      " 1.0E+20 ",
      " 1234567890123456 ",
      " .1234567890123456 ",
      " 1E+400 ",
      " 1.8E+308 ",
      "-NAN ",
      " inf ",
      " NaN ",
      " ",
      "",
      "1 ",
      " . ",
      " -1 ",
  };
  for (const char* text : reals) {
    std::size_t at = 0;
    double value = 7;
    EXPECT_FALSE(ReadPrintReal(text, at, value)) << '"' << text << '"';
    EXPECT_EQ(at, 0u) << text;
    EXPECT_EQ(value, 7) << text;
  }
}

// Integers read as " 12 " or "-3 ", from -32768 to 32767. A leading zero, "-0", a plus sign, or a
// missing or doubled blank is refused.
TEST(PrintNumberReader, Integers) {
  const struct {
    const char* text;
    bool ok;
    Integer value;
  } cases[] = {
      {" 0 ", true, 0},         {" 12 ", true, 12},        {"-3 ", true, -3},
      {" 32767 ", true, 32767}, {"-32768 ", true, -32768}, {" 32768 ", false, 0},
      {"-32769 ", false, 0},    {" 007 ", false, 0},       {"-0 ", false, 0},
      {" +1 ", false, 0},       {" 1", false, 0},          {"1 ", false, 0},
      {" 1.5 ", false, 0},      {" 123456 ", false, 0},    {"  1 ", false, 0},
  };
  for (const auto& c : cases) {
    // The "|" must be left unread, so on success the position ends one short of the text's end.
    const std::string text = std::string(c.text) + "|";
    std::size_t at = 0;
    Integer value = 99;
    EXPECT_EQ(ReadPrintInteger(text, at, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : 99) << c.text;
    EXPECT_EQ(at, c.ok ? text.size() - 1 : 0u) << c.text;
  }
}

}  // namespace
}  // namespace fenwold
