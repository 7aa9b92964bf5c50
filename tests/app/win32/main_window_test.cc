// The main window: caption and menus, its placement across runs through the
// registry, Unload closing the other windows, and Exit.
#include "app/win32/main_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/win32/dialog.h"
#include "app/win32/pick_dialog.h"
#include "app/win32/win32_ui.h"
#include "convert/mainconv.h"
#include "sim/failure.h"
#include "tests/support/probed_case.h"
#include "tests/test_paths.h"
#include "win32_test_support.h"

namespace fenwold::app::win32 {
namespace {

using testing::ClearSettings;
using testing::OuterRect;
using testing::Store;
using testing::Stored;
using testing::TextOf;
using testing::WhenShown;

// The Win32 user interface with the file dialogs answered from lists (an
// empty answer when none is left).
class AnsweringUi : public Win32Ui {
 public:
  std::string OpenDialog(std::string_view) override { return Next(open_answers); }
  std::string SaveDialog(std::string_view) override { return Next(save_answers); }
  std::vector<std::string> open_answers, save_answers;

 private:
  static std::string Next(std::vector<std::string>& answers) {
    if (answers.empty()) return {};
    std::string answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
};

// A main window over a conversion command; Exit lets the simulator go with
// `quit`: by default it quits the simulator application of the current case,
// as the real program's does when it started it.
struct Program {
  fenwold::testing::ProbedSimulator simulator;
  AnsweringUi ui;
  MainConv conversion{simulator, ui};
  std::function<void()> quit = [this] { conversion.CurrentCase.Get("Application").Quit(); };
  MainWindow window{conversion, ui, [this] { quit(); }};

