// The selection dialog: its entries, what OK hands back (the entry picked, or
// a name typed as listed), and that nothing but OK ends it.
#include "app/qt/pick.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app_test_support.h"

namespace fenwold::app {
namespace {

struct Dialog {
  pick dialog;
  QComboBox* sel_list = dialog.findChild<QComboBox*>("sel_list");
  QPushButton* okbt = dialog.findChild<QPushButton*>("okbt");

  explicit Dialog(const QStringList& names) {
    for (const QString& name : names) dialog.AddEntry(name);
  }
};

// The control that Tab moves to from `from`: the next in the focus chain that
// takes focus by Tab and is not part of `from` (the combo box's text field).
QWidget* NextByTab(QWidget* from) {
  for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && !from->isAncestorOf(w)) return w;
  return nullptr;
}

TEST(pickTest, ControlsAndEntriesInOrder) {
  Dialog d({"T-101", "T-100", "Absorber"});
  EXPECT_EQ(d.dialog.windowTitle(), "Select Column");
  EXPECT_EQ(d.dialog.findChild<QGroupBox*>("Frame1")->title(), "Select Column");
  EXPECT_EQ(d.dialog.findChild<QLabel*>("Label1")->text(), "Select unit to convert.");
  EXPECT_EQ(d.okbt->text(), "OK");
  EXPECT_FALSE(d.okbt->isDefault());
  EXPECT_FALSE(d.okbt->autoDefault());
  EXPECT_FALSE(d.dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(d.dialog.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(d.dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(d.dialog.windowFlags() & Qt::WindowMaximizeButtonHint);

  ASSERT_TRUE(d.sel_list->isEditable());
  ASSERT_EQ(d.sel_list->count(), 3);
  EXPECT_EQ(d.sel_list->itemText(0), "T-101");  // in the order added, not sorted
  EXPECT_EQ(d.sel_list->itemText(1), "T-100");
  EXPECT_EQ(d.sel_list->itemText(2), "Absorber");
  EXPECT_EQ(d.sel_list->currentText(), "");
  EXPECT_EQ(d.dialog.SelectedPosition(), -1);

  EXPECT_EQ(d.dialog.focusWidget(), d.sel_list);
  EXPECT_EQ(NextByTab(d.sel_list), d.okbt);
  EXPECT_EQ(NextByTab(d.okbt), d.sel_list);
}

TEST(pickTest, PlacesInTwips) {
  Dialog d({});
  if (d.dialog.logicalDpiX() != 96 || d.dialog.logicalDpiY() != 96)
    GTEST_SKIP() << "screen is not 96 dpi";
  EXPECT_EQ(d.dialog.size(), QSize(331, 194));  // client area 4965 x 2910
  const struct {
    const char* name;
    QRect pixels;
  } cases[] = {
      {"Frame1", QRect(24, 16, 273, 97)},
      {"Label1", QRect(16, 24, 225, 33)},  // within the frame
      {"sel_list", QRect(40, 72, 233, 21)},
      {"okbt", QRect(112, 152, 105, 25)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(d.dialog.findChild<QWidget*>(c.name)->geometry(), c.pixels);
  }
}

TEST(pickTest, OkHandsBackTheSelectedEntry) {
  const struct {
    const char* name;
    int select;        // entry selected, -1 for none
    const char* type;  // then typed into the text field
    int position;
    const char* selected;
  } cases[] = {
      {"second entry", 1, "", 1, "T-100"},
      {"first entry", 0, "", 0, "T-101"},
      {"nothing selected", -1, "", -1, ""},
      {"typed after selecting", 1, "x", -1, ""},
      // A name typed as listed is handed back, though no entry is selected.
      {"typed a listed name", -1, "T-100", -1, "T-100"},
      {"typed a listed name over a selection", 0, "Absorber", -1, "Absorber"},
      {"typed a listed name in other letter case", -1, "t-100", -1, ""},
      {"typed part of a listed name", -1, "T-10", -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Dialog d({"T-101", "T-100", "Absorber"});
    d.dialog.show();
    if (c.select >= 0) d.sel_list->setCurrentIndex(c.select);
    d.sel_list->lineEdit()->selectAll();  // what is typed replaces the field's text
    QTest::keyClicks(d.sel_list->lineEdit(), c.type);
    EXPECT_EQ(d.dialog.SelectedPosition(), c.position);
    QTest::mouseClick(d.okbt, Qt::LeftButton);
    EXPECT_FALSE(d.dialog.isVisible());
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(d.dialog.SelectedName(), c.selected);
  }
}

TEST(pickTest, PickingFromTheListAgainAfterTypingSelects) {
  Dialog d({"T-101", "T-100"});
  d.dialog.show();
  d.sel_list->setCurrentIndex(1);
  QTest::keyClicks(d.sel_list->lineEdit(), "zz");
  ASSERT_EQ(d.dialog.SelectedPosition(), -1);
  d.sel_list->activated(1);  // the same entry chosen from the drop-down
  EXPECT_EQ(d.dialog.SelectedPosition(), 1);
  EXPECT_EQ(d.sel_list->currentText(), "T-100");
}

TEST(pickTest, EnterAndEscapeInTheListDoNotEndIt) {
  const struct {
    const char* name;
    Qt::Key key;
    const char* typed;
  } cases[] = {
      {"Escape", Qt::Key_Escape, ""},
      {"Enter", Qt::Key_Return, ""},
      {"keypad Enter", Qt::Key_Enter, ""},
      {"Enter after typing a name", Qt::Key_Return, "T-100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Dialog d({"T-101", "T-100"});
    d.sel_list->setCurrentIndex(0);
    d.dialog.show();
    QTest::keyClicks(d.sel_list->lineEdit(), c.typed);
    QTest::keyClick(d.sel_list->lineEdit(), c.key);  // the field has the focus
    EXPECT_TRUE(d.dialog.isVisible());
    EXPECT_EQ(d.dialog.SelectedName(), "");  // OK was not pressed
    EXPECT_EQ(d.sel_list->count(), 2);       // nor was an entry added
  }
}

// Keys as a user presses them: the focus moves from the list to OK by Tab,
// which ends the typing in the text field; Enter or Space then presses OK.
TEST(pickTest, KeysOnOk) {
  const struct {
    const char* name;
    int select;
    const char* type;
    Qt::Key key;
    const char* selected;
  } cases[] = {
      {"Enter on OK", 1, "", Qt::Key_Return, "T-100"},
      {"keypad Enter on OK", 0, "", Qt::Key_Enter, "T-101"},
      {"Space on OK", 1, "", Qt::Key_Space, "T-100"},
      {"an entry's name typed", -1, "T-100", Qt::Key_Return, "T-100"},
      {"an entry's name typed over a selection", 0, "T-100", Qt::Key_Return, "T-100"},
      {"a name that is no entry typed", -1, "T-10", Qt::Key_Return, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Dialog d({"T-101", "T-100"});
    d.dialog.show();
    QApplication::setActiveWindow(&d.dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.dialog, testing::kPatienceMs));
    if (c.select >= 0) d.sel_list->activated(c.select);  // picked from the list
    if (c.select >= 0) d.sel_list->setCurrentIndex(c.select);
    d.sel_list->lineEdit()->selectAll();  // what is typed replaces the field's text
    QTest::keyClicks(d.sel_list->lineEdit(), c.type);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), d.okbt);
    QTest::keyClick(d.okbt, c.key);
    EXPECT_FALSE(d.dialog.isVisible());
    EXPECT_EQ(d.dialog.SelectedName(), c.selected);
  }
}

TEST(pickTest, MinimizedIsShownAgain) {
  Dialog d({"T-101"});
  d.dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.dialog, testing::kPatienceMs));
  d.dialog.setWindowState(Qt::WindowMinimized);
  testing::Settle(d.dialog);
  EXPECT_FALSE(d.dialog.isMinimized());
  EXPECT_TRUE(d.dialog.isVisible());
}

TEST(pickTest, CloseRequestIsRefused) {
  Dialog d({"T-101"});
  d.dialog.show();
  EXPECT_FALSE(d.dialog.close());
  EXPECT_TRUE(d.dialog.isVisible());
}

}  // namespace
}  // namespace fenwold::app
