#ifndef FENWOLD_TESTS_APP_APP_TEST_SUPPORT_H_
#define FENWOLD_TESTS_APP_APP_TEST_SUPPORT_H_

// Helpers of the window tests: the program's settings, and a hook that acts
// on a modal dialog once its event loop runs.

#include <gtest/gtest.h>

#include <QApplication>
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
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/window_frame.h"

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

// Lets the window system finish with `window`: under a window manager,
// showing, framing, moving, resizing and state changes arrive some time after
// they are asked for. Returns once a shown window has its frame and its outer
// rectangle has stayed the same for a few rounds of events (or after about
// three seconds).
inline void Settle(QWidget& window) {
  const bool shown = window.isVisible() && !window.isMinimized();
  if (shown) (void)QTest::qWaitForWindowExposed(&window);
  QRect last = window.frameGeometry();
  for (int round = 0, still = 0; round < 120 && still < 4; ++round) {
    QTest::qWait(25);
    const QRect now = window.frameGeometry();
    const bool framed = !shown || Framed(window);
    still = now == last && framed ? still + 1 : 0;
    last = now;
  }
}

// Shows `window` and lets the window system finish with it.
inline void ShowSettled(QWidget& window) {
  window.show();
  Settle(window);
}

// An owner window shown in the middle of the screen, with room around it for
// a dialog larger than it.
inline void PlaceInTheMiddle(QWidget& owner) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  owner.resize(400, 233);
  owner.move(screen.center() - QPoint(200, 116));
  ShowSettled(owner);
}

// Whether `window`'s outer rectangle is centred on `owner`'s (to a pixel of
// rounding either way).
inline bool CentredOn(const QWidget& window, const QWidget& owner) {
  return (window.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 2;
}

// The outer rectangles of `window` and `owner`, for a failure message.
inline std::string OuterRects(const QWidget& window, const QWidget& owner) {
  const auto text = [](const QRect& r) {
    return ::testing::PrintToString(r.topLeft().x()) + "," + ::testing::PrintToString(r.y()) + " " +
           ::testing::PrintToString(r.width()) + "x" + ::testing::PrintToString(r.height());
  };
  return "window " + text(window.frameGeometry()) + ", owner " + text(owner.frameGeometry());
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

#endif  // FENWOLD_TESTS_APP_APP_TEST_SUPPORT_H_
