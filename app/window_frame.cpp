/*
 * Positions Qt windows relative to their owner once the window system reports their frame.
 * WhenFramed adds a one-shot filter that calls back when the frame first differs from the inside;
 * CentreOwnedWindows adds a filter to an owner that centres each new top-level child that way.
 * Widget properties mark windows already handled or kept in place, and owners already watched.
 */
#include "app/window_frame.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace fenwold::app {

namespace {

constexpr char kCentred[] = "fenwold_centred";     // a window watched, or left alone
constexpr char kOwnerWatched[] = "fenwold_owner";  // an owner already watched

// Watches one window's events until its frame is first reported.
class FrameWatch : public QObject {
 public:
  FrameWatch(QWidget& window, std::function<void()> framed)
      : QObject(&window), framed_(std::move(framed)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowActivate: {
        auto* window = static_cast<QWidget*>(watched);
        // Until the frame geometry differs from the inside, the frame is taken as not yet
        // reported.
        if (window->isVisible() && window->frameGeometry() != window->geometry()) {
          window->removeEventFilter(this);
          // Moved into a local so the callable outlives this watcher, which is a child of the
          // window and goes with it should the callback delete the window.
          const std::function<void()> framed = std::move(framed_);
          deleteLater();
          framed();
        }
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  std::function<void()> framed_;
};

// Watches an owner for the windows it owns, as each is first polished.
class OwnedWindows : public QObject {
 public:
  explicit OwnedWindows(QWidget& owner) : QObject(&owner), owner_(owner) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ChildPolished) return false;
    auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
    if (child == nullptr || !child->isWindow() || child->property(kCentred).toBool()) return false;
    child->setProperty(kCentred, true);
    // The owner may be destroyed before the child is framed; then the child stays where it is.
    QPointer<QWidget> owner(&owner_);
    WhenFramed(*child, [child, owner] {
      if (owner) CentreOn(*child, *owner);
    });
    return false;
  }

 private:
  QWidget& owner_;
};

// Undoes a minimize of the window it watches.
class Unminimize : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) {
      auto* window = static_cast<QWidget*>(watched);
      // Queued, so the restore runs after this event is handled; only the minimized bit is
      // cleared, keeping a maximized state.
      if (window->isMinimized())
        QMetaObject::invokeMethod(
            window,
            [window] { window->setWindowState(window->windowState() & ~Qt::WindowMinimized); },
            Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

void KeepRestored(QWidget& dialog) { dialog.installEventFilter(new Unminimize(&dialog)); }

void WhenFramed(QWidget& window, std::function<void()> framed) {
  window.installEventFilter(new FrameWatch(window, std::move(framed)));
}

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inside = window.geometry();
  return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                  frame.right() - inside.right(), frame.bottom() - inside.bottom());
}

void CentreOn(QWidget& window, const QWidget& owner) {
  QRect outer = window.frameGeometry();
  outer.moveCenter(owner.frameGeometry().center());
  if (const QScreen* screen = owner.screen()) {
    const QRect area = screen->availableGeometry();
    // Right and bottom are clamped first, so a window larger than the area keeps its top-left on
    // screen; a frame spanning 1500 to 2100 in an area ending at 1919 moves to 1319 to 1919.
    outer.moveRight(std::min(outer.right(), area.right()));
    outer.moveBottom(std::min(outer.bottom(), area.bottom()));
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
  }
  window.move(outer.topLeft());
}

void KeepOwnPlace(QWidget& window) { window.setProperty(kCentred, true); }

void CentreOwnedWindows(QWidget& owner) {
  if (owner.property(kOwnerWatched).toBool()) return;
  owner.setProperty(kOwnerWatched, true);
  owner.installEventFilter(new OwnedWindows(owner));
}

}  // namespace fenwold::app
