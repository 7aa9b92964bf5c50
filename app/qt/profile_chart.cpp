#include "app/qt/profile_chart.h"

#include <QChart>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPen>
#include <QScatterSeries>
#include <QStringList>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "chart/stage_ticks.h"
#include "chart/value_span.h"

namespace fenwold::app {

namespace {

// Curves within this many pixels of the pointer are named in the tooltip
// (the nearest always is); at most kTipCurves of them.
constexpr double kNearPixels = 8;
constexpr int kTipCurves = 6;
constexpr double kCurveWidth = 1.5;
constexpr double kEmphasisWidth = 4;
// Below this size axis labels and titles no longer fit whole.
constexpr int kMinWidth = 270;
constexpr int kMinHeight = 260;

bool Plotted(double value, ProfileChart::Scale scale) {
  return std::isfinite(value) && (scale != ProfileChart::Scale::kLog || value > 0);
}

// The points of a curve on `scale`: stage k + 1 at values[k].
QList<QPointF> Points(const std::vector<double>& values, ProfileChart::Scale scale) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(values.size()));
  for (std::size_t k = 0; k < values.size(); ++k)
    if (Plotted(values[k], scale)) points.append(QPointF(static_cast<double>(k + 1), values[k]));
  return points;
}

double At(const std::vector<double>& values, int stage) {
  return stage >= 1 && static_cast<std::size_t>(stage) <= values.size()
             ? values[static_cast<std::size_t>(stage - 1)]
             : NAN;
}

}  // namespace

ProfileChart::ProfileChart(const Options& options, int stages, std::vector<MarkedStream> marks,
                           QWidget* parent)
    : QChartView(new QChart, parent),
      options_(options),
      stages_(std::max(stages, 1)),
      streams_(std::move(marks)) {
  setRenderHint(QPainter::Antialiasing);
  setMinimumSize(kMinWidth, kMinHeight);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // A file dropped on a chart is the view's to take (a comparison): the
  // chart's scene would take the drag and drop it nowhere.
  setAcceptDrops(false);
  viewport()->setAcceptDrops(false);
  setStyleSheet(
      "QChartView { border: 2px solid transparent; }"
      "QChartView:focus { border: 2px solid palette(highlight); }");
  QChart* c = chart();
  c->setTitle(options_.title);
  c->setMargins(QMargins(4, 4, 4, 4));
  c->legend()->setVisible(options_.curves_in_legend);

  stage_axis_ = new QValueAxis(c);
  stage_axis_->setTitleText("Stage");
  stage_axis_->setLabelFormat("%.0f");
  stage_axis_->setTickType(QValueAxis::TicksDynamic);
  c->addAxis(stage_axis_, Qt::AlignBottom);
  connect(stage_axis_, &QValueAxis::rangeChanged, this, [this] { TickStages(); });
  SetValueAxis(new QValueAxis(c));

  emphasis_ = new QLineSeries(c);
  emphasis_->setObjectName("emphasis");
  emphasis_->setVisible(false);
  c->addSeries(emphasis_);
  Attach(emphasis_);
  for (int k = 0; k < kNumMarkKinds; ++k) {
    const MarkStyle& style = StyleOf(static_cast<MarkKind>(k));
    auto* series = new QScatterSeries(c);
    series->setName(style.name);
    series->setMarkerShape(style.shape);
    series->setMarkerSize(style.size);
    if (style.hollow) {
      series->setBrush(Qt::NoBrush);
      series->setPen(QPen(style.colour, 2.5));
    } else {
      series->setColor(style.colour);
      series->setBorderColor(Qt::white);  // parts a mark from the one below it
    }
    c->addSeries(series);
    Attach(series);
    marks_[static_cast<std::size_t>(k)] = series;
  }
  RaiseOverlays();
  PlaceMarks();
  Fit();
}

QLineSeries* ProfileChart::AddCurve(const QString& name, const std::vector<double>& values,
                                    const QColor& colour, int key) {
  auto* series = new QLineSeries(chart());
  series->setName(name);
  series->setPen(QPen(colour, kCurveWidth));
  series->replace(Points(values, scale_));
  chart()->addSeries(series);
  Attach(series);
  curves_.push_back({series, values, key, nullptr});
  RaiseOverlays();
  PlaceMarks();
  return series;
}

