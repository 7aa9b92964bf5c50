// The Qt user interface: message boxes, the file dialogs' filter, the
// selection dialog, the wait cursor and the progress dialog.
#include "app/qt/qt_ui.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <vector>

#include "app/qt/pick.h"
#include "app_test_support.h"
#include "convert/mainconv.h"
#include "tests/support/slow_simulator.h"
#include "tests/test_paths.h"

namespace fenwold::app {
namespace {

using testing::CentredOn;
using testing::Eventually;
using testing::PlaceInTheMiddle;
using testing::Settle;
using testing::WhenShown;

TEST(QtUiTest, TextShowsCarriageReturnsAsLineBreaks) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"one line", "one line"},
      {"No convertable units found.\rOnly:-\r\rDistillation\r",
       "No convertable units found.\nOnly:-\n\nDistillation\n"},
      {"a\r\nb", "a\nb"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DisplayText(c.text), c.shown);
  }
  EXPECT_EQ(FilterDescription("HYSYS Simulation (*.hsc)|*.hsc"), "HYSYS Simulation (*.hsc)");
  EXPECT_EQ(FilterDescription("TARNO File (*.trn)|*.trn"), "TARNO File (*.trn)");
  EXPECT_EQ(FilterDescription("All (*)"), "All (*)");
}

