// The main window: its menu, its placement across runs, Unload and Exit.
#include "app/qt/frm_main.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <filesystem>

#include "app/qt/frm_about.h"
#include "app/qt/pick.h"
#include "app/qt/profile_view.h"
#include "app_test_support.h"
#include "convert/mainconv.h"
#include "sim/builtin_simulator.h"
#include "tests/support/probed_case.h"
#include "tests/support/scripted_ui.h"
#include "tests/test_paths.h"

namespace fenwold::app {
namespace {

using testing::ClearSettings;
using testing::Settle;
using testing::ShowSettled;
using testing::Store;
using testing::Stored;

const QString kDebutanizerFile =
    QString(fenwold::testing::TestDataFolder()) + "/examples/debutanizer.trn";

// A window over a conversion command with a scripted user interface.
struct Program {
  fenwold::testing::ProbedSimulator simulator;
  ScriptedUi ui;
  MainConv conversion{simulator, ui};
  frmMain window{conversion};

  QAction* Action(const char* name) { return window.findChild<QAction*>(name); }
};

TEST(frmMainTest, CaptionAndMenus) {
  Program program;
  EXPECT_EQ(program.window.windowTitle(), "Dravik Fenwold");
  EXPECT_FALSE(program.window.windowIcon().isNull());
  EXPECT_EQ(program.window.findChild<QToolBar*>(), nullptr);
  EXPECT_EQ(program.window.findChild<QStatusBar*>(), nullptr);

  const struct {
    const char* menu;
    const char* title;
    std::vector<const char*> items;  // object name, text, shortcut, ...
  } cases[] = {
      {"mnuFile",
       "&File",
       {"mnuFileConvert", "C&onvert", "Ctrl+O", "mnuFileView", "&View Column File...", "",
        "mnuExit", "E&xit", "Ctrl+X"}},
      {"mnuHelp", "&Help", {"mnuHelpAbout", "&About", ""}},
  };
  const QList<QAction*> menus = program.window.menuBar()->actions();
  ASSERT_EQ(menus.size(), std::size(cases));
  for (std::size_t m = 0; m < std::size(cases); ++m) {
    const auto& c = cases[m];
    SCOPED_TRACE(c.menu);
    QMenu* menu = menus[static_cast<qsizetype>(m)]->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), c.menu);
    EXPECT_EQ(menu->title(), c.title);
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(static_cast<std::size_t>(items.size()) * 3, c.items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
      SCOPED_TRACE(c.items[i * 3]);
      EXPECT_EQ(items[i]->objectName(), c.items[i * 3]);
      EXPECT_EQ(items[i]->text(), c.items[i * 3 + 1]);
      EXPECT_EQ(items[i]->shortcut().toString(QKeySequence::PortableText), c.items[i * 3 + 2]);
    }
  }
}

// Ctrl+O and Ctrl+X work from the profile view (which usually covers the
// main window) as from the main window, and from neither while a modal
// dialog is open.
TEST(frmMainTest, FileShortcutsFromEveryWindowButNotUnderAModalDialog) {
  const struct {
    const char* action;
    Qt::Key key;
  } cases[] = {{"mnuFileConvert", Qt::Key_O}, {"mnuExit", Qt::Key_X}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    Program program;
    ShowSettled(program.window);
    QSignalSpy triggered(program.Action(c.action), &QAction::triggered);
    const auto press = [&](QWidget& window) {
      QTest::keyClick(window.focusWidget() != nullptr ? window.focusWidget() : &window, c.key,
                      Qt::ControlModifier);
    };
    // Under a modal dialog, in the dialog and in the main window.
    testing::WhenShown<frmAbout>(&program.window, [&](frmAbout& about) {
      Settle(about);
      (void)QTest::qWaitForWindowActive(&about, testing::kPatienceMs);
      press(about);
      press(program.window);
      about.accept();
    });
    program.Action("mnuHelpAbout")->trigger();
    EXPECT_EQ(triggered.count(), 0) << "under the About box";

    ProfileView* view = ShowColumnFile(&program.window, kDebutanizerFile);
    ASSERT_NE(view, nullptr);
    Settle(*view);
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view, testing::kPatienceMs));
    press(*view);
    EXPECT_EQ(triggered.count(), 1) << "from the profile view";
  }
}

TEST(frmMainTest, LoadSetsThePlaceholder) {
  sim::BuiltinSimulator simulator;
  ScriptedUi ui;
  MainConv conversion(simulator, ui);
  conversion.CurrentCase =
      sim::OpenCaseFile(std::string(fenwold::testing::ExamplesFolder()) + "/debutanizer.hsc")
          ->Root();
  frmMain window(conversion);
  EXPECT_FALSE(conversion.HasCase());
}

