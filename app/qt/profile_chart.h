#ifndef FENWOLD_APP_QT_PROFILE_CHART_H_
#define FENWOLD_APP_QT_PROFILE_CHART_H_

// One chart of the profile view: a chart of the profile set
// (chart/profile_set.h), laid out over the widget (chart/layout.h) and drawn
// with QPainter through the charts' Draw (chart/draw.h). The chart belongs to
// the view; after changing it (ticks, scale, comparison) the view calls Fit.
// At its minimum size the axis labels and titles are whole.
//
// Zoom and pan with the mouse: the wheel zooms round the pointer, a drag
// pans, a double-click resets (chart/chart_window.h). The chart takes
// keyboard focus (a click or Tab; a frame in the highlight colour shows it):
// + and - zoom, the arrow keys pan, Home resets. Zoomed or not, the ticks
// stay on whole stages and round values.
//
// The tooltip at the pointer (chart/hit_test.h: TipText) stays while the
// pointer rests on the plot. Moving over a curve with a key (its component)
// reports the key (hovered); Emphasise draws that curve thicker and above the
// others, under the marks.

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>

#include "chart/canvas.h"
#include "chart/chart_window.h"
#include "chart/layout.h"
#include "chart/profile_set.h"

namespace fenwold::app {

class ProfileChart : public QWidget {
  Q_OBJECT

 public:
  // Draws `model` (which must outlive the widget), with its `key` parts
  // (the view names the marks once under the charts).
  ProfileChart(const chart::Chart& model, chart::KeyParts key, QWidget* parent = nullptr);

  const chart::Chart& model() const { return model_; }
  // The chart as drawn now: laid out over the widget, showing the zoomed
  // window.
  chart::ChartLayout Layout() const;

  // Spans the axes over the chart as it is now (its home window), forgetting
  // any zoom: what Home goes back to. Repaints.
  void Fit();

  // Draws the curve with `key` thicker and above the others; -1: none.
  void Emphasise(int key);
  int emphasised() const { return emphasised_; }

  // The tooltip text at `value` (stage, value), in the chart's coordinates;
  // empty off the column's stages.
  QString TipAt(QPointF value) const;

  // Draws on `canvas` what the widget shows (without the focus frame).
  void DrawShown(chart::Canvas& canvas) const;
  // Draws the chart as it is shown (zoom and emphasis too) on `canvas`, in a frame of `size` pixels
  // with texts of `text_size` pixels measured by `measure`, and a key of `key`'s parts.
  void DrawOn(chart::Canvas& canvas, QSizeF size, double text_size,
              const chart::MeasureText& measure, chart::KeyParts key) const;
  // The size of the texts on the screen, in pixels.
  double textSize() const;

 signals:
  // The key of the curve under the pointer, -1 when there is none.
  void hovered(int key);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  chart::ChartLayout LayoutIn(QSizeF size, double text_size, const chart::MeasureText& measure,
                              chart::KeyParts key) const;
  void Show(const chart::ChartWindow& window);

  const chart::Chart& model_;
  chart::KeyParts key_;
  chart::ChartWindow window_;
  int emphasised_ = -1;
  bool dragging_ = false;
  QPointF last_drag_;
};

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_PROFILE_CHART_H_
