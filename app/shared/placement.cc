/*
 * Converts a window's stored twips placement into the pixel rectangle it opens at, and the
 * rectangle it closes at back into twips to store. PixelsToOpen converts with the horizontal and
 * vertical DPI, uses the defaults when the result touches no work area, and for fitted keys
 * shrinks and moves it onto the area it overlaps most.
 */
#include "app/shared/placement.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/shared/twips.h"

namespace fenwold::app {

std::string PlacementText(float value) {
  // Fixed notation without a precision is the shortest plain decimal text
  // that reads back as the same float.
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

float PlacementValue(std::string_view text, float fallback) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return fallback;
  // The span runs from the first to the last non-blank character; the last one exists because the
  // first was found.
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // from_chars takes no leading plus, so one is dropped; "+-1" keeps it and fails, and a lone "+"
  // is left to fail.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  float value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters ("12px"), out-of-range text, and the "inf" and "nan" that from_chars
  // accepts all give the fallback.
  const bool whole = result.ec == std::errc() && result.ptr == text.data() + text.size();
  return whole && std::isfinite(value) ? value : fallback;
}

PixelRect PlacementPixels(const Placement& placement, double dpi_x, double dpi_y) {
  // At 96 DPI a left edge of 1000 twips is 1000 * 96 / 1440 = 66.67, so 67 pixels.
  return {TwipsToPixels(placement.left, dpi_x), TwipsToPixels(placement.top, dpi_y),
          TwipsToPixels(placement.width, dpi_x), TwipsToPixels(placement.height, dpi_y)};
}

bool OnSomeArea(const PixelRect& outer, std::span<const PixelRect> areas) {
  // In 64 bits: an edited value may put an edge near the end of int's range.
  const auto overlap = [](long long a, long long a_size, long long b, long long b_size) {
    // Half-open spans: [0,100) and [100,200) do not overlap, and a zero or negative size never
    // overlaps anything.
    return a_size > 0 && b_size > 0 && a < b + b_size && b < a + a_size;
  };
  return std::any_of(areas.begin(), areas.end(), [&](const PixelRect& area) {
    return overlap(outer.left, outer.width, area.left, area.width) &&
           overlap(outer.top, outer.height, area.top, area.height);
  });
}

Placement PlacementToOpen(const Placement& stored, const PlacementKeys& keys, double dpi_x,
                          double dpi_y, std::span<const PixelRect> areas) {
  // With no areas given, any_of is false, so the defaults are used.
  return OnSomeArea(PlacementPixels(stored, dpi_x, dpi_y), areas) ? stored : keys.defaults;
}

PixelRect FitToArea(const PixelRect& outer, std::span<const PixelRect> areas) {
  if (areas.empty()) return outer;
  // In 64 bits, as in OnSomeArea.
  const auto shared = [](long long a, long long a_size, long long b, long long b_size) {
    return std::max(0LL, std::min(a + a_size, b + b_size) - std::max(a, b));
  };
  const PixelRect* area = &areas.front();
  long long most = 0;
  for (const PixelRect& candidate : areas) {
    const long long pixels = shared(outer.left, outer.width, candidate.left, candidate.width) *
                             shared(outer.top, outer.height, candidate.top, candidate.height);
    // Strictly greater, so ties, and an outer rectangle touching no area, leave the earliest area
    // chosen.
    if (pixels > most) {
      most = pixels;
      area = &candidate;
    }
  }
  PixelRect fitted = outer;
  fitted.width = std::min(outer.width, area->width);
  fitted.height = std::min(outer.height, area->height);
  // The upper bound is never below area->left because fitted.width is at most area->width.
  // Example: left 1800, width 400 on an area from 0 wide 1920 becomes 1520.
  fitted.left = std::clamp(outer.left, area->left, area->left + area->width - fitted.width);
  fitted.top = std::clamp(outer.top, area->top, area->top + area->height - fitted.height);
  return fitted;
}

PixelRect PixelsToOpen(const Placement& stored, const PlacementKeys& keys, double dpi_x,
                       double dpi_y, std::span<const PixelRect> areas) {
  const PixelRect outer =
      PlacementPixels(PlacementToOpen(stored, keys, dpi_x, dpi_y, areas), dpi_x, dpi_y);
  return keys.fitted ? FitToArea(outer, areas) : outer;
}

Placement PlacementToSave(const PixelRect& outer, double dpi_x, double dpi_y,
                          const Placement& restored) {
  // Values whose pixels did not move keep their read twips, so opening and closing unchanged
  // stores the same text.
  return {TwipsOf(outer.left, dpi_x, restored.left), TwipsOf(outer.top, dpi_y, restored.top),
          TwipsOf(outer.width, dpi_x, restored.width),
          TwipsOf(outer.height, dpi_y, restored.height)};
}

}  // namespace fenwold::app
