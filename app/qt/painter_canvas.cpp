#include "app/qt/painter_canvas.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <memory>

namespace fenwold::app {

namespace {

QColor ColourOf(chart::Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

QPen PenOf(const chart::Pen& pen) {
  QPen qpen(ColourOf(pen.colour), pen.width, pen.dashed ? Qt::DashLine : Qt::SolidLine,
            Qt::RoundCap, Qt::RoundJoin);
  if (pen.dashed) qpen.setCapStyle(Qt::FlatCap);  // dashes as long as they are drawn
  return qpen;
}

// Lines up to this wide are drawn as hairlines side by side.
constexpr double kMostHairlineWidth = 2;

QFont FontOf(QFont font, double size, bool bold) {
  font.setPixelSize(std::max(1, static_cast<int>(size + 0.5)));
  font.setBold(bold);
  return font;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
}

PainterCanvas::~PainterCanvas() { painter_.restore(); }

void PainterCanvas::Line(chart::Point from, chart::Point to, const chart::Pen& pen) {
  painter_.setPen(PenOf(pen));
  painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void PainterCanvas::Polyline(const std::vector<chart::Point>& points, const chart::Pen& pen) {
  if (points.empty()) return;
  if (points.size() == 1) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ColourOf(pen.colour));
    painter_.drawEllipse(QPointF(points[0].x, points[0].y), pen.width, pen.width);
    painter_.setBrush(Qt::NoBrush);
    return;
  }
  QPolygonF line;
  line.reserve(static_cast<qsizetype>(points.size()));
  for (const chart::Point& p : points) line.append(QPointF(p.x, p.y));
  painter_.setBrush(Qt::NoBrush);
  if (pen.width <= 1 || pen.width > kMostHairlineWidth) {
    painter_.setPen(PenOf(pen));
    painter_.drawPolyline(line);
    return;
  }
  // A curve's line, up to 2 pixels wide, as three hairlines: one through the
  // points, one shifted right and one down by the width beyond a pixel.
  // Antialiased hairlines take Qt's fast path; a wider pen is stroked as an
  // outline, about a hundred times slower over 200 curves of 1,000 points.
  QPen hairline(ColourOf(pen.colour), 1);
  hairline.setCosmetic(true);
  if (pen.dashed) {
    hairline.setDashPattern({4 * pen.width, 2 * pen.width});  // as the wide pen's, in pixels
    hairline.setCapStyle(Qt::FlatCap);
  }
  painter_.setPen(hairline);
  const double beyond = pen.width - 1;
  for (const QPointF shift : {QPointF(0, 0), QPointF(beyond, 0), QPointF(0, beyond)}) {
    painter_.save();
    painter_.translate(shift);
    painter_.drawPolyline(line);
    painter_.restore();
  }
}

void PainterCanvas::Mark(chart::Point at, const chart::MarkStyle& style) {
  if (style.hollow) {
    painter_.setPen(QPen(ColourOf(style.colour), chart::kHollowMarkWidth));
    painter_.setBrush(Qt::NoBrush);
  } else {
    painter_.setPen(QPen(Qt::white, 1));  // parts a mark from the one below it
    painter_.setBrush(ColourOf(style.colour));
  }
  const double r = style.size / 2 - 1;
  const QPointF c(at.x, at.y);
  QPainterPath path;
  switch (style.shape) {
    case chart::MarkShape::kCircle:
      path.addEllipse(c, r, r);
      break;
    case chart::MarkShape::kDiamond:
      path.moveTo(c + QPointF(0, -r));
      path.lineTo(c + QPointF(r, 0));
      path.lineTo(c + QPointF(0, r));
      path.lineTo(c + QPointF(-r, 0));
      path.closeSubpath();
      break;
    case chart::MarkShape::kTriangle:
      path.moveTo(c + QPointF(0, -r));
      path.lineTo(c + QPointF(r, r));
      path.lineTo(c + QPointF(-r, r));
      path.closeSubpath();
      break;
    case chart::MarkShape::kSquare:
      path.addRect(QRectF(c - QPointF(r, r), c + QPointF(r, r)));
      break;
  }
  painter_.drawPath(path);
  painter_.setBrush(Qt::NoBrush);
}

void PainterCanvas::Text(chart::Point at, std::string_view text, const chart::TextStyle& style) {
  const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFont font = FontOf(painter_.font(), style.size, style.bold);
  const double width = QFontMetricsF(font).horizontalAdvance(string);
  const double shift = style.align == chart::Align::kStart    ? 0
                       : style.align == chart::Align::kMiddle ? -width / 2
                                                              : -width;
  painter_.save();
  painter_.setFont(font);
  painter_.setPen(ColourOf(style.colour));
  painter_.translate(at.x, at.y);
  if (!style.upright) painter_.rotate(-90);
  painter_.drawText(QPointF(shift, 0), string);
  painter_.restore();
}

void PainterCanvas::Clip(const chart::Rect& area) {
  painter_.setClipRect(QRectF(area.x, area.y, area.width, area.height));
}

void PainterCanvas::Unclip() { painter_.setClipping(false); }

chart::MeasureText MeasureIn(const QFont& font) {
  // The metrics of each size asked for, made once: a layout measures every
  // label of a chart at one or two sizes.
  auto metrics = std::make_shared<std::vector<std::pair<int, QFontMetricsF>>>();
  return [font, metrics](std::string_view text, double size) {
    const int pixels = std::max(1, static_cast<int>(size + 0.5));
    auto found = std::find_if(metrics->begin(), metrics->end(),
                              [pixels](const auto& m) { return m.first == pixels; });
    if (found == metrics->end()) {
      // Bold text (the title) is measured as bold: a little wider.
      metrics->emplace_back(pixels, QFontMetricsF(FontOf(font, pixels, true)));
      found = metrics->end() - 1;
    }
    return found->second.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
}

}  // namespace fenwold::app
