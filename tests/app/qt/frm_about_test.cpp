// The About box: its texts, and Enter and Escape closing it.
#include "app/qt/frm_about.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "app/shared/about_box.h"
#include "app_test_support.h"

namespace fenwold::app {
namespace {

using testing::CentredOn;
using testing::PlaceInTheMiddle;
using testing::Settle;
using testing::ShowSettled;

TEST(frmAboutTest, Texts) {
  frmAbout about;
  EXPECT_EQ(about.windowTitle(), "About Fenwold");
  EXPECT_FALSE(about.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
  const struct {
    const char* name;
    QString text;
  } cases[] = {
      {"lblTitl", "Fenwold version 1.9"},
      {"Label1", about::kNotice},
      {"Label2", "Please contact Dravik ORVEL for technical support"},
      {"Label3", QString("Tel : ") + about::kTelephone},
      {"Label4", QString("Fax : ") + about::kFax},
      {"Label5", QString("Email : ") + about::kEmail},
      {"Label6", QString("Web : ") + about::kWeb},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* label = about.findChild<QLabel*>(c.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), c.text);
  }
  EXPECT_FALSE(about.findChild<QLabel*>("Picture1")->pixmap().isNull());
  auto* ok = about.findChild<QPushButton*>("cmdOK");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
}

// Shown over its owner, as the user sees it: 4680 x 3990 twips with the frame,
// centred on the owner, every text whole, and never left minimized.
TEST(frmAboutTest, OuterSizeCentredAndNoTextCut) {
  QWidget owner;
  PlaceInTheMiddle(owner);
  frmAbout about(&owner);
  ShowSettled(about);
  if (about.logicalDpiX() == 96 && about.logicalDpiY() == 96) {
    // The box takes the frame off its size once it learns the frame, which
    // under load may be a little after the window system reports it.
    EXPECT_TRUE(testing::Eventually([&] {
      return about.frameGeometry().size() == QSize(312, 266);
    })) << "outer size "
        << about.frameGeometry().width() << "x" << about.frameGeometry().height();
  }
  EXPECT_TRUE(testing::Eventually([&] { return CentredOn(about, owner); }))
      << testing::OuterRects(about, owner);
  for (const QLabel* label : about.findChildren<QLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_LE(label->geometry().right(), about.width() - 1);
    EXPECT_LE(label->geometry().bottom(), about.height() - 1);
  }
  about.setWindowState(Qt::WindowMinimized);
  Settle(about);
  EXPECT_FALSE(about.isMinimized());
  EXPECT_TRUE(about.isVisible());
}

// Help > About shows a new box each time: every one has the same inside and
// the same outer rectangle, the first of the run as the later ones.
TEST(frmAboutTest, EveryShowingTheSameSize) {
  QWidget owner;
  PlaceInTheMiddle(owner);
  std::vector<QRect> insides, outers;
  for (int showing = 0; showing < 5; ++showing) {
    frmAbout about(&owner);
    testing::WhenShown<frmAbout>(&owner, [&](frmAbout& shown) {
      Settle(shown);
      insides.push_back(shown.geometry());
      outers.push_back(OuterRect(shown));
      shown.accept();
    });
    about.exec();
  }
  ASSERT_EQ(insides.size(), 5u);
  for (std::size_t showing = 1; showing < insides.size(); ++showing) {
    SCOPED_TRACE(::testing::Message() << "showing " << showing);
    EXPECT_EQ(insides[showing], insides[0]);
    EXPECT_EQ(outers[showing], outers[0]);
  }
  if (owner.logicalDpiX() == 96 && owner.logicalDpiY() == 96) {
    EXPECT_EQ(outers[0].size(), QSize(312, 266));
  }
}

TEST(frmAboutTest, EnterEscapeAndOkCloseIt) {
  const struct {
    const char* name;
    Qt::Key key;  // or Qt::Key_unknown: click OK
  } cases[] = {
      {"Enter", Qt::Key_Return},
      {"keypad Enter", Qt::Key_Enter},
      {"Escape", Qt::Key_Escape},
      {"OK", Qt::Key_unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frmAbout about;
    about.show();
    ASSERT_TRUE(about.isVisible());
    if (c.key == Qt::Key_unknown)
      QTest::mouseClick(about.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    else
      QTest::keyClick(&about, c.key);
    EXPECT_FALSE(about.isVisible());
  }
}

}  // namespace
}  // namespace fenwold::app
