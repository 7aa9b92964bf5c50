#ifndef FENWOLD_APP_WIN32_ARTWORK_H_
#define FENWOLD_APP_WIN32_ARTWORK_H_

// The program's pictures in GDI, drawn at run time so that the program carries
// no image files: a stylised distillation column as the icon, the background
// of the main window and the logo of the About box (the Qt program draws the
// same emblem).

#include <windows.h>

namespace fenwold::app::win32 {

// The column emblem fitted into `box` (upright, centred), its colours mixed
// with `background` at `strength` (1: the emblem's own colours; less: fainter).
void PaintColumn(HDC dc, const RECT& box, COLORREF background, double strength);

// The main window's background over `area`: the window colour with the emblem
// faintly drawn, standing on the lower edge right of centre.
void PaintBackdrop(HDC dc, const RECT& area);

// The logo of the About box, `width` x `height` pixels on the dialog colour:
// the emblem and the maker's name. The caller deletes it.
HBITMAP MakerLogo(int width, int height);

// The program's icon, `size` pixels square. The caller destroys it.
HICON ProgramIcon(int size);

}  // namespace fenwold::app::win32

#endif  // FENWOLD_APP_WIN32_ARTWORK_H_
