/*
 * ToInteger turns a double or a 64-bit count into an Integer, whose range these cases pin to
 * -32768 through 32767. It rounds halves to the even neighbour. Outside that range it throws a
 * Failure whose text holds both the given name and the number. AddInteger applies the same range
 * check to a sum, so 32767 + 1 throws rather than wrapping.
 */
#include "sim/integer.h"

#include <gtest/gtest.h>

#include <limits>

#include "sim/failure.h"

namespace fenwold {
namespace {

TEST(ToInteger, ConvertsWithinRange) {
  struct {
    double in;
    Integer out;
  } cases[] = {{0, 0}, {-32768, -32768}, {32767, 32767}, {2.5, 2}, {3.5, 4}, {-0.4, 0}, {3871, 3871}};
  for (const auto& c : cases) EXPECT_EQ(ToInteger(c.in, "value"), c.out) << c.in;
  EXPECT_EQ(ToInteger(std::int64_t{-32768}, "count"), -32768);
  EXPECT_EQ(ToInteger(std::int64_t{32767}, "count"), 32767);
}

TEST(ToInteger, FailsOutsideRangeNamingTheValue) {
  // 32767.5 is refused although it is below 32768, because rounding to even takes it to 32768;
  // infinity and NaN have no integer at all.
  const double bad[] = {32768, -32769, 40000, 32767.5, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()};
  for (double v : bad) EXPECT_THROW(ToInteger(v, "StageNumber"), Failure) << v;
  EXPECT_THROW(ToInteger(std::int64_t{40000}, "Count"), Failure);
  try {
    ToInteger(std::int64_t{40000}, "Count of Streams");
    FAIL();
  } catch (const Failure& f) {
    EXPECT_NE(std::string(f.what()).find("Count of Streams"), std::string::npos) << f.what();
    EXPECT_NE(std::string(f.what()).find("40000"), std::string::npos) << f.what();
  }
}

TEST(AddInteger, FailsOnOverflowInsteadOfWrapping) {
  EXPECT_EQ(AddInteger(3870, 1, "stage"), 3871);
  EXPECT_THROW(AddInteger(32767, 1, "stage"), Failure);
}

}  // namespace
}  // namespace fenwold
