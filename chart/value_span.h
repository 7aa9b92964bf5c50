#ifndef FENWOLD_CHART_VALUE_SPAN_H_
#define FENWOLD_CHART_VALUE_SPAN_H_

// The value axes of the profile charts: round ends, a handful of ticks, and
// labels with as many decimals as the tick step needs, so that every label
// is whole and no two read alike ("106.5", never "106..." nor "106").

namespace fenwold::chart {

// A linear axis from low to high, ticked every step.
struct ValueSpan {
  double low = 0, high = 1, step = 0.2;
  int decimals = 1;  // of the labels: enough to tell neighbouring ticks apart
  int Ticks() const;
};

// The span that covers every value from `low` to `high` with round ends, a
// step of 1, 2, 2.5 or 5 times a power of ten and at most 7 ticks. A span of
// one value (or none that is finite) is widened round it.
ValueSpan NiceSpan(double low, double high);

// A logarithmic axis from low to high, both powers of ten.
struct DecadeSpan {
  double low = 0.1, high = 1;
};

// The whole decades that cover `low` to `high` (low > 0), at most
// kMaxDecades of them: smaller values lie below the axis.
inline constexpr int kMaxDecades = 8;
DecadeSpan DecadesCovering(double low, double high);

}  // namespace fenwold::chart

#endif  // FENWOLD_CHART_VALUE_SPAN_H_
