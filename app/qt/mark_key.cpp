#include "app/qt/mark_key.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/qt/profile_marks.h"

namespace fenwold::app {

namespace {

// The mark of `style` as the charts draw it, centred in a square of `side`
// pixels.
QPixmap Drawn(const MarkStyle& style, int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  if (style.hollow) {
    painter.setPen(QPen(style.colour, 2.5));
    painter.setBrush(Qt::NoBrush);
  } else {
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(style.colour);
  }
  const double r = style.size / 2 - 1;
  const QPointF c(side / 2.0, side / 2.0);
  QPainterPath path;
  switch (style.shape) {
    case QScatterSeries::MarkerShapeCircle:
      path.addEllipse(c, r, r);
      break;
    case QScatterSeries::MarkerShapeRotatedRectangle:
      path.moveTo(c + QPointF(0, -r));
      path.lineTo(c + QPointF(r, 0));
      path.lineTo(c + QPointF(0, r));
      path.lineTo(c + QPointF(-r, 0));
      path.closeSubpath();
      break;
    case QScatterSeries::MarkerShapeTriangle:
      path.moveTo(c + QPointF(0, -r));
      path.lineTo(c + QPointF(r, r));
      path.lineTo(c + QPointF(-r, r));
      path.closeSubpath();
      break;
    default:
      path.addRect(QRectF(c - QPointF(r, r), c + QPointF(r, r)));
      break;
  }
  painter.drawPath(path);
  return pixmap;
}

}  // namespace

MarkKey::MarkKey(QWidget* parent) : QWidget(parent) {
  setObjectName("markKey");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 0);
  // The kinds drawn on top first: the order a reader looks for them in.
  for (int k = kNumMarkKinds - 1; k >= 0; --k) {
    const MarkStyle& style = StyleOf(static_cast<MarkKind>(k));
    auto* shape = new QLabel;
    shape->setPixmap(Drawn(style, 20));
    auto* name = new QLabel(style.name);
    name->setObjectName("markName");
    layout->addWidget(shape);
    layout->addWidget(name);
    layout->addSpacing(12);
  }
  layout->addStretch(1);
}

}  // namespace fenwold::app
