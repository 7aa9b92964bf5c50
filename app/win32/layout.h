#ifndef FENWOLD_APP_WIN32_LAYOUT_H_
#define FENWOLD_APP_WIN32_LAYOUT_H_

// Windows placed in twips, at a window's dots per inch. The program is aware
// of each monitor's DPI (its manifest), so a window's DPI is that of the
// monitor it is on, and twips give the same physical size on every monitor.

#include <windows.h>

#include "app/shared/twips.h"

namespace fenwold::app::win32 {

// The dots per inch of `window`'s monitor; of the system when `window` is
// null.
UINT DpiOf(HWND window);

// A place in twips as a rectangle of pixels at `dpi` (left, top, right,
// bottom).
RECT TwipsRect(const TwipsBox& twips, UINT dpi);

// The window system's message font at `points` and `dpi`: at kLayoutPointSize,
// the font the dialogs placed in twips were laid out for. The caller deletes
// it (DeleteObject) when the window that uses it is gone.
HFONT CreateLayoutFont(UINT dpi, double points = kLayoutPointSize);

// Creates a child control of `parent` at `place` (pixels) with `font`.
HWND AddControl(HWND parent, const wchar_t* window_class, const wchar_t* text, DWORD style, int id,
                const RECT& place, HFONT font);

// The outer rectangle of a window whose client area is `client` pixels big,
// with `style` and `ex_style` and no menu, at `dpi`: its width and height.
SIZE OuterSizeOfClient(SIZE client, DWORD style, DWORD ex_style, UINT dpi);

}  // namespace fenwold::app::win32

#endif  // FENWOLD_APP_WIN32_LAYOUT_H_
