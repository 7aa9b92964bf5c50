/*
 * Qt conversions between twips and pixels, using a widget's logical DPI (horizontal for left and
 * width, vertical for top and height), plus the layout font for dialogs placed in twips.
 */
#include "app/twips.h"

#include <QFont>
#include <QWidget>
#include <QtMath>

namespace fenwold::app {

// qRound rounds to the nearest integer, halves away from zero.
int TwipsToPixels(double twips, double dpi) { return qRound(twips * dpi / kTwipsPerInch); }

float PixelsToTwips(int pixels, double dpi) {
  return static_cast<float>(pixels * kTwipsPerInch / dpi);
}

float TwipsOf(int pixels, double dpi, float previous) {
  return TwipsToPixels(previous, dpi) == pixels ? previous : PixelsToTwips(pixels, dpi);
}

QRect TwipsRect(const QWidget& widget, double left, double top, double width, double height) {
  return QRect(
      QPoint(TwipsToPixels(left, widget.logicalDpiX()), TwipsToPixels(top, widget.logicalDpiY())),
      TwipsSize(widget, width, height));
}

QSize TwipsSize(const QWidget& widget, double width, double height) {
  return QSize(TwipsToPixels(width, widget.logicalDpiX()),
               TwipsToPixels(height, widget.logicalDpiY()));
}

void UseLayoutFont(QWidget& dialog) {
  // Only the point size changes; the dialog keeps its font family.
  QFont font = dialog.font();
  font.setPointSize(kLayoutPointSize);
  dialog.setFont(font);
}

}  // namespace fenwold::app
