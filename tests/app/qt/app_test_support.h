#ifndef FENWOLD_TESTS_APP_QT_APP_TEST_SUPPORT_H_
#define FENWOLD_TESTS_APP_QT_APP_TEST_SUPPORT_H_

// Helpers of the window tests: the program's settings, and a hook that acts
// on a modal dialog once its event loop runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/qt/window_frame.h"
#include "app/shared/program.h"
#include "tests/test_paths.h"

// Readable failure messages for the Qt values the tests compare.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QSize& s, std::ostream* os) {
  *os << "QSize(" << s.width() << " x " << s.height() << ")";
}
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace fenwold::app::testing {

// Column data files the window tests show: the bundled debutanizer's, and a
// depropaniser's (test data).
inline const QString kDebutanizer =
    QString(fenwold::testing::TestDataFolder()) + "/examples/debutanizer.trn";
inline const QString kDepropaniser =
    QString(fenwold::testing::TestDataFolder()) + "/depropaniser.trn";

inline QSettings ProgramSettings() { return QSettings(kOrganization, kProgramTitle); }

inline void ClearSettings() { QSettings(kOrganization, kProgramTitle).clear(); }

// The stored text of key `key` of section "Settings", or "(absent)".
inline QString Stored(const QString& key) {
  return QSettings(kOrganization, kProgramTitle)
      .value("Settings/" + key, QString("(absent)"))
      .toString();
}

inline void Store(const QString& key, const QString& text) {
  QSettings(kOrganization, kProgramTitle).setValue("Settings/" + key, text);
}

// Stored placements (texts of left, top, width, height at 96 dots per inch:
// 15 twips a pixel) that lie on no screen: left of, below and right of every
// screen, `width` by `height` twips, each named.
struct NamedPlacement {
  const char* name;
  QStringList stored;
};
inline std::vector<NamedPlacement> OffScreenPlacements(const QString& width,
                                                       const QString& height) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const auto twips = [](int pixels) { return QString::number(pixels * 15); };
  return {{"left of every screen", {"-150000", "1500", width, height}},
          {"below every screen", {"1500", twips(screen.bottom() + 50), width, height}},
          {"right of every screen", {twips(screen.right() + 1), "1500", width, height}}};
}

// How long a window test waits for the window system before it fails: under
// a window manager on a loaded machine, showing, moving, resizing and state
// changes arrive some time after they are asked for. A test that passes waits
// only as long as the window system takes.
inline constexpr int kPatienceMs = 10000;
// A window manager frames a window as it first shows it; where no frame is
// known some time after that, the window system reports none (the offscreen
// platform frames every window at once).
inline constexpr int kFramePatienceMs = 3000;

// Handles events until `done()` holds, for up to `ms`; whether it does. The
// events already queued are handled before `done()` is first asked.
template <typename Done>
bool Eventually(Done done, int ms = kPatienceMs) {
  QCoreApplication::processEvents();
  return QTest::qWaitFor(done, ms);
}

// Whether the window system has answered every move and resize asked of
// `window`, and what its answers set off is done: the rectangle it last
// reported for the window is the one the window asked for, and no event is
// left queued that could ask for another (such as a review of its place).
inline bool Answered(QWidget& window) {
  QCoreApplication::sendPostedEvents();
  const QWindow* handle = window.windowHandle();
  return handle == nullptr || handle->geometry() == window.geometry();
}

// Lets the window system finish with `window`: a shown window is exposed and
// framed (where the window system draws frames: its outer rectangle is then
// the one the user sees), and every move and resize asked of it is answered
// (Answered); or the patience above has run out, and the test's own checks
// tell what is wrong.
inline void Settle(QWidget& window) {
  if (window.isVisible() && !window.isMinimized() &&
      QTest::qWaitForWindowExposed(&window, kPatienceMs))
    (void)Eventually([&] { return Framed(window); }, kFramePatienceMs);
  (void)Eventually([&] { return Answered(window); });
}

// Shows `window` and lets the window system finish with it.
inline void ShowSettled(QWidget& window) {
  window.show();
  Settle(window);
}

// An owner window shown in the middle of the screen, with room around it for
// a dialog larger than it. A window manager activates a window last of all
// as it shows it; a dialog shown over the owner before that may never learn
// its frame, so the owner is waited for until it is active.
inline void PlaceInTheMiddle(QWidget& owner) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  owner.resize(400, 233);
  owner.move(screen.center() - QPoint(200, 116));
  ShowSettled(owner);
  (void)QTest::qWaitForWindowActive(&owner, kPatienceMs);
}

// Whether `window`'s outer rectangle is centred on `owner`'s (to a pixel of
// rounding either way).
inline bool CentredOn(const QWidget& window, const QWidget& owner) {
  return (OuterRect(window).center() - OuterRect(owner).center()).manhattanLength() <= 2;
}

// The outer rectangles of `window` and `owner`, for a failure message.
inline std::string OuterRects(const QWidget& window, const QWidget& owner) {
  const auto text = [](const QRect& r) {
    return ::testing::PrintToString(r.topLeft().x()) + "," + ::testing::PrintToString(r.y()) + " " +
           ::testing::PrintToString(r.width()) + "x" + ::testing::PrintToString(r.height());
  };
  return "window " + text(OuterRect(window)) + ", owner " + text(OuterRect(owner));
}

// Types `path` into a file dialog's file name field, as a user would.
// selectFile is not used: what it selects depends on whether the dialog's
// folder model has loaded the file's folder yet.
inline void TypeFileName(QFileDialog& dialog, const QString& path) {
  auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
  if (name == nullptr) {
    ADD_FAILURE() << "the file dialog has no file name field";
    return;
  }
  name->setText(path);
}

// Runs `act` on the first visible child of `owner` of type T, i.e. on the
// dialog that the next call shows, while it is open; a hidden one left from
// an earlier call is passed over. `act` must close the dialog.
template <typename T>
void WhenShown(QWidget* owner, std::function<void(T&)> act) {
  QTimer::singleShot(10, owner, [owner, act] {
    for (T* dialog : owner->findChildren<T*>()) {
      if (dialog->isVisible()) return act(*dialog);
    }
    WhenShown<T>(owner, act);  // not yet shown: look again
  });
}

}  // namespace fenwold::app::testing

#endif  // FENWOLD_TESTS_APP_QT_APP_TEST_SUPPORT_H_
