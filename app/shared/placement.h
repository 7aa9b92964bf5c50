#ifndef FENWOLD_APP_SHARED_PLACEMENT_H_
#define FENWOLD_APP_SHARED_PLACEMENT_H_

// A window's placement as every front end keeps it: four single-precision
// numbers of twips (left edge, top edge, outer width, outer height, frame and
// title bar included), stored in the per-user settings store in section
// "Settings" under four keys of the window's own (the main window's
// "MainLeft", "MainTop", "MainWidth", "MainHeight"; the profile view's
// "ViewLeft", "ViewTop", "ViewWidth", "ViewHeight"), each as text.
//
// Reading never fails: a key that is missing, or whose text is not a finite
// number (it can only come from an edit outside the program), gives that
// key's default. Writing stores the shortest plain decimal text that reads
// back as the same number: 1000 is "1000", never "1000.0" or "1e+03". A
// stored rectangle that lies on no monitor's work area (a monitor removed, an
// edited value) opens at the defaults instead; a window whose keys are
// `fitted` is never opened larger than the work area it opens on, nor partly
// off it.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace fenwold::app {

inline constexpr char kSettingsSection[] = "Settings";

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
  // Whether the window opens fitted to the screen it opens on (PixelsToOpen),
  // or where it was closed, even when that is partly off the screen.
  bool fitted = false;
};

// The main window opens again where it was closed, as the user left it.
inline constexpr PlacementKeys kMainPlacement = {
    "MainLeft", "MainTop", "MainWidth", "MainHeight", {1000, 1000, 6000, 3500}};
// 100, 100, 1100 x 750 pixels at 96 dots per inch. The view is large, so it
// is fitted to the screen: a small screen would otherwise hide its edges.
inline constexpr PlacementKeys kViewPlacement = {
    "ViewLeft", "ViewTop", "ViewWidth", "ViewHeight", {1500, 1500, 16500, 11250}, true};

// The key names of `keys` in the order left, top, width, height, each with
// the member of Placement it holds; for reading and writing the four in turn.
struct PlacementKey {
  const char* name;
  float Placement::*value;
};
inline std::array<PlacementKey, 4> KeysInOrder(const PlacementKeys& keys);

// The stored text of a value, and the value of a stored text (`fallback`
// when the text, blanks around it aside, is not a finite number).
std::string PlacementText(float value);
float PlacementValue(std::string_view text, float fallback);

// A rectangle of screen pixels.
struct PixelRect {
  int left;
  int top;
  int width;
  int height;
  bool operator==(const PixelRect&) const = default;
};

// `placement` in pixels at the dots per inch given.
PixelRect PlacementPixels(const Placement& placement, double dpi_x, double dpi_y);

// Whether `outer` shares at least one pixel with one of `areas` (the work
// areas of the monitors).
bool OnSomeArea(const PixelRect& outer, std::span<const PixelRect> areas);

// The placement a window opens at: `stored` when its pixels lie on some
// area, otherwise the defaults of `keys`, so that the user sees the window.
Placement PlacementToOpen(const Placement& stored, const PlacementKeys& keys, double dpi_x,
                          double dpi_y, std::span<const PixelRect> areas);

// `outer` fitted to the area of `areas` it shares the most pixels with (the
// first area when it shares none): no wider and no taller than that area,
// then moved the least distance that puts it wholly inside. A rectangle
// already inside stays as it is; with no area known, nothing changes.
PixelRect FitToArea(const PixelRect& outer, std::span<const PixelRect> areas);

// The outer rectangle, in pixels, that a window opens at: PlacementToOpen,
// and for `keys` that are `fitted`, fitted to the area it opens on
// (FitToArea), so that every edge of the window, its title bar included, is
// on the screen.
PixelRect PixelsToOpen(const Placement& stored, const PlacementKeys& keys, double dpi_x,
                       double dpi_y, std::span<const PixelRect> areas);

// The twips to store for a window whose outer rectangle is `outer`: each
// value of `restored` (as read when the window opened) whose pixels did not
// change is kept as it was (TwipsOf).
Placement PlacementToSave(const PixelRect& outer, double dpi_x, double dpi_y,
                          const Placement& restored);

inline std::array<PlacementKey, 4> KeysInOrder(const PlacementKeys& keys) {
  return {{{keys.left, &Placement::left},
           {keys.top, &Placement::top},
           {keys.width, &Placement::width},
           {keys.height, &Placement::height}}};
}

}  // namespace fenwold::app

#endif  // FENWOLD_APP_SHARED_PLACEMENT_H_
