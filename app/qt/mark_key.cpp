#include "app/qt/mark_key.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "app/qt/painter_canvas.h"
#include "chart/marks.h"

namespace fenwold::app {

namespace {

// The mark of `style` as the charts draw it, centred in a square of `side`
// pixels.
QPixmap Drawn(const chart::MarkStyle& style, int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  PainterCanvas canvas(painter);
  canvas.Mark({side / 2.0, side / 2.0}, style);
  return pixmap;
}

}  // namespace

MarkKey::MarkKey(QWidget* parent) : QWidget(parent) {
  setObjectName("markKey");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 0);
  // The kinds drawn on top first: the order a reader looks for them in.
  for (int k = chart::kNumMarkKinds - 1; k >= 0; --k) {
    const chart::MarkStyle& style = chart::StyleOf(static_cast<chart::MarkKind>(k));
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
