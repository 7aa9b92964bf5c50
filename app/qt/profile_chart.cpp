/*
 * Shows one chart model in a widget whose window of stages and values the user zooms (wheel, + and
 * -), pans (drag, arrow keys) and resets (double-click, Home). Each paint, pointer move, wheel
 * turn and key press rebuilds the layout from the current size, font and window through LayoutIn,
 * so no layout is kept between events. Drawing goes through EmphasisCanvas, which passes each call
 * on to the real canvas but draws the emphasised curve thicker at the first Unclip, over the other
 * curves. Moving the pointer shows a value tip and emits hovered with the key under it; leaving
 * the widget emits -1.
 */
#include "app/qt/profile_chart.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>
#include <limits>

#include "app/qt/painter_canvas.h"
#include "chart/draw.h"
#include "chart/hit_test.h"

namespace fenwold::app {

namespace {

// When PainterCanvas draws it, this is above its 2-pixel hairline limit, so the emphasised curve
// is stroked with a true wide pen.
constexpr double kEmphasisWidth = 4;
// Below this size axis labels and titles no longer fit whole.
constexpr int kMinWidth = 270;
constexpr int kMinHeight = 260;
// LayoutIn keeps the chart this many pixels plus 2 inside each edge, so the focus frame never
// covers it.
constexpr double kFocusFrame = 2;
// Each + or - zooms by this much; each arrow key pans a tenth of the span.
constexpr double kZoomStep = 0.8;
constexpr double kPanStep = 0.1;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A canvas that draws the emphasised curve as the last of the curves: when
// Draw lifts the plot area's clip, after every curve and before the marks.
class EmphasisCanvas : public chart::Canvas {
 public:
  // `emphasised` may be null, and then every call passes straight through; `layout` must be the
  // one Draw is drawing with.
  EmphasisCanvas(chart::Canvas& canvas, const chart::Curve* emphasised,
                 const chart::ChartLayout& layout)
      : canvas_(canvas), emphasised_(emphasised), layout_(layout) {}
  void Line(chart::Point from, chart::Point to, const chart::Pen& pen) override {
    canvas_.Line(from, to, pen);
  }
  void Polyline(const std::vector<chart::Point>& points, const chart::Pen& pen) override {
    canvas_.Polyline(points, pen);
  }
  void Mark(chart::Point at, const chart::MarkStyle& style) override { canvas_.Mark(at, style); }
  void Text(chart::Point at, std::string_view text, const chart::TextStyle& style) override {
    canvas_.Text(at, text, style);
  }
  void Clip(const chart::Rect& area) override { canvas_.Clip(area); }
  // Clearing emphasised_ makes any later Unclip plain, so the curve is drawn once per Draw. It is
  // drawn before the inner Unclip, so it stays within the plot clip.
  void Unclip() override {
    if (emphasised_ != nullptr) DrawEmphasis();
    emphasised_ = nullptr;
    canvas_.Unclip();
  }

 private:
  // The curve's runs of plotted values, as Draw draws a curve, thicker.
  void DrawEmphasis() {
    const chart::Pen pen{emphasised_->colour, kEmphasisWidth, false};
    std::vector<chart::Point> run;
    const std::vector<double>& values = emphasised_->values;
    // The stage of value k is k + 1. A non-finite point ends a run, and the extra pass one past
    // the end flushes the last run. For example, values {3, NaN, 5} give two one-point runs, which
    // PainterCanvas draws as dots.
    for (std::size_t k = 0; k <= values.size(); ++k) {
      const chart::Point p = k < values.size() ? layout_.At(static_cast<double>(k + 1), values[k])
                                               : chart::Point{NAN, NAN};
      if (std::isfinite(p.x) && std::isfinite(p.y)) {
        run.push_back(p);
        continue;
      }
      if (!run.empty()) canvas_.Polyline(run, pen);
      run.clear();
    }
  }

