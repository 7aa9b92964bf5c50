#include "app/qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <vector>

#include "app/qt/twips.h"
#include "app/qt/window_frame.h"
#include "app/shared/program.h"

namespace fenwold::app {

namespace {

QRect Pixels(const QWidget& window, const Placement& p) {
  return TwipsRect(window, p.left, p.top, p.width, p.height);
}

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
// is first set to the outer size and the frame is taken off it once the
// window system reports the frame (FitFrame). A window system that draws no
// frame leaves the two equal.
void WindowPlacement::Restore() {
  QSettings settings(kOrganization, kProgramTitle);
  // Off every screen: the defaults. The settings change only when the
  // placement is saved.
  restored_ = PlacementToOpen(ReadPlacement(settings, keys_), keys_, window_.logicalDpiX(),
                              window_.logicalDpiY(), ScreenAreas());
  outer_ = Pixels(window_, restored_);
  window_.move(outer_.topLeft());
  window_.resize(outer_.size());
  WhenFramed(window_, [this] { FitFrame(); });
}

void WindowPlacement::Save() {
  if (window_.isMinimized()) return;
  const QRect frame = window_.frameGeometry();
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
