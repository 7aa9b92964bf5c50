// The value axes of the profile charts: round ends covering the values, a
// handful of ticks, labels with the decimals the step needs.
#include "chart/value_span.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace fenwold::chart {
namespace {

TEST(ValueSpanTest, RoundEndsCoveringTheValues) {
  const struct {
    double low, high;
    ValueSpan span;
  } cases[] = {
      {101.3, 106.55, {101, 107, 1, 0}},   {0, 1, {0, 1, 0.2, 1}},
      {0.0012, 0.083, {0, 0.1, 0.02, 2}},  {-40.5, 121, {-50, 150, 50, 0}},
      {0, 1.4, {0, 1.5, 0.25, 2}},  // a step of 2.5: a decimal more
      {0.31, 0.36, {0.31, 0.36, 0.01, 2}}, {12, 16.2, {12, 17, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.low << " to " << c.high);
    const ValueSpan span = NiceSpan(c.low, c.high);
    EXPECT_NEAR(span.low, c.span.low, 1e-12);
    EXPECT_NEAR(span.high, c.span.high, 1e-12);
    EXPECT_NEAR(span.step, c.span.step, 1e-12);
    EXPECT_EQ(span.decimals, c.span.decimals);
  }
}

// Over many spans: the values covered, at most seven ticks, and labels that
// tell every two neighbouring ticks apart.
TEST(ValueSpanTest, EverySpanCoversWithFewTicksAndDistinctLabels) {
  for (double low : {-1234.5, -3.0, 0.0, 1e-4, 0.25, 99.9, 101.3, 5000.0}) {
    for (double width : {1e-5, 3e-3, 0.07, 0.9, 4.2, 55.0, 999.0, 12345.0}) {
      const double high = low + width;
      SCOPED_TRACE(::testing::Message() << low << " to " << high);
      const ValueSpan span = NiceSpan(low, high);
      // Covered, to a rounding error of the step: an end value on an end tick.
      EXPECT_LE(span.low, low + 1e-9 * span.step);
      EXPECT_GE(span.high, high - 1e-9 * span.step);
      EXPECT_GE(span.Ticks(), 2);
      EXPECT_LE(span.Ticks(), 7);
      const auto label = [&](int k) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", span.decimals, span.low + k * span.step);
        return std::string(text);
      };
      for (int k = 1; k < span.Ticks(); ++k) EXPECT_NE(label(k - 1), label(k));
    }
  }
}

TEST(ValueSpanTest, OneValueOrNoneIsWidened) {
  const ValueSpan flat = NiceSpan(101.325, 101.325);
  EXPECT_LT(flat.low, 101.325);
  EXPECT_GT(flat.high, 101.325);
  const ValueSpan zero = NiceSpan(0, 0);
  EXPECT_LT(zero.low, 0);
  EXPECT_GT(zero.high, 0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ValueSpan none = NiceSpan(nan, nan);
  EXPECT_TRUE(std::isfinite(none.low) && std::isfinite(none.high));
  EXPECT_LT(none.low, none.high);
}

TEST(ValueSpanTest, LogAxisOnWholeDecades) {
  const struct {
    double low, high;
    double span_low, span_high;
  } cases[] = {
      {0.0012, 0.083, 1e-3, 0.1}, {0.01, 1, 0.01, 1}, {0.5, 0.5, 0.1, 1},  // one value: a decade
      {1e-30, 0.9, 1e-8, 1},  // at most kMaxDecades below the top
      {0, 0.2, 0.1, 1},       // no positive low: from the high value's decade
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.low << " to " << c.high);
    const DecadeSpan span = DecadesCovering(c.low, c.high);
    EXPECT_NEAR(std::log10(span.low), std::log10(c.span_low), 1e-9);
    EXPECT_NEAR(std::log10(span.high), std::log10(c.span_high), 1e-9);
  }
}

}  // namespace
}  // namespace fenwold::chart
