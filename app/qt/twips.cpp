/*
 * Turns twip measures into pixel rectangles and sizes for a widget, using its logical dots per
 * inch on each axis separately, and sets a dialog's font to the layout point size.
 */
#include "app/qt/twips.h"

#include <QFont>
#include <QWidget>

namespace fenwold::app {

QRect TwipsRect(const QWidget& widget, double left, double top, double width, double height) {
  return QRect(
      QPoint(TwipsToPixels(left, widget.logicalDpiX()), TwipsToPixels(top, widget.logicalDpiY())),
      TwipsSize(widget, width, height));
}

QRect TwipsRect(const QWidget& widget, const TwipsBox& place) {
  return TwipsRect(widget, place.left, place.top, place.width, place.height);
}

// At 96 dots per inch, 13500 by 8400 twips give 900 by 560 pixels.
QSize TwipsSize(const QWidget& widget, double width, double height) {
  return QSize(TwipsToPixels(width, widget.logicalDpiX()),
               TwipsToPixels(height, widget.logicalDpiY()));
}

void UseLayoutFont(QWidget& dialog) {
  QFont font = dialog.font();
  font.setPointSize(kLayoutPointSize);
  dialog.setFont(font);
}

}  // namespace fenwold::app
