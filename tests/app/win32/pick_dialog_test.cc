// The selection dialog: its controls and their places, the entries in the
// order given, what OK hands back (the entry picked, or at position -1 after
// typing the text typed when it is an entry's, else the empty text), and the
// keys that must not end it.
#include "app/win32/pick_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/win32/dialog.h"
#include "win32_test_support.h"

namespace fenwold::app::win32 {
namespace {

using testing::ClientSize;
using testing::ControlRect;
using testing::Owner;
using testing::TextOf;
using testing::WhenShown;

HWND List(HWND dialog) { return GetDlgItem(dialog, kPickListId); }
void Ok(HWND dialog) { SendMessageW(GetDlgItem(dialog, kPickOkId), BM_CLICK, 0, 0); }

std::vector<std::string> Entries(HWND dialog) {
  std::vector<std::string> entries;
  const LRESULT count = SendMessageW(List(dialog), CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t text[256] = {};
    SendMessageW(List(dialog), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    entries.push_back(Utf8(text));
  }
  return entries;
}

TEST(PickDialogTest, ControlsPlacesAndEntriesInOrder) {
  Owner owner;
  struct {
    std::string caption, frame, label, ok, field;
    std::vector<std::string> entries;
    SIZE client{};
    RECT frame_place{}, label_place{}, list_place{}, ok_place{};
    LONG_PTR style = 0, ok_style = 0;
    bool list_has_focus = false;
    HWND after_list = nullptr;
  } seen;
  WhenShown(owner.window, [&](HWND dialog) {
    seen.caption = TextOf(dialog);
    seen.frame = TextOf(GetDlgItem(dialog, kPickFrameId));
    seen.label = TextOf(GetDlgItem(dialog, kPickLabelId));
    seen.ok = TextOf(GetDlgItem(dialog, kPickOkId));
    seen.field = TextOf(List(dialog));
    seen.entries = Entries(dialog);
    seen.client = ClientSize(dialog);
    seen.frame_place = ControlRect(dialog, kPickFrameId);
    seen.label_place = ControlRect(dialog, kPickLabelId);
    seen.list_place = ControlRect(dialog, kPickListId);
    seen.ok_place = ControlRect(dialog, kPickOkId);
    seen.style = GetWindowLongPtrW(dialog, GWL_STYLE);
    seen.ok_style = GetWindowLongPtrW(GetDlgItem(dialog, kPickOkId), GWL_STYLE);
    const HWND focus = GetFocus();
    seen.list_has_focus = focus == List(dialog) || IsChild(List(dialog), focus);
    seen.after_list = GetNextDlgTabItem(dialog, List(dialog), FALSE);
    Ok(dialog);
  });
  // Not sorted: in the order given.
  const std::vector<std::string> names = {"T-101", "T-100", "Absorber é漢"};
  ShowPick(owner.window, names);
  EXPECT_EQ(seen.caption, "Select Column");
  EXPECT_EQ(seen.frame, "Select Column");
  EXPECT_EQ(seen.label, "Select unit to convert.");
  EXPECT_EQ(seen.ok, "OK");
  EXPECT_EQ(seen.field, "");  // empty until the user picks or types
  EXPECT_EQ(seen.entries, names);
  // In pixels at 96 dots per inch (15 twips a pixel): client 4965 x 2910.
  EXPECT_EQ(seen.client.cx, 331);
  EXPECT_EQ(seen.client.cy, 194);
  EXPECT_EQ(seen.frame_place.left, 24);
  EXPECT_EQ(seen.frame_place.top, 16);
  EXPECT_EQ(seen.label_place.left, 24 + 16);  // within the frame
  EXPECT_EQ(seen.label_place.top, 16 + 24);
  EXPECT_EQ(seen.list_place.left, 40);
  EXPECT_EQ(seen.list_place.top, 72);
  EXPECT_EQ(seen.list_place.right - seen.list_place.left, 233);
  EXPECT_EQ(seen.ok_place.left, 112);
  EXPECT_EQ(seen.ok_place.top, 152);
  EXPECT_EQ(seen.ok_place.right - seen.ok_place.left, 105);
  EXPECT_EQ(seen.ok_place.bottom - seen.ok_place.top, 25);
  // No system menu (so no close button), no minimize or maximize button.
  EXPECT_FALSE(seen.style & WS_SYSMENU);
  EXPECT_FALSE(seen.style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  EXPECT_EQ(seen.ok_style & BS_TYPEMASK, BS_PUSHBUTTON);  // not the default button
  EXPECT_TRUE(seen.list_has_focus);
}

// What OK hands back after each way of using the list and the field.
TEST(PickDialogTest, OkHandsBackTheSelectedEntry) {
  Owner owner;
  const std::vector<std::string> names = {"T-100", "T-101", "T-102"};
  const auto pick = [](HWND dialog, int position) {
    // As the user picks from the list: the selection, then its notice.
    SendMessageW(List(dialog), CB_SETCURSEL, position, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPickListId, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(List(dialog)));
  };
  const auto type = [](HWND dialog, const wchar_t* text) {
    // As the user types: the field's text, then its notice.
    SetWindowTextW(List(dialog), text);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPickListId, CBN_EDITCHANGE),
                 reinterpret_cast<LPARAM>(List(dialog)));
  };
  const struct {
    const char* name;
    std::function<void(HWND)> use;
    std::string handed_back;
  } cases[] = {
      {"the second picked", [&](HWND d) { pick(d, 1); }, "T-101"},
      {"nothing picked", [](HWND) {}, ""},
      {"a name typed that is no entry", [&](HWND d) { type(d, L"T-999"); }, ""},
      {"an entry's exact text typed", [&](HWND d) { type(d, L"T-102"); }, "T-102"},
      {"an entry's text typed in other letter case", [&](HWND d) { type(d, L"t-102"); }, ""},
      {"picked, then typed over",
       [&](HWND d) {
         pick(d, 0);
         type(d, L"T-1");
       },
       ""},
      {"picked, then another entry's text typed over",
       [&](HWND d) {
         pick(d, 0);
         type(d, L"T-101");
       },
       "T-101"},
      {"typed, then picked again",
       [&](HWND d) {
         type(d, L"x");
         pick(d, 2);
       },
       "T-102"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WhenShown(owner.window, [&](HWND dialog) {
      c.use(dialog);
      Ok(dialog);
    });
    EXPECT_EQ(ShowPick(owner.window, names), c.handed_back);
  }
}

// Typing into the field for real: the combo box's own edit notices make the
// position -1, even after an entry was picked; what is handed back is then the
// text typed, when it is an entry's.
TEST(PickDialogTest, TypingIntoTheFieldIsNoSelection) {
  Owner owner;
  std::string field;
  WhenShown(owner.window, [&](HWND dialog) {
    SendMessageW(List(dialog), CB_SETCURSEL, 0, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPickListId, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(List(dialog)));
    HWND edit = GetWindow(List(dialog), GW_CHILD);  // the combo box's text field
    SendMessageW(edit, EM_SETSEL, 0, -1);
    for (const wchar_t ch : std::wstring(L"T-101")) SendMessageW(edit, WM_CHAR, ch, 1);
    field = TextOf(List(dialog));
    Ok(dialog);
  });
  EXPECT_EQ(ShowPick(owner.window, {"T-100", "T-101", "T-102"}), "T-101");
  EXPECT_EQ(field, "T-101");
}

// Enter and Escape in the list neither press OK nor close the dialog, nor
// does a close request from outside; Tab moves on to OK, where Enter or
// Space press it; only the owner unloading ends it without OK. The keys go
// through the dialog's own loop, one step a hook.
TEST(PickDialogTest, KeysAndCloseRequests) {
  Owner owner;
  std::vector<std::string> steps;
  const auto focused = [](HWND dialog) -> std::string {
    const HWND focus = GetFocus();
    if (focus == GetDlgItem(dialog, kPickOkId)) return "okbt";
    if (focus == List(dialog) || IsChild(List(dialog), focus)) return "sel_list";
    return "elsewhere";
  };
  WhenShown(owner.window, [&](HWND dialog) {
    SendMessageW(List(dialog), CB_SETCURSEL, 1, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPickListId, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(List(dialog)));
    steps.push_back(focused(dialog));
    testing::PressKey(GetFocus(), VK_RETURN);
    testing::PressKey(GetFocus(), VK_ESCAPE);
    SendMessageW(dialog, WM_CLOSE, 0, 0);
    SendMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    WhenShown(owner.window, [&, dialog](HWND again) {
      steps.push_back(again == dialog ? "still open" : "another window");
      testing::PressKey(GetFocus(), VK_TAB);
      WhenShown(owner.window, [&, dialog](HWND) {
        steps.push_back(focused(dialog));
        testing::PressKey(GetFocus(), VK_RETURN);
      });
    });
  });
  EXPECT_EQ(ShowPick(owner.window, {"T-100", "T-101"}), "T-101");
  EXPECT_EQ(steps, (std::vector<std::string>{"sel_list", "still open", "okbt"}));

  WhenShown(owner.window, [&](HWND dialog) {
    SetFocus(GetDlgItem(dialog, kPickOkId));
    testing::PressKey(GetFocus(), VK_SPACE);
  });
  EXPECT_EQ(ShowPick(owner.window, {"T-100"}), "");

  WhenShown(owner.window, [&](HWND dialog) { SendMessageW(dialog, kEndFromOwner, 0, 0); });
  EXPECT_EQ(ShowPick(owner.window, {"T-100"}), std::nullopt);
}

}  // namespace
}  // namespace fenwold::app::win32
