#include "app/qt/window_frame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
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

// The outer rectangle `outer` centred on `owner`'s, kept within the
// available area of the owner's screen.
QRect CentredOn(QRect outer, const QWidget& owner) {
  outer.moveCenter(OuterRect(owner).center());
  if (const QScreen* screen = owner.screen()) {
    const QRect area = screen->availableGeometry();
    outer.moveRight(std::min(outer.right(), area.right()));
    outer.moveBottom(std::min(outer.bottom(), area.bottom()));
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
  }
  return outer;
}

// Keeps a window centred on its owner.
//
// The window is placed as it is first shown, once it has its final size and
// before the window system maps it: its inside goes where it is inside the
// frame it is expected to get (ExpectedFrame) when that frame is centred. A
// window manager keeps the inside of a dialog where it was asked to be and
// draws the frame around it. (Placed by its frame while the window system
// reported none yet, the window would land a title bar higher.)
//
// Once the window system reports the frame, the window is centred again if
// it is not. A window manager on a loaded machine may report the frame before
// the window has its final size, and may answer a move late and off by the
// frame (its events come in any order), so the window is centred again when
// its outer size changes, and when it lands elsewhere soon after it was
// centred. A move later than that is the user's: from then on, as after a key
// or mouse button pressed in it, the window's place is the user's. Each
// review waits for the events at hand to be handled, so that a move and a
// resize reported together are judged together.
class Centring : public QObject {
 public:
  Centring(QWidget& window, const QWidget& owner)
      : QObject(&window), window_(window), owner_(&owner) {
    window.installEventFilter(this);
    qApp->installEventFilter(this);  // presses in the window's own widgets
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (delivering_) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && (widget == &window_ || window_.isAncestorOf(widget))) Release();
        break;
      }
      case QEvent::Show:
        // The window's own handling of its first showing gives it its final
        // size (a message box sizes itself to its text there): it is
        // delivered first, then the window is placed, before it is mapped.
        if (watched == &window_ && !shown_before_ && !event->spontaneous()) {
          shown_before_ = true;
          // A dialog places itself as it is shown, unless it has been moved:
          // it is placed here instead.
          window_.setAttribute(Qt::WA_Moved);
          delivering_ = true;
          QCoreApplication::sendEvent(&window_, event);
          delivering_ = false;
          PlaceBeforeMapping();
          QueueReview();
          return true;
        }
        [[fallthrough]];
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowActivate:
        if (watched == &window_) QueueReview();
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

  void QueueReview() {
    if (review_pending_) return;
    review_pending_ = true;
    QMetaObject::invokeMethod(this, &Centring::Review, Qt::QueuedConnection);
  }

  // The window is created, not yet mapped.
  void PlaceBeforeMapping() {
    if (!owner_) return;
    // A layout left to settle later would change the size after the window
    // is mapped (a message box's, by a few pixels): it settles now.
    if (QLayout* layout = window_.layout()) layout->activate();
    const QMargins frame = ExpectedFrame(owner_);
    PlaceInside(window_, CentredOn(QRect(QPoint(), window_.size().grownBy(frame)), *owner_), frame);
  }

  void Review() {
    review_pending_ = false;
    if (released_ || !owner_ || !window_.isVisible()) return;
    const QRect outer = OuterRect(window_);
    if (!Framed(window_) || outer == placed_) return;
    const bool answer = !since_.isValid() || since_.elapsed() < kAnswerMs;
    if (placed_.isValid() && outer.size() == placed_.size() && !answer) return Release();
    if (centrings_++ == kMostCentrings) return Release();
    CentreOn(window_, *owner_);
    placed_ = OuterRect(window_);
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
  bool shown_before_ = false;
  bool delivering_ = false;  // the first showing, to the window itself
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

// The window system's figure, asked afresh: QWidget's own copy of it is
// taken only as the window moves or is resized, and may be one read before
// the window manager had finished framing the window (none, or a frame
// narrower than nothing), kept until the window next moves.
QMargins FrameMargins(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle != nullptr && handle->handle() != nullptr) return handle->frameMargins();
  const QRect frame = window.frameGeometry();
  const QRect inside = window.geometry();
  return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                  frame.right() - inside.right(), frame.bottom() - inside.bottom());
}

QRect OuterRect(const QWidget& window) {
  return window.geometry().marginsAdded(FrameMargins(window));
}

void PlaceInside(QWidget& window, const QRect& outer, const QMargins& frame) {
  window.setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
}

QMargins ExpectedFrame(const QWidget* owner) {
  return owner != nullptr && Framed(*owner) ? FrameMargins(*owner) : QMargins();
}

void CentreOn(QWidget& window, const QWidget& owner) {
  const QMargins frame = FrameMargins(window);
  PlaceInside(window, CentredOn(window.geometry().marginsAdded(frame), owner), frame);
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
