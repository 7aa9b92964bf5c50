#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

#include "app/program.h"
#include "app/twips.h"
#include "app/window_frame.h"

namespace fenwold::app {

namespace {

QRect Pixels(const QWidget& window, const Placement& p) {
  return TwipsRect(window, p.left, p.top, p.width, p.height);
}

bool OnSomeScreen(const QRect& outer) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(), [&outer](const QScreen* screen) {
    return screen->availableGeometry().intersects(outer);
  });
}

}  // namespace

// move() places a window by its frame; resize() sizes its inside, so the size
// is first set to the outer size and the frame is taken off it once the
// window system reports the frame (FitFrame). A window system that draws no
// frame leaves the two equal.
void WindowPlacement::Restore() {
  QSettings settings(kOrganization, kProgramTitle);
  restored_ = ReadPlacement(settings, keys_);
  outer_ = Pixels(window_, restored_);
  if (!OnSomeScreen(outer_)) {
    // The defaults, so that the user sees the window. The settings change
    // only when the placement is saved.
    restored_ = keys_.defaults;
    outer_ = Pixels(window_, restored_);
  }
  window_.move(outer_.topLeft());
  window_.resize(outer_.size());
  WhenFramed(window_, [this] { FitFrame(); });
}

void WindowPlacement::Save() {
  if (window_.isMinimized()) return;
  const QRect frame = window_.frameGeometry();
  const double x = window_.logicalDpiX();
  const double y = window_.logicalDpiY();
  QSettings settings(kOrganization, kProgramTitle);
  WritePlacement(
      settings, keys_,
      Placement{TwipsOf(frame.x(), x, restored_.left), TwipsOf(frame.y(), y, restored_.top),
                TwipsOf(frame.width(), x, restored_.width),
                TwipsOf(frame.height(), y, restored_.height)});
}

// Once, when the frame is first known: the inside becomes the outer
// rectangle less the frame, so the frame lies where the placement says.
void WindowPlacement::FitFrame() {
  if (!window_.isMaximized() && !window_.isFullScreen())
    window_.setGeometry(outer_.marginsRemoved(FrameMargins(window_)));
}

}  // namespace fenwold::app
