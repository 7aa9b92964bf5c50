#ifndef FENWOLD_APP_SHARED_PROGRESS_PACING_H_
#define FENWOLD_APP_SHARED_PROGRESS_PACING_H_

// When a window program shows where the conversion stands, and how often it
// lets the window system work meanwhile. The conversion runs on the
// user-interface thread: until the progress window shows, no event is taken,
// so that a short conversion runs as it would without it; once it shows (and
// blocks the main window), events are taken at progress reports, at most
// every kEventsIntervalMs, so that it repaints and its Cancel works without
// slowing the reading down.

#include <cstdint>

namespace fenwold::app {

// The progress window shows once the reading has taken this long.
inline constexpr std::int64_t kProgressDelayMs = 1000;
// Events are taken at most this often while it shows.
inline constexpr std::int64_t kEventsIntervalMs = 20;
// Characters of the longest progress text, with room to spare: the window is
// that wide, so that it keeps its size, and its place, as the text changes.
inline constexpr int kProgressTextWidth = 72;

// Readings of a monotonic clock in milliseconds, given by the caller.
class ProgressPacing {
 public:
  // The first report of a conversion, at `now`.
  explicit ProgressPacing(std::int64_t now) : start_(now), events_(now) {}

  // Whether the progress window should show at a report made at `now`.
  bool ShowNow(std::int64_t now) const { return now - start_ >= kProgressDelayMs; }

  // Whether to take the window system's events at a report made at `now`
  // while the window shows; true at most once every kEventsIntervalMs.
  bool TakeEventsNow(std::int64_t now);

 private:
  std::int64_t start_;
  std::int64_t events_;  // when events were last taken (or the start)
};

}  // namespace fenwold::app

#endif  // FENWOLD_APP_SHARED_PROGRESS_PACING_H_
