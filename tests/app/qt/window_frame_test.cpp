// Owned windows centred on their owner: centred again when their size changes
// after the frame is first known, or when they land elsewhere soon after,
// until the user moves them or acts in them. Where the window system reports
// no frames, Qt's own placement holds and the test is skipped.
#include "app/qt/window_frame.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <cstdlib>

#include "app_test_support.h"

namespace fenwold::app {
namespace {

using testing::CentredOn;
using testing::Eventually;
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
    // Under load the window manager's placement may come after the window
    // is framed, and the centring answers it after that.
    ASSERT_TRUE(Eventually([&] { return CentredOn(dialog, owner); }))
        << testing::OuterRects(dialog, owner);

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
    if (c.centred) {
      EXPECT_TRUE(Eventually([&] { return CentredOn(dialog, owner); }))
          << testing::OuterRects(dialog, owner);
    } else {
      EXPECT_FALSE(CentredOn(dialog, owner)) << testing::OuterRects(dialog, owner);
      // Left where the user put it. A window manager may answer a resize with
      // the position once more corrected by the frame (as openbox does under
      // load), so a shift within the frame's margins is the same place; a
      // centring would move the window by half the growth (80, 60) or more.
      const QPoint shift = dialog.frameGeometry().topLeft() - before;
      EXPECT_LE(std::abs(shift.x()), frame.left() + frame.right()) << "shifted by " << shift.x();
      EXPECT_LE(std::abs(shift.y()), frame.top() + frame.bottom()) << "shifted by " << shift.y();
    }
  }
}

}  // namespace
}  // namespace fenwold::app
