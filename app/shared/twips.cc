#include "app/shared/twips.h"

#include <algorithm>
#include <cmath>

namespace fenwold::app {

int TwipsToPixels(double twips, double dpi) {
  // Within int's range: an edited setting may hold any finite number.
  constexpr double kLimit = 1e9;
  return static_cast<int>(std::round(std::clamp(twips * dpi / kTwipsPerInch, -kLimit, kLimit)));
}

float PixelsToTwips(int pixels, double dpi) {
  return static_cast<float>(pixels * kTwipsPerInch / dpi);
}

float TwipsOf(int pixels, double dpi, float previous) {
  return TwipsToPixels(previous, dpi) == pixels ? previous : PixelsToTwips(pixels, dpi);
}

}  // namespace fenwold::app
