// The box of a case the window program cannot open: the fixed first line,
// then what is wrong with the file, as the batch tool says it.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "app/qt/qt_ui.h"
#include "app_test_support.h"
#include "convert/mainconv.h"
#include "sim/builtin_simulator.h"

namespace fenwold::app {
namespace {

using testing::WhenShown;

// Each case expects the same fixed first line and then a sentence on what is wrong with the file;
// each one must end with the outcome kOpenFailed.
TEST(CaseOpenBoxTest, SaysWhatIsWrongWithTheFile) {
  QTemporaryDir dir;
  // Writes the bytes in binary mode, so no line ends are changed, and returns the file's full path
  // inside the temporary folder. The folder goes away with `dir`.
  const auto file = [&](const char* name, const std::string& bytes) {
    const QString path = dir.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    return path;
  };
  // This tail is added to the empty-file and text-file messages only; the damaged-document message
  // ends without it.
  const QString opens =
      " On Linux Fenwold opens case documents only, such as the recording of a conversion made "
      "on Windows with fenwold-convert CASE.hsc --record CASE.json; a case saved by HYSYS opens "
      "only in HYSYS, on Windows.";
  const QString fixed = " OLE Fault. HYSYS not installed/registered !\n";
  const QString empty = file("empty.hsc", "");
  const QString text = file("t.hsc", "temperatures by stage\n");
  const QString cut = file("cut.hsc", "{\n  \"$format\": \"fenwold-case/1\",\n  \"CaseTitle\": ");
  const struct {
    QString path;
    QString says;
  } cases[] = {
      {empty, fixed + "\"" + empty + "\" is empty: it holds no case." + opens},
      {text, fixed + "\"" + text +
                 "\" is not a case: it is a text file of another kind, neither a case document "
                 "nor a case saved by HYSYS." +
                 opens},
      {cut, fixed + "Case document \"" + cut +
                "\" is damaged at line 3, column 16: the text ends there, in the middle of the "
                "document: the file is cut short"},
  };
  // Every case builds its own owner, UI, simulator and conversion, so no state carries over from
  // one case to the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    QWidget owner;
    QtUi ui(&owner);
    sim::BuiltinSimulator simulator;
    MainConv conversion(simulator, ui);
    // The handlers are registered before ConvertCase because the file dialog and the box are
    // modal. The file dialog gets the case's path typed in and is accepted.
    WhenShown<QFileDialog>(&owner, [&](QFileDialog& dialog) {
      testing::TypeFileName(dialog, c.path);
      QMetaObject::invokeMethod(&dialog, "accept");  // protected; a slot
    });
    // If no box appears, the comparison fails against this readable value.
    QString shown = "(no box)";
    WhenShown<QMessageBox>(&owner, [&](QMessageBox& box) {
      shown = box.text();
      box.accept();
    });
    conversion.ConvertCase();
    EXPECT_EQ(shown, c.says);
    EXPECT_EQ(conversion.LastOutcome(), MainConv::Outcome::kOpenFailed);
  }
}

}  // namespace
}  // namespace fenwold::app
