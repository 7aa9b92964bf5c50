#ifndef FENWOLD_TESTS_APP_APP_TEST_SUPPORT_H_
#define FENWOLD_TESTS_APP_APP_TEST_SUPPORT_H_

// Helpers of the window tests: the program's settings, and a hook that acts
// on a modal dialog once its event loop runs.

#include <QApplication>
#include <QSettings>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/program.h"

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

// Runs `act` on the first child of `owner` of type T once the next modal event
// loop processes events, i.e. while the dialog that the next call shows is
// open. `act` must close the dialog.
template <typename T>
void WhenShown(QWidget* owner, std::function<void(T&)> act) {
  QTimer::singleShot(0, owner, [owner, act] {
    T* dialog = owner->findChild<T*>();
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

}  // namespace fenwold::app::testing

#endif  // FENWOLD_TESTS_APP_APP_TEST_SUPPORT_H_
