#ifndef FENWOLD_APP_QT_PROFILE_CHART_H_
#define FENWOLD_APP_QT_PROFILE_CHART_H_

// One chart of the profile view: curves of values by stage, the stage axis
// along the bottom (whole stages ticked, half a stage of room beyond each
// end: chart/stage_ticks.h), the value axis up the side (round ticks,
// whole labels: chart/value_span.h), and the marks of the column's
// streams (profile_marks.h) on its first curve shown. At its minimum size the
// axis labels and titles are whole.
//
// Zoom and pan with the mouse: the wheel zooms round the pointer, a drag
// pans, a double-click resets. The chart takes keyboard focus (a click or
// Tab; a frame in the highlight colour shows it): + and - zoom, the arrow
// keys pan, Home resets. Zoomed or not, the ticks stay on whole stages and
// round values.
//
// The tooltip at the pointer (TipAt) names the stage, the value of the curve
// nearest the pointer and of every curve within a few pixels of it (so that
// curves of one colour are told apart by name), and the streams marked on
// that stage. A curve may carry a key (its component): moving over it
// reports the key (hovered), and Emphasise draws that curve thicker and above
// the others.
//
// A second file's profiles are compared on the same chart: each compared curve
// belongs to one of the chart's own, drawn dashed in its colour above it, shown
// while it is, with its key, and named in the tooltip by the name it is given
// (the legend names the chart's own curves alone). The axes span the compared
// curves too; the marks stay on the chart's own curves.

#include <QChartView>
#include <QColor>
#include <QPointF>
#include <QString>
#include <array>
#include <vector>

#include "app/qt/profile_marks.h"

class QAbstractAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;

namespace fenwold::app {

class ProfileChart : public QChartView {
  Q_OBJECT

 public:
  // How the value axis spans the curves shown: their own range (round ends),
  // 0 to 1 (mole fractions), or whole decades on a log axis (values of 0 or
  // less are left out of the curves then).
  enum class Scale { kFitted, kWhole, kLog };

  struct Options {
    QString title;
    QString value_title;    // the value axis, with its unit: "Pressure (kPa)"
    QString unit;           // after a value in the tooltip; empty for none
    bool curves_in_legend;  // the legend names the curves (the marks never: MarkKey does)
  };

  ProfileChart(const Options& options, int stages, std::vector<MarkedStream> marks,
               QWidget* parent = nullptr);

  // A curve of `values` (stage k + 1 is values[k]; values that are not
  // finite are left out), drawn in `colour`, with `key` (-1: none).
  QLineSeries* AddCurve(const QString& name, const std::vector<double>& values,
                        const QColor& colour, int key = -1);
  // Shows or hides one of the chart's own curves, and the curves compared with it.
  void ShowCurve(QLineSeries* curve, bool shown);

  // A curve of `values` compared with `of` (one of the chart's own curves).
  // The axes keep their span until Fit.
  QLineSeries* AddComparedCurve(QLineSeries* of, const QString& name,
                                const std::vector<double>& values);
  // Takes every compared curve off the chart.
  void RemoveComparedCurves();

  void SetScale(Scale scale);
  Scale scale() const { return scale_; }
  // Spans the value axis over the curves shown (by the scale) and the stage
  // axis over the column, and forgets any zoom: what Home goes back to.
  void Fit();
  void ResetZoom();

  // Draws the curve with `key` thicker and above the others; -1: none.
  void Emphasise(int key);
  int emphasised() const { return emphasised_; }

  // The tooltip text at `value` (stage, value), in the chart's coordinates;
  // empty off the column's stages.
  QString TipAt(QPointF value) const;

  QValueAxis* stageAxis() const { return stage_axis_; }
  QAbstractAxis* valueAxis() const { return value_axis_; }
  QScatterSeries* marks(MarkKind kind) const { return marks_[static_cast<int>(kind)]; }

 signals:
  // The key of the curve under the pointer, -1 when there is none.
  void hovered(int key);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  struct Curve {
    QLineSeries* series;
    std::vector<double> values;
    int key;
    const QLineSeries* of;  // the chart's own curve it is compared with; null for its own
  };
  // A curve's distance from the pointer, in pixels up or down, at a stage.
  struct Near {
    const Curve* curve;
    double value;
    double pixels;
  };
  std::vector<Near> CurvesNear(QPointF value) const;
  void SetValueAxis(QAbstractAxis* axis);
  void Attach(QXYSeries* series);
  void RaiseOverlays();
  void PlaceMarks();
  void TickStages();
  void TickValues();
  const Curve* FirstShown() const;

  Options options_;
  int stages_;
  std::vector<MarkedStream> streams_;
  std::vector<Curve> curves_;
  Scale scale_ = Scale::kFitted;
  QValueAxis* stage_axis_ = nullptr;
  QAbstractAxis* value_axis_ = nullptr;
  QLineSeries* emphasis_ = nullptr;  // a copy of the emphasised curve, above the others
  int emphasised_ = -1;
  std::array<QScatterSeries*, kNumMarkKinds> marks_ = {};
  double home_low_ = 0, home_high_ = 1;  // the value axis' span after Fit
  bool dragging_ = false;
  QPointF last_drag_;
};

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_PROFILE_CHART_H_