void ProfileChart::ShowCurve(QLineSeries* curve, bool shown) {
  curve->setVisible(shown);
  for (const Curve& compared : curves_)
    if (compared.of == curve) compared.series->setVisible(shown);
  PlaceMarks();
}

QLineSeries* ProfileChart::AddComparedCurve(QLineSeries* of, const QString& name,
                                            const std::vector<double>& values) {
  const auto own =
      std::find_if(curves_.begin(), curves_.end(), [of](const Curve& c) { return c.series == of; });
  Q_ASSERT(own != curves_.end() && own->of == nullptr);
  const int key = own != curves_.end() ? own->key : -1;
  auto* series = new QLineSeries(chart());
  series->setName(name);
  series->setPen(QPen(of->pen().color(), kCurveWidth, Qt::DashLine));
  series->replace(Points(values, scale_));
  series->setVisible(of->isVisible());
  chart()->addSeries(series);
  Attach(series);
  curves_.push_back({series, values, key, of});
  RaiseOverlays();
  return series;
}

void ProfileChart::RemoveComparedCurves() {
  const auto compared = [](const Curve& c) { return c.of != nullptr; };
  for (const Curve& curve : curves_)
    if (compared(curve)) {
      chart()->removeSeries(curve.series);
      delete curve.series;
    }
  std::erase_if(curves_, compared);
}

void ProfileChart::SetScale(Scale scale) {
  const bool was_log = scale_ == Scale::kLog;
  scale_ = scale;
  if (was_log != (scale == Scale::kLog)) {
    // The points first: a log axis must never be handed a value of 0 or less.
    for (const Curve& curve : curves_) curve.series->replace(Points(curve.values, scale_));
    emphasis_->clear();
    PlaceMarks();
    if (scale == Scale::kLog) {
      auto* axis = new QLogValueAxis(chart());
      axis->setBase(10);
      axis->setLabelFormat("%g");
      axis->setMinorTickCount(-1);  // a tick at every value 1 to 9 of each decade
      SetValueAxis(axis);
    } else {
      SetValueAxis(new QValueAxis(chart()));
    }
    Emphasise(emphasised_);
  }
  Fit();
}

void ProfileChart::Fit() {
  double low = NAN, high = NAN;
  for (const Curve& curve : curves_) {
    if (!curve.series->isVisible()) continue;
    for (const double v : curve.values) {
      if (!Plotted(v, scale_)) continue;
      low = std::isnan(low) ? v : std::min(low, v);
      high = std::isnan(high) ? v : std::max(high, v);
    }
  }
  switch (scale_) {
    case Scale::kFitted: {
      const chart::ValueSpan span =
          std::isnan(low) ? chart::NiceSpan(0, 1) : chart::NiceSpan(low, high);
      home_low_ = span.low;
      home_high_ = span.high;
      break;
    }
    case Scale::kWhole:
      home_low_ = 0;
      home_high_ = 1;
      break;
    case Scale::kLog: {
      const chart::DecadeSpan span =
          std::isnan(low) ? chart::DecadeSpan{} : chart::DecadesCovering(low, high);
      home_low_ = span.low;
      home_high_ = span.high;
      break;
    }
  }
  ResetZoom();
}

void ProfileChart::ResetZoom() {
  chart()->zoomReset();
  const chart::StageTicks ticks = chart::ColumnStageTicks(stages_);
  stage_axis_->setRange(ticks.low, ticks.high);
  value_axis_->setRange(home_low_, home_high_);
  TickStages();
  TickValues();
}

void ProfileChart::Emphasise(int key) {
  emphasised_ = key;
  const auto found = std::find_if(curves_.begin(), curves_.end(), [key](const Curve& c) {
    return key >= 0 && c.key == key && c.of == nullptr && c.series->isVisible();
  });
  if (found == curves_.end()) {
    emphasis_->setVisible(false);
    return;
  }
  emphasis_->setName(found->series->name());
  emphasis_->setPen(QPen(found->series->color(), kEmphasisWidth));
  emphasis_->replace(found->series->points());
  emphasis_->setVisible(true);
}

