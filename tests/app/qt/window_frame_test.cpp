// Owned windows centred on their owner: centred again when their size changes
// after the frame is first known, or when they land elsewhere soon after,
// until the user moves them or acts in them. Where the window system reports
// no frames, Qt's own placement holds and the test is skipped.
#include "app/qt/window_frame.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

#include "app_test_support.h"

namespace fenwold::app {
namespace {

using testing::CentredOn;
using testing::PlaceInTheMiddle;
using testing::Settle;
using testing::ShowSettled;

TEST(WindowFrameTest, CentredAgainUntilTheUserMovesItOrActsInIt) {
  enum Act { kResize, kLandOffByTheFrame, kMoveLaterThenResize, kPressThenResize };
  const struct {
    const char* name;
    Act act;
    bool centred;  // afterwards
  } cases[] = {
      {"resized late", kResize, true},
      // As a window manager answering the centring with the frame left out.
      {"landed off by the frame", kLandOffByTheFrame, true},
      {"moved by the user, then resized", kMoveLaterThenResize, false},
      {"acted in, then resized", kPressThenResize, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget owner;
    PlaceInTheMiddle(owner);
    CentreOwnedWindows(owner);
    QDialog dialog(&owner);
    dialog.resize(200, 120);
    ShowSettled(dialog);
    if (!Framed(dialog)) GTEST_SKIP() << "the window system draws no frames";
    const QMargins frame = FrameMargins(dialog);
    ASSERT_TRUE(CentredOn(dialog, owner)) << testing::OuterRects(dialog, owner);

    if (c.act == kLandOffByTheFrame) {
      dialog.move(dialog.frameGeometry().topLeft() - QPoint(frame.left(), frame.top()));
    } else {
      if (c.act == kMoveLaterThenResize) {
        QTest::qWait(2000);  // later than a window manager's answer
        dialog.move(dialog.frameGeometry().topLeft() + QPoint(40, 30));
        Settle(dialog);
      }
      if (c.act == kPressThenResize) QTest::keyClick(&dialog, Qt::Key_Shift);
      // As a window manager's late report of the window's size would.
      dialog.resize(360, 240);
    }
    const QPoint before = dialog.frameGeometry().topLeft();
    Settle(dialog);
    EXPECT_EQ(CentredOn(dialog, owner), c.centred) << testing::OuterRects(dialog, owner);
    if (!c.centred) {
      EXPECT_EQ(dialog.frameGeometry().topLeft(), before);
    }
  }
}

}  // namespace
}  // namespace fenwold::app
