#include "chart/value_span.h"

#include <algorithm>
#include <cmath>

namespace fenwold::chart {

namespace {

// Rounding slack, so that a value a hair past a tick is taken as on it.
constexpr double kSlack = 1e-9;
constexpr int kMaxTicks = 7;

}  // namespace

int ValueSpan::Ticks() const { return static_cast<int>(std::lround((high - low) / step)) + 1; }

ValueSpan NiceSpan(double low, double high) {
  if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0;
  if (low > high) std::swap(low, high);
  if (high - low <= 1e-12 * std::max(std::abs(low), std::abs(high))) {
    const double pad = low == 0 ? 1 : std::abs(low) * 0.1;
    low -= pad;
    high += pad;
  }
  // The smallest round step whose span, the ends rounded out to it, has at
  // most kMaxTicks ticks.
  double power = std::pow(10, std::floor(std::log10((high - low) / (kMaxTicks - 1))));
  for (;; power *= 10) {
    for (const double m : {1.0, 2.0, 2.5, 5.0}) {
      ValueSpan span;
      span.step = m * power;
      span.low = std::floor(low / span.step + kSlack) * span.step;
      span.high = std::ceil(high / span.step - kSlack) * span.step;
      if (span.Ticks() > kMaxTicks) continue;
      // 2.5 needs a decimal more than its power of ten.
      const int decimals = static_cast<int>(-std::floor(std::log10(power) + kSlack));
      span.decimals = std::max(0, decimals + (m == 2.5 ? 1 : 0));
      return span;
    }
  }
}

DecadeSpan DecadesCovering(double low, double high) {
  if (!(high > 0) || !std::isfinite(high)) return {};
  if (!(low > 0) || low > high) low = high;
  DecadeSpan span;
  const double top = std::ceil(std::log10(high) - kSlack);
  double bottom = std::floor(std::log10(low) + kSlack);
  if (bottom >= top) bottom = top - 1;
  bottom = std::max(bottom, top - kMaxDecades);
  span.low = std::pow(10, bottom);
  span.high = std::pow(10, top);
  return span;
}

}  // namespace fenwold::chart
