#ifndef FENWOLD_APP_SHARED_TWIPS_H_
#define FENWOLD_APP_SHARED_TWIPS_H_

// Twips (1/1440 inch) are the unit of every window place and size the program
// keeps. They become pixels through the screen's logical dots per inch, the
// horizontal figure for left edges and widths, the vertical one for top edges
// and heights.

namespace fenwold::app {

inline constexpr double kTwipsPerInch = 1440;

// A place in twips: left and top edges within its container, width, height.
struct TwipsBox {
  double left;
  double top;
  double width;
  double height;
};

// `place`, given within `container`, in the coordinates `container` is given
// in.
constexpr TwipsBox Within(const TwipsBox& container, const TwipsBox& place) {
  return {container.left + place.left, container.top + place.top, place.width, place.height};
}

// Pixels from twips at `dpi`, rounded to the nearest pixel (halves away from
// zero), within a billion pixels either way.
int TwipsToPixels(double twips, double dpi);
// Twips from pixels at `dpi`, as the single-precision number that is stored.
float PixelsToTwips(int pixels, double dpi);

// The twips to store for `pixels`: `previous` when it still gives the same
// pixels, so that a value read and written back unchanged stays as it was;
// otherwise PixelsToTwips.
float TwipsOf(int pixels, double dpi, float previous);

// The dialogs placed in twips were laid out for an 8-point font. Points and
// twips both follow the logical DPI, so at that size (in the window system's
// dialog font family) their texts fit the places on any screen.
inline constexpr int kLayoutPointSize = 8;

}  // namespace fenwold::app

#endif  // FENWOLD_APP_SHARED_TWIPS_H_
