#include "app/qt/window_frame.h"

#include <QApplication>
#include <QElapsedTimer>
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
        if (window->isVisible() && Framed(*window)) {
          window->removeEventFilter(this);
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

// Keeps a window centred on its owner from the first time the window system
// reports its frame. A window manager on a loaded machine may report the
// frame before the window has its final size, and may answer a move late and
// off by the frame (its events come in any order), so the window is centred
// again when its outer size changes, and when it lands elsewhere soon after
// it was centred. A move later than that is the user's: from then on, as
// after a key or mouse button pressed in it, the window's place is the
// user's. Each review waits for the events at hand to be handled, so that a
// move and a resize reported together are judged together.
class Centring : public QObject {
 public:
  Centring(QWidget& window, const QWidget& owner)
      : QObject(&window), window_(window), owner_(&owner) {
    window.installEventFilter(this);
    qApp->installEventFilter(this);  // presses in the window's own widgets
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && (widget == &window_ || window_.isAncestorOf(widget))) Release();
        break;
      }
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowActivate:
        if (watched == &window_ && !review_pending_) {
          review_pending_ = true;
          QMetaObject::invokeMethod(this, &Centring::Review, Qt::QueuedConnection);
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // How long after a centring the window manager's answers to it may come.
  static constexpr qint64 kAnswerMs = 1500;
  // The window is centred at most this many times: a window manager that
  // keeps it elsewhere has its way.
  static constexpr int kMostCentrings = 8;

  void Review() {
    review_pending_ = false;
    if (released_ || !owner_ || !window_.isVisible()) return;
    const QRect outer = window_.frameGeometry();
    if (!Framed(window_) || outer == placed_) return;
    const bool answer = !since_.isValid() || since_.elapsed() < kAnswerMs;
    if (placed_.isValid() && outer.size() == placed_.size() && !answer) return Release();
    if (centrings_++ == kMostCentrings) return Release();
    CentreOn(window_, *owner_);
    placed_ = window_.frameGeometry();
    since_.start();
  }

  void Release() {
    released_ = true;
    qApp->removeEventFilter(this);
    window_.removeEventFilter(this);
    deleteLater();
  }

  QWidget& window_;
  QPointer<const QWidget> owner_;
  QRect placed_;         // the outer rectangle the window was last centred at
  QElapsedTimer since_;  // since it was
  int centrings_ = 0;
  bool review_pending_ = false;
  bool released_ = false;
};

// Watches an owner for the windows it owns, as each is first polished.
class OwnedWindows : public QObject {
 public:
  explicit OwnedWindows(QWidget& owner) : QObject(&owner), owner_(owner) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ChildPolished) return false;
    auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
    if (child != nullptr && child->isWindow()) CentreWhenFramed(*child, owner_);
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

bool Framed(const QWidget& window) {
  const QMargins frame = FrameMargins(window);
  return frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0 &&
         !frame.isNull();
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
    outer.moveRight(std::min(outer.right(), area.right()));
    outer.moveBottom(std::min(outer.bottom(), area.bottom()));
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
  }
  window.move(outer.topLeft());
}

void KeepOwnPlace(QWidget& window) { window.setProperty(kCentred, true); }

void CentreWhenFramed(QWidget& window, const QWidget& owner) {
  if (window.property(kCentred).toBool()) return;
  window.setProperty(kCentred, true);
  new Centring(window, owner);
}

void CentreOwnedWindows(QWidget& owner) {
  if (owner.property(kOwnerWatched).toBool()) return;
  owner.setProperty(kOwnerWatched, true);
  owner.installEventFilter(new OwnedWindows(owner));
}

}  // namespace fenwold::app
