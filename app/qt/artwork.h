#ifndef FENWOLD_APP_QT_ARTWORK_H_
#define FENWOLD_APP_QT_ARTWORK_H_

// The program's pictures, drawn at run time so that the program carries no
// image files: a stylised distillation column as the icon, the background of
// the main window and the logo of the About box.

#include <QIcon>
#include <QPixmap>
#include <QRect>

class QPainter;
class QPalette;

namespace fenwold::app {

// The column emblem, fitted into `box` (kept upright, centred). With
// `detailed`, also the overhead line, condenser drum and reboiler.
void PaintColumn(QPainter& painter, const QRectF& box, bool detailed);

// The program's icon, at the usual icon sizes.
QIcon ProgramIcon();

// The main window's background: the window colour of `palette` with the
// emblem faintly drawn over the whole of `area`.
void PaintBackdrop(QPainter& painter, const QRect& area, const QPalette& palette);

// The logo of the About box, `size` pixels: the emblem and the maker's name.
QPixmap MakerLogo(QSize size);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_ARTWORK_H_