  // The placement read and saved at `placement_dpi`: the system's when none
  // is given.
  explicit Program(UINT placement_dpi = 0) {
    EXPECT_TRUE(window.Create(placement_dpi));
    ui.SetOwner(window.window());
  }
  // The window gone, and the end of the program it announced (WM_QUIT)
  // taken, so that the next test's modal loops run.
  ~Program() {
    testing::CancelWhenShown();
    if (IsWindow(hwnd())) DestroyWindow(hwnd());
    MSG quit;
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }
  HWND hwnd() const { return window.window(); }
  void Command(int id) { SendMessageW(hwnd(), WM_COMMAND, id, 0); }
  // Runs the program's message loop until the program ends; its exit code.
  int RunUntilQuit() { return window.RunMessageLoop(); }
};

std::string MenuText(HMENU menu, UINT position) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
  return Utf8(text);
}

TEST(MainWindowTest, CaptionMenusAndShortcuts) {
  Program program;
  EXPECT_EQ(TextOf(program.hwnd()), "Dravik Fenwold");
  EXPECT_NE(SendMessageW(program.hwnd(), WM_GETICON, ICON_BIG, 0), 0);
  HMENU bar = GetMenu(program.hwnd());
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(MenuText(bar, 0), "&File");
  EXPECT_EQ(MenuText(bar, 1), "&Help");
  HMENU file = GetSubMenu(bar, 0);
  ASSERT_EQ(GetMenuItemCount(file), 2);
  EXPECT_EQ(MenuText(file, 0), "C&onvert\tCtrl+O");
  EXPECT_EQ(GetMenuItemID(file, 0), static_cast<UINT>(kMenuFileConvert));
  EXPECT_EQ(MenuText(file, 1), "E&xit\tCtrl+X");
  EXPECT_EQ(GetMenuItemID(file, 1), static_cast<UINT>(kMenuExit));
  HMENU help = GetSubMenu(bar, 1);
  ASSERT_EQ(GetMenuItemCount(help), 1);
  EXPECT_EQ(MenuText(help, 0), "&About");
  EXPECT_EQ(GetMenuItemID(help, 0), static_cast<UINT>(kMenuHelpAbout));

  // Ctrl+O runs Convert: the open dialog is asked for (answered "cancel").
  ShowWindow(program.hwnd(), SW_SHOW);
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  MSG control_o = {program.hwnd(), WM_KEYDOWN, 'O', 1, 0, {}};
  const bool translated = program.window.TranslateShortcut(control_o);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  EXPECT_TRUE(translated);
  EXPECT_EQ(program.conversion.LastOutcome(), MainConv::Outcome::kCancelled);
}

TEST(MainWindowTest, LoadSetsThePlaceholder) {
  fenwold::testing::ProbedSimulator simulator;
  AnsweringUi ui;
  MainConv conversion(simulator, ui);
  conversion.CurrentCase =
      simulator.Open(std::string(fenwold::testing::ExamplesFolder()) + "/debutanizer.hsc");
  ASSERT_TRUE(conversion.HasCase());
  {
    MainWindow window(conversion, ui, nullptr);
    ASSERT_TRUE(window.Create());
    EXPECT_FALSE(conversion.HasCase());
  }
  // The window gone, the end of the program it announced is taken.
  MSG quit;
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// Placements read and saved at 96 dots per inch, 15 twips a pixel (Wine's
// and Windows' default density), whatever the system's.
class MainWindowPlacementTest : public ::testing::Test {
 protected:
  static constexpr UINT kDpi = 96;
  void SetUp() override { ClearSettings(); }
  static std::vector<std::string> StoredPlacement() {
    return {Stored(L"MainLeft"), Stored(L"MainTop"), Stored(L"MainWidth"), Stored(L"MainHeight")};
  }
  static void StorePlacement(const wchar_t* left, const wchar_t* top, const wchar_t* width,
                             const wchar_t* height) {
    Store(L"MainLeft", left);
    Store(L"MainTop", top);
    Store(L"MainWidth", width);
    Store(L"MainHeight", height);
  }
  static void ExpectOuter(HWND window, RECT expected) {
    const RECT r = OuterRect(window);
    EXPECT_EQ(r.left, expected.left);
    EXPECT_EQ(r.top, expected.top);
    EXPECT_EQ(r.right - r.left, expected.right);
    EXPECT_EQ(r.bottom - r.top, expected.bottom);
  }
};

// No settings: 1000, 1000, 6000 x 3500 twips, the outer rectangle; nothing
// is written until the window closes.
TEST_F(MainWindowPlacementTest, FirstRunOpensAtTheDefaults) {
  Program program(kDpi);
  ShowWindow(program.hwnd(), SW_SHOWNORMAL);
  ExpectOuter(program.hwnd(), {67, 67, 400, 233});
  EXPECT_EQ(Stored(L"MainLeft"), "(absent)");
  SendMessageW(program.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(StoredPlacement(), (std::vector<std::string>{"1000", "1000", "6000", "3500"}));
}

// Opened and closed without a move, values that are not whole pixels stay
// as they were; moved and resized, the new place is stored and the next
// start opens there.
// The same at another density than the window's own (a window on a monitor
// denser than the system's): read and saved at that one density, the round
// trip is exact.
TEST_F(MainWindowPlacementTest, ClosedPlacementOpensAgain) {
  const struct {
    const char* name;
    UINT dpi;
    RECT opened;                     // left, top, width, height
    std::vector<std::string> moved;  // stored after the move to 120, 90, 450 x 320
  } cases[] = {
      {"96 dots per inch, 15 twips a pixel",
       96,
       {100, 150, 500, 300},
       {"1800", "1350", "6750", "4800"}},
      {"144 dots per inch, 10 twips a pixel",
       144,
       {150, 225, 750, 450},
       {"1200", "900", "4500", "3200"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSettings();
    StorePlacement(L"1500.5", L"2250", L"7500", L"4500");
    {
      Program program(c.dpi);
      ShowWindow(program.hwnd(), SW_SHOWNORMAL);
      ExpectOuter(program.hwnd(), c.opened);
      SendMessageW(program.hwnd(), WM_CLOSE, 0, 0);
    }
    EXPECT_EQ(StoredPlacement(), (std::vector<std::string>{"1500.5", "2250", "7500", "4500"}));
    {
      Program program(c.dpi);
      ShowWindow(program.hwnd(), SW_SHOWNORMAL);
      SetWindowPos(program.hwnd(), nullptr, 120, 90, 450, 320, SWP_NOZORDER);
      SendMessageW(program.hwnd(), WM_CLOSE, 0, 0);
    }
    EXPECT_EQ(StoredPlacement(), c.moved);
    Program program(c.dpi);
    ExpectOuter(program.hwnd(), {120, 90, 450, 320});
  }
}

TEST_F(MainWindowPlacementTest, MinimizedCloseSavesNothing) {
  StorePlacement(L"1500", L"1500", L"6000", L"3500");
  Program program(kDpi);
  ShowWindow(program.hwnd(), SW_SHOWNORMAL);
  SetWindowPos(program.hwnd(), nullptr, 300, 300, 500, 300, SWP_NOZORDER);
  ShowWindow(program.hwnd(), SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(program.hwnd()));
  SendMessageW(program.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(StoredPlacement(), (std::vector<std::string>{"1500", "1500", "6000", "3500"}));
}

TEST_F(MainWindowPlacementTest, MaximizedCloseSavesTheMaximizedPlacement) {
  Program program(kDpi);
  ShowWindow(program.hwnd(), SW_SHOWMAXIMIZED);
  ASSERT_TRUE(IsZoomed(program.hwnd()));
  const RECT maximized = OuterRect(program.hwnd());
  SendMessageW(program.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(StoredPlacement(),
            (std::vector<std::string>{std::to_string(maximized.left * 15),
                                      std::to_string(maximized.top * 15),
                                      std::to_string((maximized.right - maximized.left) * 15),
                                      std::to_string((maximized.bottom - maximized.top) * 15)}));
}

// A stored placement on no monitor opens at the defaults; the registry keeps
// it until the window closes.
TEST_F(MainWindowPlacementTest, PlacementOffEveryMonitorOpensAtTheDefaults) {
  const int right = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int bottom = GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN);
  const std::wstring beyond_right = std::to_wstring((right + 1) * 15);
  const std::wstring beyond_bottom = std::to_wstring((bottom + 1) * 15);
  const struct {
    const char* name;
    std::wstring left, top;
  } cases[] = {
      {"left of every monitor", L"-150000", L"1500"},
      {"right of every monitor", beyond_right, L"1500"},
      {"below every monitor", L"1500", beyond_bottom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StorePlacement(c.left.c_str(), c.top.c_str(), L"6000", L"3500");
    Program program(kDpi);
    ExpectOuter(program.hwnd(), {67, 67, 400, 233});
    EXPECT_EQ(Stored(L"MainLeft"), Utf8(c.left));
  }
}

// The windows asked to close (the program's end request or WM_CLOSE), by
// caption, first request only, in the order asked; recorded by a hook on the
// messages sent to this thread's windows.
std::vector<std::string> close_requests;
HHOOK close_hook = nullptr;
LRESULT CALLBACK RecordCloseRequest(int code, WPARAM wparam, LPARAM lparam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && (sent->message == kEndFromOwner || sent->message == WM_CLOSE)) {
    const std::string caption = TextOf(sent->hwnd);
    if (std::find(close_requests.begin(), close_requests.end(), caption) == close_requests.end())
      close_requests.push_back(caption);
  }
  return CallNextHookEx(close_hook, code, wparam, lparam);
}

// Unload closes the program's other windows, latest first, before it saves
// the placement: here a message box shown over the selection dialog, both
// open when the main window is closed from outside (WM_CLOSE, or the
// session ending).
TEST(MainWindowTest, UnloadClosesTheOtherWindowsLatestFirst) {
  const struct {
    const char* name;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
  } cases[] = {
      {"closed", WM_CLOSE, 0, 0},
      {"the session ending", WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSettings();
    Program program;
    ShowWindow(program.hwnd(), SW_SHOWNORMAL);
    std::vector<std::string> ended;
    WhenShown(program.hwnd(), [&](HWND selection) {
      WhenShown(selection, [&](HWND) {
        close_requests.clear();
        close_hook =
            SetWindowsHookExW(WH_CALLWNDPROC, RecordCloseRequest, nullptr, GetCurrentThreadId());
        SendMessageW(program.hwnd(), c.message, c.wparam, c.lparam);
        UnhookWindowsHookEx(close_hook);
        // Left open, the window is closed now, so that the test ends (and fails).
        if (IsWindow(program.hwnd())) SendMessageW(program.hwnd(), WM_CLOSE, 0, 0);
      });
      MessageBoxW(selection, L"over the dialog", L"a box", MB_OK);
      ended.push_back("box ended");
    });
    const std::optional<std::string> picked = ShowPick(program.hwnd(), {"T-100", "T-101"});
    ended.push_back("pick ended");
    EXPECT_EQ(picked, std::nullopt);  // closed, not confirmed
    EXPECT_EQ(close_requests,
              (std::vector<std::string>{"Dravik Fenwold", "a box", "Select Column"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"box ended", "pick ended"}));
    EXPECT_FALSE(IsWindow(program.hwnd()));
    EXPECT_NE(Stored(L"MainLeft"), "(absent)");  // the placement was saved after
    MSG quit;
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  }
}

// A session that is to end is not held up; one whose end is called off
// leaves the window as it was, nothing saved.
TEST(MainWindowTest, SessionEndCalledOffChangesNothing) {
  ClearSettings();
  Program program;
  ShowWindow(program.hwnd(), SW_SHOWNORMAL);
  EXPECT_EQ(SendMessageW(program.hwnd(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  SendMessageW(program.hwnd(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
  EXPECT_TRUE(IsWindow(program.hwnd()));
  EXPECT_TRUE(IsWindowEnabled(program.hwnd()));
  EXPECT_EQ(Stored(L"MainLeft"), "(absent)");
}

// Exit, and the session ending, quit the simulator of a case opened in this
// run; the close box never does, and without a case the simulator is not
// touched. Every way the placement is saved and the program ends: the
// message loop returns. The session's end is done with once its message
// returns (the program may be ended then).
TEST(MainWindowTest, ExitQuitsTheSimulatorOfAnOpenedCase) {
  const std::string output =
      (std::filesystem::path(::testing::TempDir()) / "MainWindowTest_Exit.trn").string();
  const std::string good = std::string(fenwold::testing::ExamplesFolder()) + "/debutanizer.hsc";
  const std::string missing = std::string(fenwold::testing::ExamplesFolder()) + "/no-such-case.hsc";
  enum class Close { kExit, kCloseBox, kSessionEnd };
  const struct {
    const char* name;
    std::vector<std::string> opened;
    Close close;
    bool quit;
  } cases[] = {
      {"exit after a conversion", {good}, Close::kExit, true},
      {"close box after a conversion", {good}, Close::kCloseBox, false},
      {"exit without a conversion", {}, Close::kExit, false},
      {"exit after a failed open", {missing}, Close::kExit, false},
      {"exit after a failed open that followed a conversion", {good, missing}, Close::kExit, true},
      {"session end after a conversion", {good}, Close::kSessionEnd, true},
      {"session end without a conversion", {}, Close::kSessionEnd, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSettings();
    Program program;
    ShowWindow(program.hwnd(), SW_SHOWNORMAL);
    for (const std::string& path : c.opened) {
      program.ui.open_answers.push_back(path);
      program.ui.save_answers.push_back(output);
      // Every message box of the conversion is confirmed.
      std::function<void(HWND)> confirm = [&](HWND box) {
        WhenShown(program.hwnd(), confirm);
        EndDialog(box, IDOK);
      };
      WhenShown(program.hwnd(), confirm);
      program.Command(kMenuFileConvert);
      testing::CancelWhenShown();
    }
    switch (c.close) {
      case Close::kExit:
        PostMessageW(program.hwnd(), WM_COMMAND, kMenuExit, 0);
        break;
      case Close::kCloseBox:
        PostMessageW(program.hwnd(), WM_CLOSE, 0, 0);
        break;
      case Close::kSessionEnd:
        SendMessageW(program.hwnd(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        EXPECT_FALSE(IsWindow(program.hwnd()));
        EXPECT_NE(Stored(L"MainLeft"), "(absent)");
        // Left open, the window is closed now, so that the test ends (and fails).
        if (IsWindow(program.hwnd())) PostMessageW(program.hwnd(), WM_CLOSE, 0, 0);
        break;
    }
    EXPECT_EQ(program.RunUntilQuit(), 0);
    EXPECT_FALSE(IsWindow(program.hwnd()));
    EXPECT_NE(Stored(L"MainLeft"), "(absent)");
    const bool any_opened = std::count(c.opened.begin(), c.opened.end(), good) > 0;
    ASSERT_EQ(program.simulator.Opened().size(), any_opened ? 1u : 0u);
    if (any_opened) {
      EXPECT_EQ(program.simulator.Opened()[0]->HasQuit(), c.quit);
    }
  }
}

// The session ending during a conversion (here at its first message box):
// the window unloads at once (the box closed, the placement saved), the
// conversion ends at its next question, and then the simulator is quit.
TEST(MainWindowTest, SessionEndDuringAConversion) {
  ClearSettings();
  Program program;
  ShowWindow(program.hwnd(), SW_SHOWNORMAL);
  program.ui.open_answers.push_back(std::string(fenwold::testing::ExamplesFolder()) +
                                    "/debutanizer.hsc");
  bool quit_during_conversion = true;
  // Boxes left open are confirmed, so that the test ends (and fails).
  std::function<void(HWND)> confirm = [&](HWND box) {
    WhenShown(program.hwnd(), confirm);
    EndDialog(box, IDOK);
  };
  WhenShown(program.hwnd(), [&](HWND box) {
    SendMessageW(program.hwnd(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_NE(Stored(L"MainLeft"), "(absent)");
    quit_during_conversion = program.simulator.LastCase()->HasQuit();
    if (IsWindow(box)) confirm(box);
  });
  program.Command(kMenuFileConvert);
  testing::CancelWhenShown();
  EXPECT_FALSE(quit_during_conversion);
  EXPECT_EQ(program.conversion.LastOutcome(), MainConv::Outcome::kStopped);
  EXPECT_FALSE(IsWindow(program.hwnd()));
  ASSERT_EQ(program.simulator.Opened().size(), 1u);
  EXPECT_TRUE(program.simulator.Opened()[0]->HasQuit());
}

TEST(MainWindowTest, ExitWhenTheSimulatorIsGoneEndsQuietly) {
  Program program;
  program.ui.open_answers.push_back(std::string(fenwold::testing::ExamplesFolder()) +
                                    "/debutanizer.hsc");
  std::function<void(HWND)> confirm = [&](HWND box) {
    WhenShown(program.hwnd(), confirm);
    EndDialog(box, IDOK);
  };
  WhenShown(program.hwnd(), confirm);
  program.Command(kMenuFileConvert);  // save cancelled; the case stays open
  testing::CancelWhenShown();
  ASSERT_TRUE(program.conversion.HasCase());
  program.simulator.LastCase()->FailCall(2, "the simulator was closed");  // Get, then Quit
  PostMessageW(program.hwnd(), WM_COMMAND, kMenuExit, 0);
  EXPECT_EQ(program.RunUntilQuit(), 0);  // no exception escaped
  EXPECT_FALSE(program.simulator.LastCase()->HasQuit());
}

// What the session with the simulator tells the user shows in an
// information box: owned by the main window while it is there; once File >
// Exit has closed it (the simulator is let go then, and says that it was left
// running), in a box of its own that the end of the program waits for; and
// in none while Windows ends the session.
TEST(MainWindowTest, TellsWhatTheSimulatorSaysInABoxWhileTheProgramRuns) {
  const std::string notice =
      "The simulator was left running: Fenwold could not tell that it had started it.";
  // A message box's text is its static control that is no icon; the icon is
  // the one that is.
  struct Shown {
    std::string text;
    HWND owner = nullptr;
    HICON icon = nullptr;
  };
  const auto take = [](Shown& shown) {
    return [&shown](HWND box) {
      shown.owner = GetWindow(box, GW_OWNER);
      EnumChildWindows(
          box,
          [](HWND child, LPARAM lparam) -> BOOL {
            auto* seen = reinterpret_cast<Shown*>(lparam);
            if (testing::ClassOf(child) != "Static" || !IsWindowVisible(child)) return TRUE;
            if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
              seen->icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
            else
              seen->text = TextOf(child);
            return TRUE;
          },
          reinterpret_cast<LPARAM>(&shown));
      EndDialog(box, IDOK);
    };
  };
  const HICON information = LoadIconW(nullptr, IDI_INFORMATION);
  {
    Program program;
    ShowWindow(program.hwnd(), SW_SHOWNORMAL);
    Shown shown;
    WhenShown(program.hwnd(), take(shown));
    program.window.Tell(notice);
    EXPECT_EQ(shown.text, notice);
    EXPECT_EQ(shown.owner, program.hwnd());
    EXPECT_EQ(shown.icon, information);
  }
  enum class Close { kExit, kSessionEnd };
  for (const Close close : {Close::kExit, Close::kSessionEnd}) {
    const bool exit = close == Close::kExit;
    Program program;
    ShowWindow(program.hwnd(), SW_SHOWNORMAL);
    program.ui.open_answers.push_back(std::string(fenwold::testing::ExamplesFolder()) +
                                      "/debutanizer.hsc");
    std::function<void(HWND)> confirm = [&](HWND box) {
      WhenShown(program.hwnd(), confirm);
      EndDialog(box, IDOK);
    };
    WhenShown(program.hwnd(), confirm);
    program.Command(kMenuFileConvert);  // save cancelled; the case stays open
    testing::CancelWhenShown();
    ASSERT_TRUE(program.conversion.HasCase());
    int lets_go = 0;
    program.quit = [&] {
      ++lets_go;
      program.window.Tell(notice);
    };
    Shown shown;
    WhenShown(nullptr, take(shown));
    if (exit)
      PostMessageW(program.hwnd(), WM_COMMAND, kMenuExit, 0);
    else
      SendMessageW(program.hwnd(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(program.RunUntilQuit(), 0);
    testing::CancelWhenShown();
    EXPECT_EQ(lets_go, 1) << (exit ? "Exit" : "session end");
    EXPECT_EQ(shown.text, exit ? notice : "") << (exit ? "Exit" : "session end");
    EXPECT_EQ(shown.icon, exit ? information : nullptr) << (exit ? "Exit" : "session end");
  }
}

}  // namespace
}  // namespace fenwold::app::win32
