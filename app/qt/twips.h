#ifndef FENWOLD_APP_QT_TWIPS_H_
#define FENWOLD_APP_QT_TWIPS_H_

// Places and sizes given in twips (app/shared/twips.h), in pixels of a
// widget's screen, and the font the dialogs placed in twips were laid out for.

#include <QRect>
#include <QSize>

#include "app/shared/twips.h"

class QWidget;

namespace fenwold::app {

// A place (left, top) and size given in twips, in pixels of `widget`'s screen.
QRect TwipsRect(const QWidget& widget, double left, double top, double width, double height);
QRect TwipsRect(const QWidget& widget, const TwipsBox& place);
QSize TwipsSize(const QWidget& widget, double width, double height);

// Sets `dialog`'s font to kLayoutPointSize points in the application's family.
void UseLayoutFont(QWidget& dialog);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_TWIPS_H_