std::vector<ProfileChart::Near> ProfileChart::CurvesNear(QPointF value) const {
  std::vector<Near> near;
  const int stage = static_cast<int>(std::lround(value.x()));
  const double height = chart()->plotArea().height() > 0 ? chart()->plotArea().height() : 300;
  const bool log = scale_ == Scale::kLog;
  const auto along = [log](double v) { return log ? std::log10(v) : v; };
  // The span shown, in values (in decades on a log axis), over `height` pixels.
  double span = 0;
  if (const auto* axis = qobject_cast<const QValueAxis*>(value_axis_))
    span = axis->max() - axis->min();
  if (const auto* axis = qobject_cast<const QLogValueAxis*>(value_axis_))
    span = std::log10(axis->max()) - std::log10(axis->min());
  if (!(span > 0) || !Plotted(value.y(), scale_)) return near;
  for (const Curve& curve : curves_) {
    const double v = At(curve.values, stage);
    if (!curve.series->isVisible() || !Plotted(v, scale_)) continue;
    near.push_back({&curve, v, std::abs(along(v) - along(value.y())) / span * height});
  }
  std::stable_sort(near.begin(), near.end(),
                   [](const Near& a, const Near& b) { return a.pixels < b.pixels; });
  return near;
}

QString ProfileChart::TipAt(QPointF value) const {
  const int stage = static_cast<int>(std::lround(value.x()));
  if (stage < 1 || stage > stages_) return QString();
  QStringList lines{QString("Stage %1").arg(stage)};
  const std::vector<Near> near = CurvesNear(value);
  for (std::size_t i = 0; i < near.size() && static_cast<int>(i) < kTipCurves; ++i) {
    if (i > 0 && near[i].pixels > kNearPixels) break;
    QString line = QString("%1: %2").arg(near[i].curve->series->name(),
                                         QString::number(near[i].value, 'g', 5));
    if (!options_.unit.isEmpty()) line += " " + options_.unit;
    lines << line;
  }
  for (const MarkedStream& stream : streams_)
    if (stream.stage == stage)
      lines << QString("%1: %2").arg(StyleOf(stream.kind).name, stream.name);
  return lines.join("\n");
}

void ProfileChart::wheelEvent(QWheelEvent* event) {
  const double factor = event->angleDelta().y() > 0 ? 0.8 : 1.25;  // < 1 zooms in
  const QRectF area = chart()->plotArea();
  const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
  // The value under the pointer stays under it.
  const QRectF shown(at.x() - (at.x() - area.left()) * factor,
                     at.y() - (at.y() - area.top()) * factor, area.width() * factor,
                     area.height() * factor);
  chart()->zoomIn(shown);
  event->accept();
}

void ProfileChart::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = true;
    last_drag_ = event->position();
    setCursor(Qt::ClosedHandCursor);
  }
  QChartView::mousePressEvent(event);
}

void ProfileChart::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    const QPointF moved = event->position() - last_drag_;
    last_drag_ = event->position();
    chart()->scroll(-moved.x(), moved.y());
    return;
  }
  // The view's own handling first: it may hide a tooltip shown before it.
  QChartView::mouseMoveEvent(event);
  const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
  const QPointF value = chart()->mapToValue(at);
  const QString tip = chart()->plotArea().contains(at) ? TipAt(value) : QString();
  if (tip.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(event->globalPosition().toPoint(), tip, this);
  const std::vector<Near> near = CurvesNear(value);
  emit hovered(!tip.isEmpty() && !near.empty() && near.front().pixels <= kNearPixels
                   ? near.front().curve->key
                   : -1);
}

void ProfileChart::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = false;
    unsetCursor();
  }
  QChartView::mouseReleaseEvent(event);
}

void ProfileChart::mouseDoubleClickEvent(QMouseEvent* event) {
  ResetZoom();
  event->accept();
}

void ProfileChart::keyPressEvent(QKeyEvent* event) {
  const QRectF area = chart()->plotArea();
  const double dx = area.width() / 10, dy = area.height() / 10;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // + without Shift
      chart()->zoom(1.25);
      break;
    case Qt::Key_Minus:
      chart()->zoom(0.8);
      break;
    case Qt::Key_Left:
      chart()->scroll(-dx, 0);
      break;
    case Qt::Key_Right:
      chart()->scroll(dx, 0);
      break;
    case Qt::Key_Up:
      chart()->scroll(0, dy);
      break;
    case Qt::Key_Down:
      chart()->scroll(0, -dy);
      break;
    case Qt::Key_Home:
      ResetZoom();
      break;
    default:
      QChartView::keyPressEvent(event);
      return;
  }
  event->accept();
}

