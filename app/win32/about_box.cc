#include "app/win32/about_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/shared/about_box.h"
#include "app/shared/texts.h"
#include "app/shared/twips.h"
#include "app/win32/artwork.h"
#include "app/win32/dialog.h"
#include "app/win32/layout.h"
#include "app/win32/wide.h"

namespace fenwold::app::win32 {

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

constexpr double kSmallestPointSize = 6;

struct AboutState {
  UINT dpi;
  HFONT font = nullptr;
  std::vector<HFONT> smaller_fonts;  // of labels that do not fit at the layout size
  HBITMAP logo = nullptr;
};

// The width of `text` in `font`, in pixels.
int TextWidth(HWND window, HFONT font, const std::wstring& text) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return size.cx;
}

void Build(HWND box, AboutState& state) {
  const UINT dpi = state.dpi;
  state.font = CreateLayoutFont(dpi);
  const RECT picture = TwipsRect(about::kPicture1, dpi);
  state.logo = MakerLogo(picture.right - picture.left, picture.bottom - picture.top);
  HWND logo = AddControl(box, L"STATIC", nullptr, SS_BITMAP, kAboutPictureId, picture, state.font);
  SendMessageW(logo, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(state.logo));
  // A bitmap control sizes itself to the bitmap, which is made to the place.
  SetWindowPos(logo, nullptr, picture.left, picture.top, picture.right - picture.left,
               picture.bottom - picture.top, SWP_NOZORDER | SWP_NOACTIVATE);

  // The box's size first: the labels' room is the client area's.
  const SIZE outer = {TwipsToPixels(about::kOuterWidth, dpi),
                      TwipsToPixels(about::kOuterHeight, dpi)};
  CentreOn(box, GetWindow(box, GW_OWNER), outer);
  RECT client;
  GetClientRect(box, &client);

  int id = kAboutFirstLabelId;
  for (const about::Label& label : about::Labels()) {
    // A text wider than its place may run on to the right margin of the box
    // (as wide as the left one); one wider still is set in a smaller font,
    // so that the box keeps its size and no text is cut.
    RECT place = TwipsRect(label.place, dpi);
    place.right = std::max(place.right, client.right - place.left);
    const std::wstring text = Wide(label.text);
    HFONT font = state.font;
    for (double points = kLayoutPointSize;
         TextWidth(box, font, text) > place.right - place.left && points > kSmallestPointSize;) {
      points -= 0.5;
      if (font != state.font) DeleteObject(font);
      font = CreateLayoutFont(dpi, points);
    }
    if (font != state.font) state.smaller_fonts.push_back(font);
    AddControl(box, L"STATIC", text.c_str(), SS_LEFTNOWORDWRAP | SS_NOPREFIX, id++, place, font);
  }
  AddControl(box, L"BUTTON", Wide(texts::kOk).c_str(), BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK,
             TwipsRect(about::kOkPlace, dpi), state.font);
  SendMessageW(box, DM_SETDEFID, IDOK, 0);
}

INT_PTR CALLBACK AboutProcedure(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
  AboutState* state = DialogState<AboutState>(box, message, lparam);
  if (EndWhenOwnerAsks(box, message)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      Build(box, *state);
      SetFocus(GetDlgItem(box, IDOK));
      return FALSE;  // the focus is set
    case WM_CTLCOLORSTATIC:
      // lblTitl is black on the dialog's background.
      if (GetDlgCtrlID(reinterpret_cast<HWND>(lparam)) == kAboutFirstLabelId) {
        SetTextColor(reinterpret_cast<HDC>(wparam), RGB(0, 0, 0));
        SetBkColor(reinterpret_cast<HDC>(wparam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
      }
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) EndDialog(box, IDOK);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void ShowAbout(HWND owner, UINT dpi) {
  AboutState state{dpi != 0 ? dpi : DpiOf(owner), nullptr, {}, nullptr};
  RunModal(owner, kStyle, kExStyle, Wide(about::kCaption), AboutProcedure, &state);
  DeleteObject(state.font);
  for (HFONT font : state.smaller_fonts) DeleteObject(font);
  DeleteObject(state.logo);
}

}  // namespace fenwold::app::win32