  chart::Canvas& canvas_;
  const chart::Curve* emphasised_;
  const chart::ChartLayout& layout_;
};

// The stage and value at a point of a chart as laid out.
std::pair<double, double> ValueAt(const chart::ChartLayout& layout, QPointF at) {
  const chart::Rect& plot = layout.plot;
  // Linear across the plot. With plot.x 50, width 200 and stages 1 to 11, x 150 gives 1 + 0.5 × 10
  // = 6.
  const double stage =
      layout.stage_low + (at.x() - plot.x) / plot.width * (layout.stage_high - layout.stage_low);
  // 0 at the plot's bottom edge and 1 at its top, because screen y grows downward.
  const double up = (plot.bottom() - at.y()) / plot.height;
  if (!layout.log) return {stage, layout.value_low + up * (layout.value_high - layout.value_low)};
  // On a log axis the fraction is taken in decades: for values 1 to 1000, up 0.5 gives 10^1.5,
  // about 31.6.
  const double low = std::log10(layout.value_low), high = std::log10(layout.value_high);
  return {stage, std::pow(10.0, low + up * (high - low))};
}

}  // namespace

// Leaving the background unfilled with opaque painting is possible because paintEvent fills the
// whole rectangle white. Mouse tracking delivers moves without a button held, which the hover tips
// need.
ProfileChart::ProfileChart(const chart::Chart& model, chart::KeyParts key, QWidget* parent)
    : QWidget(parent), model_(model), key_(key), window_(chart::HomeWindow(model)) {
  setMinimumSize(kMinWidth, kMinHeight);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

// Used both for the screen and for other canvases such as pictures. Size, text size, measuring and
// key parts come from the caller; the model and zoom window come from the widget.
chart::ChartLayout ProfileChart::LayoutIn(QSizeF size, double text_size,
                                          const chart::MeasureText& measure,
                                          chart::KeyParts key) const {
  const double inset = kFocusFrame + 2;  // room for the focus frame
  const chart::Rect frame{inset, inset, size.width() - 2 * inset, size.height() - 2 * inset};
  return chart::LayOutChart(model_, frame, measure, text_size, &window_, key);
}

// QFontInfo gives the pixel size the font resolved to, even for a font set in points.
double ProfileChart::textSize() const { return std::max(8, QFontInfo(font()).pixelSize()); }

chart::ChartLayout ProfileChart::Layout() const {
  return LayoutIn(size(), textSize(), MeasureIn(font()), key_);
}

void ProfileChart::Fit() { Show(chart::HomeWindow(model_)); }

void ProfileChart::Show(const chart::ChartWindow& window) {
  window_ = window;
  update();
}

// Repaints only when the key changes. A key that no shown, uncompared curve has, -1 included,
// emphasises nothing (see DrawOn).
void ProfileChart::Emphasise(int key) {
  if (key == emphasised_) return;
  emphasised_ = key;
  update();
}

QString ProfileChart::TipAt(QPointF value) const {
  const chart::ChartLayout layout = Layout();
  // A value the axis does not plot (0 on a log axis) is taken at the axis'
  // foot: the stage still names the tip.
  chart::Point at = layout.At(value.x(), value.y());
  if (!std::isfinite(at.y)) at = layout.At(value.x(), layout.value_low);
  return Text(chart::TipText(model_, layout, at));
}

void ProfileChart::DrawOn(chart::Canvas& canvas, QSizeF size, double text_size,
                          const chart::MeasureText& measure, chart::KeyParts key) const {
  const chart::ChartLayout layout = LayoutIn(size, text_size, measure, key);
  const chart::Curve* emphasised = nullptr;
  // Takes the first curve with the key that is shown and not compared, so hidden and compared
  // curves are never emphasised.
  for (const chart::Curve& curve : model_.curves)
    if (emphasised_ >= 0 && curve.key == emphasised_ && curve.shown && !curve.compared) {
      emphasised = &curve;
      break;
    }
  EmphasisCanvas drawn(canvas, emphasised, layout);
  chart::Draw(model_, layout, drawn);
}

void ProfileChart::DrawShown(chart::Canvas& canvas) const {
  DrawOn(canvas, size(), textSize(), MeasureIn(font()), key_);
}

// The canvas is scoped so that its destructor restores the painter before the focus frame is drawn
// without antialiasing. The frame is inset by half its width so the whole pen lies inside the
// widget.
void ProfileChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  {
    PainterCanvas canvas(painter);
    DrawShown(canvas);
  }
  if (hasFocus()) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrame));
    painter.setBrush(Qt::NoBrush);
    const double half = kFocusFrame / 2;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
  }
}