void ProfileChart::leaveEvent(QEvent* event) {
  emit hovered(-1);
  QChartView::leaveEvent(event);
}

// Replaces the value axis (linear for log, or back) and attaches every series
// to it.
void ProfileChart::SetValueAxis(QAbstractAxis* axis) {
  if (value_axis_ != nullptr) {
    chart()->removeAxis(value_axis_);
    delete value_axis_;
  }
  value_axis_ = axis;
  axis->setTitleText(options_.value_title);
  chart()->addAxis(axis, Qt::AlignLeft);
  for (QAbstractSeries* series : chart()->series()) series->attachAxis(axis);
  if (auto* linear = qobject_cast<QValueAxis*>(axis)) {
    linear->setTickType(QValueAxis::TicksDynamic);
    connect(linear, &QValueAxis::rangeChanged, this, [this] { TickValues(); });
  }
}

void ProfileChart::Attach(QXYSeries* series) {
  for (QAbstractAxis* axis : chart()->axes()) series->attachAxis(axis);
}

// Series added last are drawn on top: the emphasised curve and the marks are
// taken out and added again, above every curve, the marks in their order.
// The legend names the chart's own curves only: the view's key names the
// marks, and the view names the compared file once for every chart (a
// legend of twice the curves no longer fits a chart's width).
void ProfileChart::RaiseOverlays() {
  QChart* c = chart();
  std::vector<QXYSeries*> overlays{emphasis_};
  overlays.insert(overlays.end(), marks_.begin(), marks_.end());
  for (QXYSeries* series : overlays) {
    c->removeSeries(series);
    c->addSeries(series);
    Attach(series);
  }
  for (QAbstractSeries* series : c->series()) {
    const bool mark = std::find(marks_.begin(), marks_.end(), series) != marks_.end();
    const bool compared = std::any_of(curves_.begin(), curves_.end(), [series](const Curve& curve) {
      return curve.series == series && curve.of != nullptr;
    });
    const bool shown = series != emphasis_ && !mark && !compared && options_.curves_in_legend;
    for (QLegendMarker* marker : c->legend()->markers(series)) marker->setVisible(shown);
  }
}

const ProfileChart::Curve* ProfileChart::FirstShown() const {
  const Curve* first = nullptr;
  for (const Curve& curve : curves_)
    if (curve.of == nullptr && curve.series->isVisible() &&
        (first == nullptr || curve.key < first->key))
      first = &curve;
  return first;
}

// Each mark on the first curve shown (on 0 when none is shown), one point a
// stream on a stage of the column; none where the curve has no point.
void ProfileChart::PlaceMarks() {
  const Curve* on = FirstShown();
  for (int k = 0; k < kNumMarkKinds; ++k) {
    QList<QPointF> points;
    for (const MarkedStream& stream : streams_) {
      if (static_cast<int>(stream.kind) != k || stream.stage < 1 || stream.stage > stages_)
        continue;
      const double y = on == nullptr ? 0 : At(on->values, stream.stage);
      if (Plotted(y, scale_)) points.append(QPointF(stream.stage, y));
    }
    marks_[static_cast<std::size_t>(k)]->replace(points);
  }
}

void ProfileChart::TickStages() {
  const chart::StageTicks ticks = chart::StageTicksFor(stage_axis_->min(), stage_axis_->max());
  stage_axis_->setTickAnchor(ticks.anchor);
  stage_axis_->setTickInterval(ticks.interval);
}

void ProfileChart::TickValues() {
  auto* axis = qobject_cast<QValueAxis*>(value_axis_);
  if (axis == nullptr) return;
  const chart::ValueSpan span = chart::NiceSpan(axis->min(), axis->max());
  axis->setTickAnchor(span.low);
  axis->setTickInterval(span.step);
  axis->setLabelFormat(QString("%.%1f").arg(span.decimals));
}

}  // namespace fenwold::app