// The placement tests expect 96 dots per inch: 15 twips a pixel. They hold
// on the offscreen platform (no frames) and under a window manager that draws
// frames and title bars: every rectangle compared is the outer one.
class frmMainPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearSettings();
    Program probe;
    if (probe.window.logicalDpiX() != 96 || probe.window.logicalDpiY() != 96)
      GTEST_SKIP() << "screen is not 96 dpi";
  }

  static void StorePlacement(const QStringList& texts) {
    const char* keys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    for (int k = 0; k < 4; ++k) Store(keys[k], texts[k]);
  }
  static QStringList StoredPlacement() {
    return {Stored("MainLeft"), Stored("MainTop"), Stored("MainWidth"), Stored("MainHeight")};
  }
};

TEST_F(frmMainPlacementTest, FirstRunOpensAtTheDefaults) {
  Program program;
  ShowSettled(program.window);
  // 1000, 1000, 6000, 3500 twips, the frame included.
  EXPECT_EQ(program.window.frameGeometry(), QRect(67, 67, 400, 233));
}

// Open and close with no change, run after run: the stored values stay as
// they were, also values that are no whole number of pixels.
TEST_F(frmMainPlacementTest, ReopeningLeavesTheStoredPlacementAlone) {
  const struct {
    const char* name;
    QStringList stored;  // before the first run; empty: none stored
    QStringList after;
    QRect outer;
  } cases[] = {
      {"first run", {}, {"1000", "1000", "6000", "3500"}, QRect(67, 67, 400, 233)},
      {"stored",
       {"1500", "750.5", "7000", "4875"},
       {"1500", "750.5", "7000", "4875"},
       QRect(100, 50, 467, 325)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSettings();
    if (!c.stored.isEmpty()) StorePlacement(c.stored);
    for (int run = 1; run <= 5; ++run) {
      SCOPED_TRACE(::testing::Message() << "run " << run);
      Program program;
      ShowSettled(program.window);
      EXPECT_EQ(program.window.frameGeometry(), c.outer);
      program.window.close();
      EXPECT_EQ(StoredPlacement(), c.after);
    }
  }
}

TEST_F(frmMainPlacementTest, ClosedPlacementOpensAgain) {
  QRect frame;
  {
    Program program;
    ShowSettled(program.window);
    program.window.move(100, 50);
    program.window.resize(500, 300);
    Settle(program.window);
    frame = program.window.frameGeometry();
    ASSERT_EQ(frame.topLeft(), QPoint(100, 50));
    program.window.close();
  }
  // Whole twips are stored as plain integers.
  EXPECT_EQ(Stored("MainLeft"), "1500");
  EXPECT_EQ(Stored("MainTop"), "750");
  EXPECT_EQ(Stored("MainWidth"), QString::number(frame.width() * 15));
  EXPECT_EQ(Stored("MainHeight"), QString::number(frame.height() * 15));

  Program next;
  ShowSettled(next.window);
  EXPECT_EQ(next.window.frameGeometry(), frame);
}

TEST_F(frmMainPlacementTest, MinimizedCloseSavesNothing) {
  StorePlacement({"3000", "2000", "7000", "4000"});
  Program program;
  ShowSettled(program.window);
  program.window.move(10, 10);
  program.window.setWindowState(Qt::WindowMinimized);
  Settle(program.window);
  ASSERT_TRUE(program.window.isMinimized());
  program.window.close();
  EXPECT_EQ(StoredPlacement(), (QStringList{"3000", "2000", "7000", "4000"}));
}

TEST_F(frmMainPlacementTest, MaximizedCloseSavesTheMaximizedPlacement) {
  QRect maximized;
  {
    Program program;
    ShowSettled(program.window);
    program.window.setWindowState(Qt::WindowMaximized);
    // A window manager maximizes the window some time after it is asked to.
    (void)testing::Eventually([&] { return program.window.frameGeometry().width() > 400; });
    Settle(program.window);
    maximized = program.window.frameGeometry();
    ASSERT_GT(maximized.width(), 400);
    program.window.close();
  }
  EXPECT_EQ(Stored("MainWidth"), QString::number(maximized.width() * 15));
  EXPECT_EQ(Stored("MainHeight"), QString::number(maximized.height() * 15));
  Program next;
  ShowSettled(next.window);
  EXPECT_EQ(next.window.frameGeometry(), maximized);
}

TEST_F(frmMainPlacementTest, ValueThatIsNoNumberGivesItsDefault) {
  StorePlacement({"1500", "top", "", "4500"});
  Program program;
  ShowSettled(program.window);
  EXPECT_EQ(program.window.frameGeometry(), QRect(100, 67, 400, 300));
}

// A stored rectangle that lies on no screen opens at the defaults; one that
// still shows a part on a screen is kept as the user left it. The settings
// stay as they were until the window closes.
TEST_F(frmMainPlacementTest, PlacementOffEveryScreenOpensAtTheDefaults) {
  struct Case {
    const char* name;
    QStringList stored;
    QRect outer;
  };
  std::vector<Case> cases;
  for (const auto& off : testing::OffScreenPlacements("6000", "3500"))
    cases.push_back({off.name, off.stored, QRect(67, 67, 400, 233)});
  cases.push_back(
      {"partly on a screen", {"-3000", "1500", "6000", "3500"}, QRect(-200, 100, 400, 233)});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSettings();
    StorePlacement(c.stored);
    Program program;
    if (c.outer.left() >= 0) {  // a window manager may pull a window back on screen
      ShowSettled(program.window);
      EXPECT_EQ(program.window.frameGeometry(), c.outer);
    } else {
      EXPECT_EQ(program.window.geometry().topLeft(), c.outer.topLeft());
    }
    EXPECT_EQ(StoredPlacement(), c.stored);
  }
}