void ProfileChart::wheelEvent(QWheelEvent* event) {
  // A positive vertical wheel turn scales the window by 0.8; anything else, a purely horizontal
  // turn included, scales it by 1.25.
  const double factor = event->angleDelta().y() > 0 ? kZoomStep : 1 / kZoomStep;
  const chart::ChartLayout layout = Layout();
  // The stage and value under the pointer stay under it.
  const auto [stage, value] = ValueAt(layout, event->position());
  Show(chart::Zoomed(window_, layout.log, stage, value, factor));
  event->accept();
}

void ProfileChart::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = true;
    last_drag_ = event->position();
    setCursor(Qt::ClosedHandCursor);
  }
  QWidget::mousePressEvent(event);
}

void ProfileChart::mouseMoveEvent(QMouseEvent* event) {
  const chart::ChartLayout layout = Layout();
  if (dragging_) {
    const QPointF moved = event->position() - last_drag_;
    last_drag_ = event->position();
    // The drag is passed as a fraction of the plot, with x negated: a 20-pixel drag to the right
    // over a 200-pixel plot asks Panned for -0.1 across.
    Show(chart::Panned(window_, layout.log, -moved.x() / layout.plot.width,
                       moved.y() / layout.plot.height));
    return;
  }
  const chart::Point at{event->position().x(), event->position().y()};
  const QString tip = Text(chart::TipText(model_, layout, at));
  if (tip.isEmpty()) {
    QToolTip::hideText();
  } else {
    // Shown until the pointer moves off the plot: it is the way to read a value.
    const QRect plot(static_cast<int>(layout.plot.x), static_cast<int>(layout.plot.y),
                     static_cast<int>(layout.plot.width), static_cast<int>(layout.plot.height));
    QToolTip::showText(event->globalPosition().toPoint(), tip, this, plot,
                       std::numeric_limits<int>::max());
  }
  // Emitted on every move that is not a drag, even when the key has not changed.
  emit hovered(chart::KeyAt(model_, layout, at));
}

void ProfileChart::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = false;
    unsetCursor();
  }
  QWidget::mouseReleaseEvent(event);
}

void ProfileChart::mouseDoubleClickEvent(QMouseEvent* event) {
  Fit();
  event->accept();
}

void ProfileChart::keyPressEvent(QKeyEvent* event) {
  const chart::ChartLayout layout = Layout();
  const double middle_stage = (window_.stage_low + window_.stage_high) / 2;
  // On a log axis the middle is the geometric mean: values 1 to 100 centre on 10, which keeps
  // equal decades on either side of the zoom centre.
  const double middle_value = layout.log ? std::sqrt(window_.value_low * window_.value_high)
                                         : (window_.value_low + window_.value_high) / 2;
  const auto zoom = [&](double factor) {
    Show(chart::Zoomed(window_, layout.log, middle_stage, middle_value, factor));
  };
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // + without Shift
      zoom(kZoomStep);
      break;
    case Qt::Key_Minus:
      zoom(1 / kZoomStep);
      break;
    case Qt::Key_Left:
      Show(chart::Panned(window_, layout.log, -kPanStep, 0));
      break;
    case Qt::Key_Right:
      Show(chart::Panned(window_, layout.log, kPanStep, 0));
      break;
    case Qt::Key_Up:
      Show(chart::Panned(window_, layout.log, 0, kPanStep));
      break;
    case Qt::Key_Down:
      Show(chart::Panned(window_, layout.log, 0, -kPanStep));
      break;
    case Qt::Key_Home:
      Fit();
      break;
    default:
      // Other keys go to QWidget, which leaves them unaccepted so the parent widgets can still
      // handle them.
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void ProfileChart::leaveEvent(QEvent* event) {
  emit hovered(-1);
  QWidget::leaveEvent(event);
}

}  // namespace fenwold::app
