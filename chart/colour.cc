/*
 * Chooses the component colours far apart in CIELAB and measures colour differences there.
 * Channels are linearised from sRGB, turned into XYZ scaled by the D65 white, and then into L, a
 * and b. The palette is built once, on the first call of ComponentColour, and kept for later
 * calls.
 */
#include "chart/colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace fenwold::chart {

namespace {

struct Lab {
  double l, a, b;
};

// Undoes the sRGB transfer curve: a straight segment near black and a power of 2.4 above it.
double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Lab LabOf(Colour colour) {
  const double r = Linear(colour.red), g = Linear(colour.green), b = Linear(colour.blue);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  // A cube root above the CIELAB threshold and the straight segment below it, which meet at that
  // threshold.
  const auto f = [](double t) {
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(const Lab& p, const Lab& q) {
  return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                   (p.b - q.b) * (p.b - q.b));
}

// Farthest-point choice from a grid of candidates: the first colour is the
// view's blue, each next one the candidate farthest from every one chosen.
std::vector<Colour> MakePalette() {
  // Twelve levels a channel (0, 23, 46 and so on up to 255) give 1728 candidates before the
  // filter.
  constexpr int kLevels = 12;
  std::vector<Colour> candidates;
  std::vector<Lab> labs;
  for (int r = 0; r < kLevels; ++r)
    for (int g = 0; g < kLevels; ++g)
      for (int b = 0; b < kLevels; ++b) {
        const auto level = [](int i) { return static_cast<std::uint8_t>(i * 255 / (kLevels - 1)); };
        const Colour colour{level(r), level(g), level(b)};
        const Lab lab = LabOf(colour);
        // Neither pale on white nor near black, and not a grey.
        if (lab.l < 30 || lab.l > 75 || std::hypot(lab.a, lab.b) < 25) continue;
        candidates.push_back(colour);
        labs.push_back(lab);
      }
  // The first colour chosen is the candidate nearest this blue.
  const Lab blue = LabOf({32, 120, 200});
  std::vector<double> nearest(candidates.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (Distance(labs[i], blue) < Distance(labs[next], blue)) next = i;
  std::vector<Colour> palette;
  std::fill(nearest.begin(), nearest.end(), INFINITY);
  // nearest[i] is candidate i's distance to the closest colour chosen so far. A chosen candidate's
  // falls to 0, and the next pick is the largest, the first one on ties.
  while (static_cast<int>(palette.size()) < kPaletteSize) {
    palette.push_back(candidates[next]);
    const Lab chosen = labs[next];
    for (std::size_t i = 0; i < candidates.size(); ++i)
      nearest[i] = std::min(nearest[i], Distance(labs[i], chosen));
    next = static_cast<std::size_t>(std::max_element(nearest.begin(), nearest.end()) -
                                    nearest.begin());
  }
  return palette;
}

}  // namespace

std::string HexOf(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

double ColourDifference(Colour a, Colour b) { return Distance(LabOf(a), LabOf(b)); }

Colour ComponentColour(int c) {
  static const std::vector<Colour> palette = MakePalette();
  const int n = static_cast<int>(palette.size());
  // The double modulo wraps negative indices as well: with 101 colours, -1 gives 100 and 101 gives
  // 0.
  return palette[static_cast<std::size_t>(((c % n) + n) % n)];
}

}  // namespace fenwold::chart