TEST(frmMainTest, UnloadClosesTheOtherWindowsLatestFirst) {
  Program program;
  program.window.show();
  auto* about = new frmAbout(&program.window);
  auto* selection = new pick(&program.window);
  selection->AddEntry("T-100");
  std::vector<std::string> closed;
  QObject::connect(about, &QDialog::finished, [&] { closed.push_back("frmAbout"); });
  QObject::connect(selection, &QDialog::finished, [&] { closed.push_back("pick"); });
  about->show();
  selection->show();

  program.window.close();
  EXPECT_FALSE(about->isVisible());
  EXPECT_FALSE(selection->isVisible());
  EXPECT_EQ(closed, (std::vector<std::string>{"pick", "frmAbout"}));
}

// Exit quits the simulator of a case opened in this run; the close box never
// does, and without a case the simulator is not touched. Either way the
// program ends: the test runs the application's event loop, which returns only
// when the program is ended.
TEST(frmMainTest, ExitQuitsTheSimulatorOfAnOpenedCase) {
  const std::string output =
      (std::filesystem::path(::testing::TempDir()) / "frmMainTest_Exit.trn").string();
  const std::string good = std::string(fenwold::testing::ExamplesFolder()) + "/debutanizer.hsc";
  const std::string missing = std::string(fenwold::testing::ExamplesFolder()) + "/no-such-case.hsc";
  const struct {
    const char* name;
    std::vector<std::string> opened;  // the case file of each conversion
    const char* close_by;             // "mnuExit" or "close box"
    bool quit;                        // of the case opened first
  } cases[] = {
      {"exit after a conversion", {good}, "mnuExit", true},
      {"close box after a conversion", {good}, "close box", false},
      {"exit without a conversion", {}, "mnuExit", false},
      {"exit after a failed open", {missing}, "mnuExit", false},
      {"exit after a failed open that followed a conversion", {good, missing}, "mnuExit", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Program program;
    program.window.show();
    for (const std::string& path : c.opened) {
      program.ui.open_answers.push_back(path);
      program.ui.save_answers.push_back(output);
      program.Action("mnuFileConvert")->trigger();
    }
    // The program ends: the event loop returns.
    if (std::string(c.close_by) == "mnuExit")
      QTimer::singleShot(0, program.Action("mnuExit"), &QAction::trigger);
    else
      QTimer::singleShot(0, &program.window, &QWidget::close);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(program.window.isVisible());
    // Only the good case file opens; without it nothing was opened to quit.
    const bool any_opened = std::count(c.opened.begin(), c.opened.end(), good) > 0;
    ASSERT_EQ(program.simulator.Opened().size(), any_opened ? 1u : 0u);
    if (any_opened) {
      EXPECT_EQ(program.simulator.Opened()[0]->HasQuit(), c.quit);
    }
  }
}

TEST(frmMainTest, ExitWhenTheSimulatorIsGoneEndsQuietly) {
  Program program;
  program.window.show();
  program.ui.open_answers.push_back(std::string(fenwold::testing::ExamplesFolder()) +
                                    "/debutanizer.hsc");
  program.Action("mnuFileConvert")->trigger();  // save cancelled; the case stays open
  ASSERT_TRUE(program.conversion.HasCase());
  program.simulator.LastCase()->FailCall(
      2, "the simulator was closed");  // Get("Application"), then Quit
  const std::size_t shown = program.ui.events.size();

  QTimer::singleShot(0, program.Action("mnuExit"), &QAction::trigger);
  EXPECT_EQ(QApplication::exec(), 0);  // no exception escaped the event loop
  EXPECT_FALSE(program.window.isVisible());
  EXPECT_FALSE(program.simulator.LastCase()->HasQuit());
  EXPECT_EQ(program.ui.events.size(), shown);  // no message
}

}  // namespace
}  // namespace fenwold::app
