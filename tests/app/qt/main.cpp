// The window tests: one QApplication for all of them, and a settings store of
// their own so that no test reads or writes the user's real settings.
//
// On Qt's offscreen platform the screen is made the size of the window
// manager's display of scripts/test-window-manager (1280 x 1024 at 96 dots
// per inch), so that both runs open windows at the same places: a window is
// never opened larger than the screen, and the offscreen platform's own
// screen (800 x 800) is smaller than some default placements.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  QTemporaryDir run;
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    const QString config = run.filePath("offscreen-screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280,)"
                   R"( "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
      qFatal("cannot write the offscreen screen's configuration");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  }
  QApplication application(argc, argv);
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, run.path());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
