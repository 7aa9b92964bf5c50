// The About box: its texts and controls, its outer size in twips at two
// screen densities, and Enter, Escape and OK closing it.
#include "app/win32/about_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shared/about_box.h"
#include "win32_test_support.h"

namespace fenwold::app::win32 {
namespace {

using testing::OuterSize;
using testing::Owner;
using testing::TextOf;
using testing::WhenShown;

// The width of a control's text in the control's font.
int TextWidth(HWND control) {
  const std::wstring text = Wide(TextOf(control));
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size.cx;
}

TEST(AboutBoxTest, TextsAndControls) {
  Owner owner;
  struct {
    std::string caption;
    std::string texts[7];
    std::string ok;
    bool ok_default = false;
    bool picture = false;
    LONG_PTR style = 0;
    LONG_PTR ex_style = 0;
    HWND owner = nullptr;
  } seen;
  WhenShown(owner.window, [&](HWND box) {
    seen.caption = TextOf(box);
    for (int i = 0; i < 7; ++i) seen.texts[i] = TextOf(GetDlgItem(box, kAboutFirstLabelId + i));
    HWND ok = GetDlgItem(box, IDOK);
    seen.ok = TextOf(ok);
    seen.ok_default = (GetWindowLongPtrW(ok, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    seen.picture = SendDlgItemMessageW(box, kAboutPictureId, STM_GETIMAGE, IMAGE_BITMAP, 0) != 0;
    seen.style = GetWindowLongPtrW(box, GWL_STYLE);
    seen.ex_style = GetWindowLongPtrW(box, GWL_EXSTYLE);
    seen.owner = GetWindow(box, GW_OWNER);
    SendMessageW(ok, BM_CLICK, 0, 0);
  });
  ShowAbout(owner.window);
  EXPECT_EQ(seen.caption, "About Fenwold");
  const std::string expected[] = {
      "Fenwold version 1.9",
      about::kNotice,
      "Please contact Dravik ORVEL for technical support",
      std::string("Tel : ") + about::kTelephone,
      std::string("Fax : ") + about::kFax,
      std::string("Email : ") + about::kEmail,
      std::string("Web : ") + about::kWeb,
  };
  for (int i = 0; i < 7; ++i) EXPECT_EQ(seen.texts[i], expected[i]) << "label " << i;
  EXPECT_EQ(seen.ok, "OK");
  EXPECT_TRUE(seen.ok_default);
  EXPECT_TRUE(seen.picture);
  EXPECT_FALSE(seen.style & WS_MINIMIZEBOX);
  EXPECT_FALSE(seen.style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(seen.ex_style & WS_EX_APPWINDOW);  // owned: not in the task bar
  EXPECT_EQ(seen.owner, owner.window);
  EXPECT_TRUE(IsWindowEnabled(owner.window));  // enabled again once the box closed
}

// 4680 x 3990 twips with the frame: 312 x 266 pixels at 96 dots per inch,
// 468 x 399 at 144; OK at its place inside, scaled alike; every text whole
// within the box.
TEST(AboutBoxTest, OuterSizeInTwipsAtEachDensity) {
  Owner owner;
  const struct {
    UINT dpi;
    SIZE outer;
    RECT ok;  // in the client area
  } cases[] = {
      {96, {312, 266}, {96, 208, 96 + 84, 208 + 23}},
      {144, {468, 399}, {144, 312, 144 + 126, 312 + 35}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    SIZE outer{};
    RECT ok{};
    bool disabled_meanwhile = false;
    std::vector<std::string> cut;  // labels whose text is wider than the label
    WhenShown(owner.window, [&](HWND box) {
      outer = OuterSize(box);
      ok = testing::ControlRect(box, IDOK);
      disabled_meanwhile = !IsWindowEnabled(owner.window);
      for (int id = kAboutFirstLabelId; id < kAboutFirstLabelId + 7; ++id) {
        HWND label = GetDlgItem(box, id);
        const RECT place = testing::ControlRect(box, id);
        RECT client;
        GetClientRect(box, &client);
        if (TextWidth(label) > place.right - place.left || place.right > client.right)
          cut.push_back(TextOf(label));
      }
      EndDialog(box, IDOK);
    });
    ShowAbout(owner.window, c.dpi);
    EXPECT_EQ(outer.cx, c.outer.cx);
    EXPECT_EQ(outer.cy, c.outer.cy);
    // The client area starts below the caption: OK's place is relative to it.
    EXPECT_EQ(ok.left, c.ok.left);
    EXPECT_EQ(ok.right - ok.left, c.ok.right - c.ok.left);
    EXPECT_EQ(ok.bottom - ok.top, c.ok.bottom - c.ok.top);
    EXPECT_TRUE(disabled_meanwhile);
    EXPECT_EQ(cut, std::vector<std::string>{});
  }
}

TEST(AboutBoxTest, EnterEscapeAndOkCloseIt) {
  Owner owner;
  for (const UINT key : {VK_RETURN, VK_ESCAPE}) {
    SCOPED_TRACE(key);
    bool shown = false;
    WhenShown(owner.window, [&](HWND box) {
      shown = true;
      testing::PressKey(GetFocus() != nullptr ? GetFocus() : box, key);
    });
    ShowAbout(owner.window);  // returns only when the box has closed
    EXPECT_TRUE(shown);
  }
}

}  // namespace
}  // namespace fenwold::app::win32
