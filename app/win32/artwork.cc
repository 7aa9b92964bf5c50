/*
 * Draws the column emblem with GDI on a 100 by 100 canvas scaled into a box, and builds on it the
 * main window's faint backdrop, the About box logo bitmap and the program icon. Each function
 * creates its pens, brushes, fonts and memory DCs, restores the DC's previous objects, then
 * deletes what it made.
 */
#include "app/win32/artwork.h"

#include <algorithm>
#include <cmath>

namespace fenwold::app::win32 {

namespace {

constexpr COLORREF kSteel = RGB(0x3d, 0x5a, 0x80);
constexpr COLORREF kShell = RGB(0xdd, 0xe6, 0xf0);
constexpr COLORREF kLiquid = RGB(0x98, 0xc1, 0xd9);

COLORREF Mix(COLORREF colour, COLORREF background, double strength) {
  const auto channel = [&](int c, int b) {
    // Linear blend per channel: steel's red 0x3d (61) over white at 0.22 gives 255 + (61 - 255) *
    // 0.22 = 212.3, so 212.
    return static_cast<BYTE>(std::lround(b + (c - b) * strength));
  };
  return RGB(channel(GetRValue(colour), GetRValue(background)),
             channel(GetGValue(colour), GetGValue(background)),
             channel(GetBValue(colour), GetBValue(background)));
}

}  // namespace

void PaintColumn(HDC dc, const RECT& box, COLORREF background, double strength) {
  // The emblem is drawn on a 100 x 100 canvas scaled to the box.
  const double size = std::min(box.right - box.left, box.bottom - box.top);
  const double scale = size / 100;
  const double x0 = (box.left + box.right - size) / 2;
  const double y0 = (box.top + box.bottom - size) / 2;
  const auto x = [&](double v) { return static_cast<int>(std::lround(x0 + v * scale)); };
  const auto y = [&](double v) { return static_cast<int>(std::lround(y0 + v * scale)); };
  // One sixteenth of the canvas, kept between 1 and 3 pixels: a 32-pixel icon gets 2, anything
  // from 48 pixels up gets 3.
  const int line = std::clamp(static_cast<int>(size / 16), 1, 3);

  HPEN pen = CreatePen(PS_SOLID, line, Mix(kSteel, background, strength));
  HBRUSH shell = CreateSolidBrush(Mix(kShell, background, strength));
  HBRUSH liquid = CreateSolidBrush(Mix(kLiquid, background, strength));
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, shell);

  const double left = 28, right = 72, top = 4, bottom = 96;
  // Corner sizes come from mapped canvas points, so they are rounded the same way as the edges.
  const int round_x = x(22) - x(0), round_y = y(11) - y(0);
  RoundRect(dc, x(left), y(top), x(right), y(bottom), round_x, round_y);
  // The liquid in the sump.
  SelectObject(dc, liquid);
  // The liquid is drawn without an outline, inset by the line width so the shell's outline stays
  // visible.
  SelectObject(dc, GetStockObject(NULL_PEN));
  RoundRect(dc, x(left) + line, y(bottom - 11), x(right) - line + 1, y(bottom) - line + 1, round_x,
            round_y);
  // Trays with their downcomers, alternating sides.
  SelectObject(dc, pen);
  for (int t = 0; t < 4; ++t) {
    // Four trays spread over 76% of the height from 14% down; tray 0 sits at 4 + 12.88 + 8.74 =
    // 25.6 on the canvas.
    const double at = top + (bottom - top) * 0.14 + (bottom - top) * 0.76 / 4 * (t + 0.5);
    const double gap = (right - left) * 0.28;
    // Even trays leave a gap of 28% of the width at the right, odd ones at the left.
    MoveToEx(dc, x(t % 2 == 0 ? left : left + gap), y(at), nullptr);
    LineTo(dc, x(t % 2 == 0 ? right - gap : right), y(at));
  }

  // The created objects are deselected before they are deleted.
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(liquid);
  DeleteObject(shell);
  DeleteObject(pen);
}

void PaintBackdrop(HDC dc, const RECT& area) {
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
  const int height = (area.bottom - area.top) * 9 / 10;
  // The emblem box is square, 90% of the area's height, centred 62% across and standing on the
  // bottom edge: an area 1000 by 600 gives 350..890 across and 60..600 down.
  const int centre = area.left + (area.right - area.left) * 62 / 100;
  const RECT box = {centre - height / 2, area.bottom - height, centre + height / 2, area.bottom};
  PaintColumn(dc, box, window, 0.22);
}

HBITMAP MakerLogo(int width, int height) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
  const RECT all = {0, 0, width, height};
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
  // The emblem fills the square at the left, drawn at full strength.
  PaintColumn(dc, RECT{0, 0, height, height}, face, 1);

  LOGFONTW logfont{};
  // A negative height asks for a character height of two fifths of the bitmap.
  logfont.lfHeight = -height * 2 / 5;
  logfont.lfWeight = FW_BOLD;
  lstrcpynW(logfont.lfFaceName, L"Arial", LF_FACESIZE);
  HFONT font = CreateFontIndirectW(&logfont);
  HGDIOBJ old_font = SelectObject(dc, font);
  SetTextColor(dc, kSteel);
  SetBkMode(dc, TRANSPARENT);
  // The name starts a fifth of the height beyond the emblem's square.
  RECT text = {height + height / 5, 0, width, height};
  DrawTextW(dc, L"DRAVIK", -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old_font);
  DeleteObject(font);
  // The bitmap is deselected from the memory DC before that DC is deleted.
  SelectObject(dc, old_bitmap);
  DeleteDC(dc);
  return bitmap;
}

HICON ProgramIcon(int size) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP colour = CreateCompatibleBitmap(screen, size, size);
  ReleaseDC(nullptr, screen);
  // The mask: what the emblem covers is opaque (0), the rest transparent (1).
  HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
  HDC mask_dc = CreateCompatibleDC(dc);
  HGDIOBJ old_colour = SelectObject(dc, colour);
  HGDIOBJ old_mask = SelectObject(mask_dc, mask);
  const RECT all = {0, 0, size, size};
  const COLORREF key = RGB(255, 0, 255);
  HBRUSH key_brush = CreateSolidBrush(key);
  FillRect(dc, &all, key_brush);
  DeleteObject(key_brush);
  // Painting leaves the key colour wherever the emblem does not cover.
  PaintColumn(dc, all, RGB(255, 255, 255), 1);
  SetBkColor(dc, key);
  // A colour-to-monochrome copy sets bits to 1 where pixels equal the source's background colour.
  BitBlt(mask_dc, 0, 0, size, size, dc, 0, 0, SRCCOPY);  // the key colour becomes 1
  // Where the mask is transparent (1, shown in the background colour) the
  // colour bitmap must be black; elsewhere it keeps its colour (white AND).
  SetBkColor(dc, RGB(0, 0, 0));
  SetTextColor(dc, RGB(255, 255, 255));
  BitBlt(dc, 0, 0, size, size, mask_dc, 0, 0, SRCAND);
  SelectObject(mask_dc, old_mask);
  SelectObject(dc, old_colour);
  DeleteDC(mask_dc);
  DeleteDC(dc);
  // The mask and colour bitmaps are deleted after the icon is created from them.
  ICONINFO info{TRUE, 0, 0, mask, colour};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(mask);
  DeleteObject(colour);
  return icon;
}

}  // namespace fenwold::app::win32
