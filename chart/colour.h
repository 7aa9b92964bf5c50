#ifndef FENWOLD_CHART_COLOUR_H_
#define FENWOLD_CHART_COLOUR_H_

// Colours of the profile charts, in 8-bit sRGB, and the palette of the
// components' curves.

#include <cstdint>
#include <string>

namespace fenwold::chart {

struct Colour {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Colour&) const = default;
};

// "#rrggbb", as HTML and SVG write a colour.
std::string HexOf(Colour colour);

// The CIE76 difference of two colours (Euclidean in CIELAB, D65 white): about
// 2.3 is the least a reader notices, 10 and more tells two lines apart.
double ColourDifference(Colour a, Colour b);

// The colour of component c's curves (c from 0). The first kPaletteSize
// colours are each as far from all earlier ones as a set of saturated,
// mid-light colours allows (readable on white, none a grey), so that any two
// of a column's components differ; beyond that the palette repeats.
inline constexpr int kPaletteSize = 101;
Colour ComponentColour(int c);

}  // namespace fenwold::chart

#endif  // FENWOLD_CHART_COLOUR_H_
