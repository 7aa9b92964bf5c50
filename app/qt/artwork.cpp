#include "app/qt/artwork.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>

namespace fenwold::app {

namespace {

// The emblem is drawn on a 100 x 100 canvas and scaled to its box.
constexpr double kCanvas = 100;

const QColor kSteel(0x3d, 0x5a, 0x80);
const QColor kShell(0xdd, 0xe6, 0xf0);
const QColor kLiquid(0x98, 0xc1, 0xd9);

}  // namespace

void PaintColumn(QPainter& painter, const QRectF& box, bool detailed) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double scale = std::min(box.width(), box.height()) / kCanvas;
  painter.translate(box.center());
  painter.scale(scale, scale);
  painter.translate(-kCanvas / 2, -kCanvas / 2);

  // Where the shell stands: centred alone, left of centre with its equipment.
  const double left = 28;
  const double width = detailed ? 26 : 44;
  const double top = detailed ? 10 : 4;
  const double bottom = detailed ? 90 : 96;
  const double right = left + width;
  // Strokes from 1 to 3 pixels wide, whatever the size.
  const double size = std::min(box.width(), box.height());
  const double line = std::clamp(size / (detailed ? 80 : 16), 1.0, 3.0) / scale;
  QPen pen(kSteel, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

  if (detailed) {
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Overhead vapour to the condenser, reflux drum, reflux back to the top tray.
    const double mid = left + width / 2;
    painter.drawPolyline(QPolygonF({{mid, top}, {mid, 4}, {80, 4}, {80, 14}}));
    painter.setBrush(kShell);
    painter.drawEllipse(QPointF(80, 19), 6, 6);
    painter.drawLine(QPointF(80, 25), QPointF(80, 30));
    painter.drawRoundedRect(QRectF(68, 30, 24, 9), 4.5, 4.5);
    painter.drawPolyline(QPolygonF({{68, 34.5}, {right + 4, 34.5}, {right + 4, 24}, {right, 24}}));
    // Bottoms to the reboiler and vapour back.
    painter.drawPolyline(QPolygonF({{mid, bottom}, {mid, 96}, {80, 96}, {80, 86}}));
    painter.drawRoundedRect(QRectF(72, 72, 16, 14), 3, 3);
    painter.drawPolyline(QPolygonF({{72, 76}, {right, 76}}));
    // Feed on the middle tray.
    painter.drawLine(QPointF(8, 50), QPointF(left, 50));
    painter.drawPolyline(QPolygonF({{left - 6, 46}, {left, 50}, {left - 6, 54}}));
  }

  // The shell, with a liquid level in the sump.
  QPainterPath shell;
  shell.addRoundedRect(QRectF(left, top, width, bottom - top), width / 2, width / 4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kShell);
  painter.drawPath(shell);
  painter.save();
  painter.setClipPath(shell);
  painter.fillRect(QRectF(left, bottom - (bottom - top) * 0.12, width, bottom), kLiquid);
  painter.restore();

  // Trays with their downcomers, alternating sides.
  const int trays = detailed ? 7 : 4;
  const double step = (bottom - top) * 0.76 / trays;
  for (int t = 0; t < trays; ++t) {
    const double y = top + (bottom - top) * 0.14 + step * (t + 0.5);
    const bool from_left = t % 2 == 0;
    const double gap = width * 0.28;
    painter.setPen(pen);
    painter.drawLine(QPointF(from_left ? left : left + gap, y),
                     QPointF(from_left ? right - gap : right, y));
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(pen);
  painter.drawPath(shell);
  painter.restore();
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintColumn(painter, QRectF(0, 0, size, size), false);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

void PaintBackdrop(QPainter& painter, const QRect& area, const QPalette& palette) {
  const QColor window = palette.color(QPalette::Window);
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0, window.lighter(104));
  sky.setColorAt(1, window.darker(106));
  painter.fillRect(area, sky);

  // The emblem, faint, standing on the lower edge right of centre.
  painter.save();
  painter.setOpacity(0.22);
  const double height = area.height() * 0.9;
  const QRectF box(area.left() + area.width() * 0.62 - height / 2, area.bottom() - height, height,
                   height);
  PaintColumn(painter, box, true);
  painter.restore();
}

QPixmap MakerLogo(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  const int h = size.height();
  PaintColumn(painter, QRectF(0, 0, h, h), false);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(h * 2 / 5);
  font.setLetterSpacing(QFont::PercentageSpacing, 110);
  painter.setFont(font);
  painter.setPen(kSteel);
  painter.drawText(QRect(h + h / 5, 0, size.width() - h, h), Qt::AlignLeft | Qt::AlignVCenter,
                   "DRAVIK");
  return pixmap;
}

}  // namespace fenwold::app
