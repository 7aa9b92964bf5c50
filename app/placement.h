#ifndef FENWOLD_APP_PLACEMENT_H_
#define FENWOLD_APP_PLACEMENT_H_

// A window's placement in the per-user settings store: section "Settings",
// four keys of its own (the main window's "MainLeft", "MainTop", "MainWidth",
// "MainHeight"; the profile view's "ViewLeft", "ViewTop", "ViewWidth",
// "ViewHeight"), each the text of a single-precision number of twips.
//
// Reading never fails: a key that is missing, or whose text is not a finite
// number (it can only come from an edit outside the program), gives that
// key's default. Writing stores the shortest plain decimal text that reads
// back as the same number: 1000 is "1000", never "1000.0" or "1e+03".

#include <QString>
#include <string>

class QSettings;

namespace fenwold::app {

// Left edge, top edge, outer width and outer height, in twips.
struct Placement {
  float left;
  float top;
  float width;
  float height;
  bool operator==(const Placement&) const = default;
};

// The keys of one window's placement, in the order left, top, width,
// height, and the placement it has when none is stored.
struct PlacementKeys {
  const char* left;
  const char* top;
  const char* width;
  const char* height;
  Placement defaults;
};

inline constexpr PlacementKeys kMainPlacement = {
    "MainLeft", "MainTop", "MainWidth", "MainHeight", {1000, 1000, 6000, 3500}};
// 100, 100, 1100 x 750 pixels at 96 dots per inch.
inline constexpr PlacementKeys kViewPlacement = {
    "ViewLeft", "ViewTop", "ViewWidth", "ViewHeight", {1500, 1500, 16500, 11250}};

// The stored text of a value, and the value of a stored text (`fallback`
// when the text is not a finite number).
std::string PlacementText(float value);
float PlacementValue(const QString& text, float fallback);

// Reads, and writes, the four keys in the order left, top, width, height.
Placement ReadPlacement(QSettings& settings, const PlacementKeys& keys);
void WritePlacement(QSettings& settings, const PlacementKeys& keys, const Placement& placement);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_PLACEMENT_H_