// Each box as the user sees it, shown while the wait cursor is on.
TEST(QtUiTest, MessageBoxes) {
  const struct {
    const char* name;
    void (QtUi::*show)(std::string_view);
    QMessageBox::Icon icon;
  } cases[] = {
      {"message", &QtUi::ShowMessage, QMessageBox::NoIcon},
      {"information", &QtUi::ShowInformation, QMessageBox::Information},
      {"warning", &QtUi::ShowWarning, QMessageBox::Warning},
      {"error", &QtUi::ShowError, QMessageBox::Critical},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget owner;
    QtUi ui(&owner);
    ui.SetWaitCursor(true);
    struct {
      QString title, text;
      QMessageBox::Icon icon = QMessageBox::NoIcon;
      QMessageBox::StandardButtons buttons;
      Qt::TextFormat format = Qt::AutoText;
      Qt::CursorShape cursor = Qt::BlankCursor;
      bool modal = false;
    } seen;
    WhenShown<QMessageBox>(&owner, [&](QMessageBox& box) {
      seen = {box.windowTitle(),     box.text(),       box.icon(),
              box.standardButtons(), box.textFormat(), QApplication::overrideCursor()->shape(),
              box.isModal()};
      box.button(QMessageBox::Ok)->click();
    });
    (ui.*c.show)("Warning! <not standard>\rConversion will continue");
    EXPECT_EQ(seen.title, "Fenwold");
    EXPECT_EQ(seen.text, "Warning! <not standard>\nConversion will continue");
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.cursor, Qt::ArrowCursor);  // the normal pointer over the box
    EXPECT_TRUE(seen.modal);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);  // and back
    ui.SetWaitCursor(false);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtUiTest, WaitCursorIsBalanced) {
  QtUi ui;
  ui.SetWaitCursor(true);
  ui.SetWaitCursor(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  ui.SetWaitCursor(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ui.SetWaitCursor(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The open and the save dialog: the filter offered, the choice returned, and
// the dialog over the middle of the window that owns it.
TEST(QtUiTest, FileDialogsOfferTheFilterAndReturnTheChoice) {
  // The case exists; the column file does not yet (the save dialog would
  // ask before replacing it).
  const QString existing = QDir(QDir::tempPath()).filePath("QtUiTest_case.hsc");
  const QString fresh = QDir(QDir::tempPath()).filePath("QtUiTest_column.trn");
  QFile(existing).open(QIODevice::WriteOnly);
  QFile::remove(fresh);
  const struct {
    const char* name;
    std::string (QtUi::*show)(std::string_view);
    const char* filter;
    QString chosen;  // empty: cancelled
  } cases[] = {
      {"open, chosen", &QtUi::OpenDialog, "HYSYS Simulation (*.hsc)|*.hsc", existing},
      {"open, cancelled", &QtUi::OpenDialog, "HYSYS Simulation (*.hsc)|*.hsc", ""},
      {"save, chosen", &QtUi::SaveDialog, "TARNO File (*.trn)|*.trn", fresh},
      {"save, cancelled", &QtUi::SaveDialog, "TARNO File (*.trn)|*.trn", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget owner;
    PlaceInTheMiddle(owner);
    QtUi ui(&owner);
    QStringList filters;
    bool centred = false;
    std::string rects;
    WhenShown<QFileDialog>(&owner, [&](QFileDialog& dialog) {
      if (!c.chosen.isEmpty()) testing::TypeFileName(dialog, c.chosen);
      Settle(dialog);
      filters = dialog.nameFilters();
      // A window manager's placement may come late on a loaded machine.
      centred = testing::Eventually([&] { return testing::CentredOn(dialog, owner); });
      rects = testing::OuterRects(dialog, owner);
      if (!c.chosen.isEmpty())
        QMetaObject::invokeMethod(&dialog, "accept");  // protected; a slot
      else
        dialog.reject();
    });
    EXPECT_EQ((ui.*c.show)(c.filter), c.chosen.toStdString());
    EXPECT_EQ(filters, QStringList{FilterDescription(c.filter)});
    EXPECT_TRUE(centred) << rects;
  }
  QFile::remove(existing);
}

TEST(QtUiTest, PickReturnsTheEntryConfirmedWithOk) {
  const struct {
    const char* name;
    int select;
    const char* type;
    std::optional<std::string> picked;
  } cases[] = {
      {"second entry", 1, "", "T-101"},
      {"none selected", -1, "", ""},
      {"typed as listed", -1, "T-101", "T-101"},
      {"typed, no entry's name", -1, "T-10", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget owner;
    QtUi ui(&owner);
    QStringList entries;
    WhenShown<pick>(&owner, [&](pick& dialog) {
      auto* list = dialog.findChild<QComboBox*>("sel_list");
      for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
      if (c.select >= 0) list->setCurrentIndex(c.select);
      QTest::keyClicks(list->lineEdit(), c.type);
      dialog.findChild<QPushButton*>("okbt")->click();
    });
    EXPECT_EQ(ui.Pick({"T-100", "T-101", "Absorber"}), c.picked);
    EXPECT_EQ(entries, (QStringList{"T-100", "T-101", "Absorber"}));
  }
}

TEST(QtUiTest, PickClosedByItsOwnerChoosesNothing) {
  QWidget owner;
  QtUi ui(&owner);
  WhenShown<pick>(&owner, [](pick& dialog) { dialog.done(QDialog::Rejected); });
  EXPECT_EQ(ui.Pick({"T-100", "T-101"}), std::nullopt);
}

// The case chosen in the open dialog; the save dialog only counted.
class AnsweringUi : public QtUi {
 public:
  using QtUi::QtUi;
  std::string OpenDialog(std::string_view) override {
    return std::string(fenwold::testing::ExamplesFolder()) + "/debutanizer.hsc";
  }
  std::string SaveDialog(std::string_view) override {
    ++saves;
    return {};
  }
  int saves = 0;
};

// A slow conversion shows the progress dialog, a window of the owner (so
// centred on it) and modal to it; its Cancel ends the conversion before
// anything is written, and a message says so.
TEST(QtUiTest, ProgressDialogCancelStopsTheConversion) {
  QWidget owner;
  PlaceInTheMiddle(owner);
  AnsweringUi ui(&owner);
  fenwold::testing::SlowSimulator simulator;
  MainConv command(simulator, ui);
  struct {
    QString label;
    Qt::WindowModality modality = Qt::NonModal;
    QString message;
  } seen;
  WhenShown<QMessageBox>(&owner, [&](QMessageBox& selection) {  // the automatic selection
    selection.button(QMessageBox::Ok)->click();
    WhenShown<QProgressDialog>(&owner, [&](QProgressDialog& dialog) {
      seen.label = dialog.labelText();
      seen.modality = dialog.windowModality();
      dialog.findChild<QPushButton*>()->click();  // Cancel
      WhenShown<QMessageBox>(&owner, [&](QMessageBox& box) {
        seen.message = box.text();
        box.button(QMessageBox::Ok)->click();
      });
    });
  });
  command.ConvertCase();
  EXPECT_EQ(command.LastOutcome(), MainConv::Outcome::kStopped);
  EXPECT_EQ(ui.saves, 0);  // no save dialog, so no file
  EXPECT_TRUE(seen.label.startsWith("Reading ")) << seen.label.toStdString();
  EXPECT_EQ(seen.modality, Qt::WindowModal);
  EXPECT_EQ(seen.message, "The conversion was stopped. Nothing was written.");
  EXPECT_TRUE(owner.findChildren<QProgressDialog*>().isEmpty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Shown again and again over the same owner, each dialog lands at the same
// place every time, centred on the owner, as the user sees it (the frame
// included): a dialog that now and then landed a title bar higher would make
// a click on its button miss.
TEST(QtUiTest, EachDialogLandsInTheSamePlaceEveryTime) {
  constexpr int kShowings = 20;
  const struct {
    const char* name;
    // Shows the dialog through `ui`; returns once it has been closed.
    std::function<void(QtUi&)> show;
  } cases[] = {
      {"selection dialog",
       [](QtUi& ui) {
         ui.Pick({"T-100", "T-101", "Absorber"});
       }},
      {"message box", [](QtUi& ui) { ui.ShowInformation("File saved"); }},
      {"progress dialog",
       [](QtUi& ui) {
         // Reports as a long reading makes them, until Cancel is pressed.
         ui.SetWaitCursor(true);
         QElapsedTimer clock;
         clock.start();
         // A new dialog starts with the first report: Cancel of the one
         // before no longer counts.
         int k = 0;
         do {
           ui.ShowProgress({"the stage profiles", "stage", ++k, 100000});
           QTest::qWait(5);
         } while (!ui.StopRequested() && clock.elapsed() < testing::kPatienceMs);
         ui.SetWaitCursor(false);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget owner;
    PlaceInTheMiddle(owner);
    QtUi ui(&owner);
    std::vector<QRect> places;
    QRect outer;  // of the first showing
    for (int showing = 0; showing < kShowings; ++showing) {
      bool shown = false;
      WhenShown<QDialog>(&owner, [&](QDialog& dialog) {
        shown = true;
        Settle(dialog);
        // Any centring still to come comes at once.
        (void)Eventually([&] { return CentredOn(dialog, owner); }, testing::kFramePatienceMs);
        // Its inside, where the window system reports it whether or not
        // it has reported the frame yet.
        places.push_back(dialog.geometry());
        if (showing == 0) outer = OuterRect(dialog);
        if (qobject_cast<QProgressDialog*>(&dialog) != nullptr)
          dialog.findChild<QPushButton*>()->click();  // Cancel
        else
          dialog.done(QDialog::Rejected);  // the selection dialog has no cancel
      });
      c.show(ui);
      ASSERT_TRUE(shown) << "showing " << showing;
    }
    ASSERT_EQ(places.size(), static_cast<std::size_t>(kShowings));
    for (int showing = 1; showing < kShowings; ++showing)
      EXPECT_EQ(places[showing], places[0]) << "showing " << showing;
    // Centred to a pixel of rounding either way.
    EXPECT_LE((outer.center() - OuterRect(owner).center()).manhattanLength(), 2)
        << ::testing::PrintToString(outer) << " over the owner's "
        << ::testing::PrintToString(OuterRect(owner));
  }
}

}  // namespace
}  // namespace fenwold::app
