#ifndef FENWOLD_APP_QT_PAINTER_CANVAS_H_
#define FENWOLD_APP_QT_PAINTER_CANVAS_H_

// The charts' canvas (chart/canvas.h) over a QPainter: what the profile view
// draws its charts with, on the screen and in PNG pictures. Lines and marks
// are antialiased; a polyline up to 2 pixels wide is drawn as hairlines side
// by side (as wide, and fast enough for 200 curves of 1,000 stages at every
// repaint). Texts are in the painter's font family at the size asked for.
// The painter is left in the state it was given in.

#include <QFont>
#include <QPainter>

#include "chart/canvas.h"
#include "chart/layout.h"

namespace fenwold::app {

class PainterCanvas : public chart::Canvas {
 public:
  // Draws with `painter`, which must outlive the canvas.
  explicit PainterCanvas(QPainter& painter);
  ~PainterCanvas() override;

  void Line(chart::Point from, chart::Point to, const chart::Pen& pen) override;
  void Polyline(const std::vector<chart::Point>& points, const chart::Pen& pen) override;
  void Mark(chart::Point at, const chart::MarkStyle& style) override;
  void Text(chart::Point at, std::string_view text, const chart::TextStyle& style) override;
  void Clip(const chart::Rect& area) override;
  void Unclip() override;

 private:
  QPainter& painter_;
};

// The width of texts in `font`'s family, as the chart layout measures them
// (chart/layout.h): what PainterCanvas draws them at.
chart::MeasureText MeasureIn(const QFont& font);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_PAINTER_CANVAS_H_
