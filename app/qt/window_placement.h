#ifndef FENWOLD_APP_QT_WINDOW_PLACEMENT_H_
#define FENWOLD_APP_QT_WINDOW_PLACEMENT_H_

// A window's placement kept across runs under its own keys, in Qt's settings
// store (app/qt/placement.h).
// The placement is the outer one, frame and title bar included: the window
// opens with that outer rectangle once the window system has framed it, and
// saving it without a change stores the same four values again. A stored
// rectangle that lies on no screen's available area (a monitor removed, an
// edited file) gives the default placement instead; a window whose keys
// are `fitted` (the profile view's) opens no larger than the available area
// of the screen it opens on and wholly on it (app/shared/placement.h,
// PixelsToOpen). The settings stay as they were until the placement is saved.

#include <QRect>

#include "app/qt/placement.h"

class QWidget;

namespace fenwold::app {

class WindowPlacement {
 public:
  // Keeps the placement of `window` under `keys`; both outlive this object.
  WindowPlacement(QWidget& window, const PlacementKeys& keys) : window_(window), keys_(keys) {}

  // Reads the placement and gives it to the window, which is not yet shown.
  void Restore();

  // Stores the window's outer rectangle, unless it is minimized (then the
  // stored placement stays as it was). A maximized window's is its maximized
  // placement. A value whose pixels did not change is stored as it was read.
  void Save();

 private:
  void FitFrame();

  QWidget& window_;
  const PlacementKeys& keys_;
  Placement restored_ = keys_.defaults;  // in twips, as read (or the defaults)
  QRect outer_;                          // restored_ in pixels, frame included
};

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_WINDOW_PLACEMENT_H_
