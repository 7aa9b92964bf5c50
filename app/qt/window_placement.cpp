#include "app/qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <vector>

#include "app/qt/window_frame.h"
#include "app/shared/program.h"

namespace fenwold::app {

namespace {

// The available area of each screen.
std::vector<PixelRect> ScreenAreas() {
  std::vector<PixelRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    areas.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  return areas;
}

}  // namespace

// move() places a window by its frame; resize() sizes its inside, so the size
// is first set to the outer size less the frame the window is expected to
// get (an owned window's is its owner's; the main window's is not known
// before it is shown), and to the outer size less the frame the window
// system reports once it does (FitFrame). A window system that draws no
// frame leaves the two equal.
void WindowPlacement::Restore() {
  QSettings settings(kOrganization, kProgramTitle);
  // Off every screen: the defaults; the view's placement is fitted to the
  // screen it opens on. The settings change only when the placement is saved.
  const std::vector<PixelRect> areas = ScreenAreas();
  const double dpi_x = window_.logicalDpiX();
  const double dpi_y = window_.logicalDpiY();
  restored_ = PlacementToOpen(ReadPlacement(settings, keys_), keys_, dpi_x, dpi_y, areas);
  const PixelRect outer = PixelsToOpen(restored_, keys_, dpi_x, dpi_y, areas);
  outer_ = QRect(outer.left, outer.top, outer.width, outer.height);
  window_.move(outer_.topLeft());
  window_.resize(outer_.size().shrunkBy(ExpectedFrame(window_.parentWidget())));
  WhenFramed(window_, [this] { FitFrame(); });
}

void WindowPlacement::Save() {
  if (window_.isMinimized()) return;
  const QRect frame = OuterRect(window_);
  QSettings settings(kOrganization, kProgramTitle);
  WritePlacement(settings, keys_,
                 PlacementToSave({frame.x(), frame.y(), frame.width(), frame.height()},
                                 window_.logicalDpiX(), window_.logicalDpiY(), restored_));
}

// Once, when the frame is first known: the inside becomes the outer
// rectangle less the frame, so the frame lies where the placement says.
void WindowPlacement::FitFrame() {
  if (!window_.isMaximized() && !window_.isFullScreen())
    window_.setGeometry(outer_.marginsRemoved(FrameMargins(window_)));
}

}  // namespace fenwold::app
