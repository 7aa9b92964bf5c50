/*
 * Converts places given in twips into pixel rectangles at a window's dots per inch, and builds
 * windows from them. It makes the window system's message font at that density, creates child
 * controls that use it, and works out how big a window's outer rectangle must be to hold a given
 * client area.
 */
#include "app/win32/layout.h"

#include <cmath>

#include "app/shared/twips.h"

namespace fenwold::app::win32 {

UINT DpiOf(HWND window) {
  const UINT dpi = window != nullptr ? GetDpiForWindow(window) : GetDpiForSystem();
  // A zero answer falls back to 96, the default density.
  return dpi != 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

RECT TwipsRect(const TwipsBox& twips, UINT dpi) {
  // The width and height are converted separately and added to the converted corner, so the size
  // in pixels does not depend on where the box lies.
  const int left = TwipsToPixels(twips.left, dpi);
  const int top = TwipsToPixels(twips.top, dpi);
  return {left, top, left + TwipsToPixels(twips.width, dpi),
          top + TwipsToPixels(twips.height, dpi)};
}

HFONT CreateLayoutFont(UINT dpi, double points) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  LOGFONTW font{};
  if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
    font = metrics.lfMessageFont;
  else
    lstrcpynW(font.lfFaceName, L"MS Shell Dlg 2", LF_FACESIZE);
  // A negative height asks for the character height, not the cell height: 9 points at 144 dpi
  // gives lround(18) = 18, so -18.
  font.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72));
  // A width of zero lets the font mapper match the width to the height.
  font.lfWidth = 0;
  return CreateFontIndirectW(&font);
}

HWND AddControl(HWND parent, const wchar_t* window_class, const wchar_t* text, DWORD style, int id,
                const RECT& place, HFONT font) {
  HWND control = CreateWindowExW(0, window_class, text, WS_CHILD | WS_VISIBLE | style, place.left,
                                 place.top, place.right - place.left, place.bottom - place.top,
                                 parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

SIZE OuterSizeOfClient(SIZE client, DWORD style, DWORD ex_style, UINT dpi) {
  RECT rect = {0, 0, client.cx, client.cy};
  // FALSE: no menu bar is counted.
  AdjustWindowRectExForDpi(&rect, style, FALSE, ex_style, dpi);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace fenwold::app::win32
