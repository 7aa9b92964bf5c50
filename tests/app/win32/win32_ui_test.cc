// The conversion's user interface in Win32: message boxes with the program's
// title, their icons and line breaks, the file dialogs' filter, the
// selection dialog through the Ui, the wait cursor, and the progress window's
// Cancel stopping a slow conversion with nothing written.
#include "app/win32/win32_ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/win32/pick_dialog.h"
#include "app/win32/progress_window.h"
#include "convert/mainconv.h"
#include "sim/utf8_path.h"
#include "tests/support/slow_simulator.h"
#include "tests/test_paths.h"
#include "win32_test_support.h"

namespace fenwold::app::win32 {
namespace {

using testing::Owner;
using testing::TextOf;
using testing::WhenShown;

// What a message box showed, read while it is open: its caption, its text,
// the icon beside it (null for none) and its buttons' texts.
struct SeenBox {
  std::string caption, text;
  HICON icon = nullptr;
  std::vector<std::string> buttons;
};

BOOL CALLBACK CollectButton(HWND child, LPARAM lparam) {
  if (testing::ClassOf(child) == "Button" && IsWindowVisible(child))
    reinterpret_cast<SeenBox*>(lparam)->buttons.push_back(TextOf(child));
  return TRUE;
}

// A message box's text is its static control that is no icon; the icon is
// the one that is.
BOOL CALLBACK CollectStatic(HWND child, LPARAM lparam) {
  auto* seen = reinterpret_cast<SeenBox*>(lparam);
  if (testing::ClassOf(child) != "Static" || !IsWindowVisible(child)) return TRUE;
  if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
    seen->icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
  else
    seen->text = TextOf(child);
  return TRUE;
}

TEST(Win32UiTest, MessageBoxesCarryTheTitleAndTheirIcon) {
  Owner owner;
  Win32Ui ui(owner.window);
  const struct {
    const char* name;
    void (Win32Ui::*show)(std::string_view);
    LPCWSTR icon;  // a system icon, or null for none
  } cases[] = {
      {"message", &Win32Ui::ShowMessage, nullptr},
      {"information", &Win32Ui::ShowInformation, IDI_INFORMATION},
      {"warning", &Win32Ui::ShowWarning, IDI_WARNING},
      {"error", &Win32Ui::ShowError, IDI_ERROR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeenBox seen;
    WhenShown(owner.window, [&](HWND box) {
      seen.caption = TextOf(box);
      EnumChildWindows(box, CollectStatic, reinterpret_cast<LPARAM>(&seen));
      EnumChildWindows(box, CollectButton, reinterpret_cast<LPARAM>(&seen));
      EndDialog(box, IDOK);
    });
    // Carriage returns are line breaks; a '&' is shown as it is.
    (ui.*c.show)("No convertable units found.\rOnly these:-\r\rA & B\r");
    EXPECT_EQ(seen.caption, "Fenwold");
    EXPECT_EQ(seen.text, "No convertable units found.\r\nOnly these:-\r\n\r\nA & B\r\n");
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
    if (c.icon == nullptr)
      EXPECT_EQ(seen.icon, nullptr);
    else
      EXPECT_EQ(seen.icon, LoadIconW(nullptr, c.icon));
  }
}

TEST(Win32UiTest, FilterForTheCommonDialog) {
  EXPECT_EQ(CommonDialogFilter("HYSYS Simulation (*.hsc)|*.hsc"),
            std::wstring(L"HYSYS Simulation (*.hsc)\0*.hsc\0\0", 32));
  EXPECT_EQ(CommonDialogFilter("TARNO File (*.trn)|*.trn"),
            std::wstring(L"TARNO File (*.trn)\0*.trn\0\0", 26));
}

// The common Open and Save dialogs: the one-entry filter, the name typed
// handed back whole, nothing asked beyond it (the writer replaces an existing
// file and adds the extension itself), and Cancel handing back nothing.
TEST(Win32UiTest, FileDialogsOfferTheFilterAndReturnTheChoice) {
  Owner owner;
  Win32Ui ui(owner.window);
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "Win32UiTest-files-é漢";
  std::filesystem::create_directories(folder);
  const std::filesystem::path existing = folder / "column.trn";
  std::ofstream(existing) << "an earlier file";
  constexpr int kFileName = 0x47c;   // cmb13: the file name field of the common dialog
  constexpr int kFileTypes = 0x470;  // cmb1: the list of file types
  const struct {
    const char* name;
    bool save;
    std::filesystem::path typed;  // empty: Cancel
    std::string filter_shown;
  } cases[] = {
      {"open an existing file", false, existing, "HYSYS Simulation (*.hsc)"},
      {"save to a new name without extension", true, folder / "new column", "TARNO File (*.trn)"},
      {"save over an existing file", true, existing, "TARNO File (*.trn)"},
      {"open cancelled", false, {}, "HYSYS Simulation (*.hsc)"},
      {"save cancelled", true, {}, "TARNO File (*.trn)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string filter_shown, asked;
    WhenShown(owner.window, [&](HWND dialog) {
      filter_shown = TextOf(GetDlgItem(dialog, kFileTypes));
      if (c.typed.empty()) {
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
      }
      SetDlgItemTextW(dialog, kFileName, c.typed.wstring().c_str());
      // A question the dialog should not ask (replace the file?) is answered
      // and noted.
      WhenShown(dialog, [&](HWND question) {
        asked = "asked";
        SendMessageW(question, WM_COMMAND, IDYES, 0);
      });
      SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    const std::string chosen = c.save ? ui.SaveDialog("TARNO File (*.trn)|*.trn")
                                      : ui.OpenDialog("HYSYS Simulation (*.hsc)|*.hsc");
    testing::CancelWhenShown();
    EXPECT_EQ(filter_shown, c.filter_shown);
    EXPECT_EQ(asked, "");
    EXPECT_EQ(std::filesystem::path(PathFromUtf8(chosen)), c.typed);
  }
  std::filesystem::remove_all(folder);
}

// The selection dialog through the Ui, with the normal pointer over it while
// the wait cursor is on, and the wait cursor back afterwards.
TEST(Win32UiTest, PickWithTheNormalPointerOverIt) {
  Owner owner;
  Win32Ui ui(owner.window);
  ui.SetWaitCursor(true);
  EXPECT_TRUE(ui.Waiting());
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
  HCURSOR over_dialog = nullptr;
  WhenShown(owner.window, [&](HWND dialog) {
    over_dialog = GetCursor();
    SendDlgItemMessageW(dialog, kPickListId, CB_SETCURSEL, 1, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPickListId, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, kPickListId)));
    SendDlgItemMessageW(dialog, kPickOkId, BM_CLICK, 0, 0);
  });
  EXPECT_EQ(ui.Pick({"T-100", "Säule-漢"}), "Säule-漢");
  EXPECT_EQ(over_dialog, LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
  ui.SetWaitCursor(false);
  EXPECT_FALSE(ui.Waiting());
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

// Once its owner has unloaded, the Ui shows nothing and answers every
// question as cancelled.
TEST(Win32UiTest, AfterEndAllNothingIsShown) {
  Owner owner;
  Win32Ui ui(owner.window);
  ui.EndAll();
  bool shown = false;
  WhenShown(owner.window, [&](HWND dialog) {
    shown = true;
    EndDialog(dialog, IDOK);
  });
  ui.ShowMessage("not shown");
  EXPECT_EQ(ui.Pick({"T-100"}), std::nullopt);
  EXPECT_EQ(ui.OpenDialog("HYSYS Simulation (*.hsc)|*.hsc"), "");
  EXPECT_EQ(ui.SaveDialog("TARNO File (*.trn)|*.trn"), "");
  EXPECT_TRUE(ui.StopRequested());
  EXPECT_FALSE(shown);
}

// The case chosen in the open dialog; the save dialog only counted.
class AnsweringUi : public Win32Ui {
 public:
  using Win32Ui::Win32Ui;
  std::string OpenDialog(std::string_view) override {
    return std::string(fenwold::testing::ExamplesFolder()) + "/debutanizer.hsc";
  }
  std::string SaveDialog(std::string_view) override {
    ++saves;
    return {};
  }
  int saves = 0;
};

// A slow conversion shows the progress window over the owner (disabled
// meanwhile) saying what is read; its Cancel ends the conversion before
// anything is written, and a message says so.
TEST(Win32UiTest, ProgressWindowCancelStopsTheConversion) {
  Owner owner;
  AnsweringUi ui(owner.window);
  fenwold::testing::SlowSimulator simulator;
  MainConv command(simulator, ui);
  struct {
    std::string caption, text, message;
    bool owner_disabled = false;
    bool repainted = false;
  } seen;
  WhenShown(owner.window, [&](HWND selection) {  // the automatic selection
    EndDialog(selection, IDOK);
    WhenShown(owner.window, [&](HWND progress) {
      seen.caption = TextOf(progress);
      seen.text = TextOf(GetDlgItem(progress, kProgressTextId));
      seen.owner_disabled = !IsWindowEnabled(owner.window);
      // Events are taken while the simulator works: a repaint asked for now
      // is done by the next time this hook looks.
      RedrawWindow(progress, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
      WhenShown(owner.window, [&, progress](HWND again) {
        RECT dirty;
        seen.repainted = again == progress && !GetUpdateRect(progress, &dirty, FALSE);
        SendDlgItemMessageW(progress, IDCANCEL, BM_CLICK, 0, 0);
        WhenShown(owner.window, [&](HWND box) {
          SeenBox message;
          EnumChildWindows(box, CollectStatic, reinterpret_cast<LPARAM>(&message));
          seen.message = message.text;
          EndDialog(box, IDOK);
        });
      });
    });
  });
  command.ConvertCase();
  EXPECT_EQ(command.LastOutcome(), MainConv::Outcome::kStopped);
  EXPECT_EQ(ui.saves, 0);  // no save dialog, so no file
  EXPECT_EQ(seen.caption, "Fenwold");
  EXPECT_EQ(seen.text.rfind("Reading ", 0), 0u) << seen.text;
  EXPECT_TRUE(seen.owner_disabled);
  EXPECT_TRUE(seen.repainted);
  EXPECT_EQ(seen.message, "The conversion was stopped. Nothing was written.");
  EXPECT_TRUE(IsWindowEnabled(owner.window));
  EXPECT_FALSE(ui.Waiting());
}

// A call of the simulator that keeps the conversion waiting: after about a
// second the progress window says so, and its Cancel stops the wait.
// The visible window `owner` owns, if any.
HWND OwnedWindow(HWND owner) {
  struct Search {
    HWND owner, found = nullptr;
  } search{owner};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) {
        auto* s = reinterpret_cast<Search*>(data);
        if (GetWindow(window, GW_OWNER) != s->owner || !IsWindowVisible(window)) return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST(Win32UiTest, WaitingForTheSimulatorShowsAndCancelStopsIt) {
  Owner owner;
  Win32Ui ui(owner.window);
  ui.SetWaitCursor(true);
  EXPECT_TRUE(ui.Wait(400));
  EXPECT_EQ(OwnedWindow(owner.window), nullptr) << "shown before a second";
  EXPECT_TRUE(ui.Wait(12'300));
  const HWND progress = OwnedWindow(owner.window);
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(TextOf(GetDlgItem(progress, kProgressTextId)), "Waiting for the simulator: 12 s");
  EXPECT_FALSE(IsWindowEnabled(owner.window));
  SendDlgItemMessageW(progress, IDCANCEL, BM_CLICK, 0, 0);
  EXPECT_FALSE(ui.Wait(13'000));
  EXPECT_TRUE(ui.StopRequested());
  ui.SetWaitCursor(false);  // the conversion ends: the window closes
  EXPECT_TRUE(IsWindowEnabled(owner.window));
}

}  // namespace
}  // namespace fenwold::app::win32
