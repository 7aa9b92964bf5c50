#include "app/qt/profile_view.h"

#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QPen>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/qt/twips.h"
#include "app/qt/window_frame.h"
#include "app/shared/program.h"

namespace fenwold::app {

namespace {

const char* const kPlotTitles[ProfileView::kNumPlots] = {
    "Temperature", "Pressure", "Liquid and vapour flows", "Liquid mole fractions",
    "Vapour mole fractions"};
const char* const kValueTitles[ProfileView::kNumPlots] = {
    "Temperature (C)", "Pressure (kPa)", "Flow (kgmole/s)", "Mole fraction", "Mole fraction"};

// The colour of component c's curves: hues spread round the wheel, so that
// neighbours in the list differ.
QColor ComponentColour(int c) { return QColor::fromHsv((c * 137) % 360, 200, 200); }

// The curve of one value over the stages, numbered 1 to NumStages.
QList<QPointF> Curve(const std::vector<double>& values) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(values.size()));
  for (std::size_t k = 0; k < values.size(); ++k)
    if (std::isfinite(values[k])) points.append(QPointF(static_cast<double>(k + 1), values[k]));
  return points;
}

template <typename Field>
std::vector<double> Values(const ColumnRecord& column, Field field) {
  std::vector<double> values(static_cast<std::size_t>(std::max<int>(column.NumStages, 0)));
  for (std::size_t k = 0; k < values.size(); ++k)
    values[k] = field(column.Stages.at(static_cast<long>(k)));
  return values;
}

// The stages a mark of each kind stands on, numbered as the stage lines:
// feed and product stages as stored, pump-around stages (0-based positions)
// plus one.
struct MarkedStages {
  const char* name;
  QScatterSeries::MarkerShape shape;
  QColor colour;
  std::vector<int> stages;
};

std::vector<MarkedStages> Marks(const ColumnRecord& column) {
  std::vector<MarkedStages> marks = {
      {"Feed", QScatterSeries::MarkerShapeTriangle, QColor(0, 140, 0), {}},
      {"Draw", QScatterSeries::MarkerShapeRectangle, QColor(200, 0, 0), {}},
      {"Pump-around", QScatterSeries::MarkerShapeCircle, QColor(0, 0, 200), {}},
  };
  for (Integer i = 0; i < column.NumFeeds; ++i) marks[0].stages.push_back(column.FeedStage.at(i));
  for (Integer i = 0; i < column.NumProducts; ++i)
    marks[1].stages.push_back(column.ProductStage.at(i));
  for (Integer p = 0; p < column.NumPumpArounds; ++p) {
    marks[2].stages.push_back(column.PumpArounds.at(p).DrawStage + 1);
    marks[2].stages.push_back(column.PumpArounds.at(p).ReturnStage + 1);
  }
  return marks;
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

ProfileView::ProfileView(const QString& path, const ColumnFileData& data,
                         const std::vector<ColumnWarning>& warnings, QWidget* parent)
    : QDialog(parent), data_(std::make_unique<ColumnFileData>(data)) {
  setObjectName("ProfileView");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  setWindowTitle(QString("%1 - %2").arg(kProgramTitle, QFileInfo(path).fileName()));
  KeepOwnPlace(*this);
  // Room for every chart's axis titles, and still within a 1366 x 768 screen.
  setMinimumSize(TwipsSize(*this, kLeastWidth, kLeastHeight));
  placement_.Restore();

  auto* charts = new QWidget;
  auto* grid = new QGridLayout(charts);
  grid->setContentsMargins(0, 0, 0, 0);
  for (int p = 0; p < kNumPlots; ++p) {
    charts_[p] = new QChart;
    charts_[p]->setTitle(kPlotTitles[p]);
    charts_[p]->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(charts_[p]);
    view->setRenderHint(QPainter::Antialiasing);
    view->setObjectName(QString("chart%1").arg(p));
    // Three profiles in the top row, the two composition charts below.
    if (p < 3)
      grid->addWidget(view, 0, 2 * p, 1, 2);
    else
      grid->addWidget(view, 1, 3 * (p - 3), 1, 3);
  }

  auto* side = new QWidget;
  auto* side_layout = new QVBoxLayout(side);
  side_layout->setContentsMargins(0, 0, 0, 0);
  auto* summary = new QLabel(Text(ColumnSummary(data)) + "\n" + path);
  summary->setObjectName("summary");
  summary->setTextFormat(Qt::PlainText);  // names from the file are never markup
  summary->setWordWrap(true);
  summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  side_layout->addWidget(summary);

  auto* components_box = new QGroupBox("Components");
  auto* components_layout = new QVBoxLayout(components_box);
  components_ = new QListWidget;
  components_->setObjectName("components");
  const ColumnRecord& column = data_->column;
  for (Integer c = 0; c < column.NumComponents; ++c) {
    auto* item = new QListWidgetItem(Text(column.ComponentNames.at(c)), components_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(c < kDefaultComponents ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::DecorationRole, ComponentColour(c));
  }
  components_layout->addWidget(components_);
  side_layout->addWidget(components_box, 1);

  auto* warnings_box = new QGroupBox(QString("Checker warnings (%1)").arg(warnings.size()));
  auto* warnings_layout = new QVBoxLayout(warnings_box);
  warnings_ = new QListWidget;
  warnings_->setObjectName("warnings");
  warnings_->setWordWrap(true);
  for (const ColumnWarning& w : warnings)
    warnings_->addItem(QString("line %1: %2").arg(w.line).arg(Text(w.message)));
  if (warnings.empty()) warnings_->addItem("No warnings");
  warnings_layout->addWidget(warnings_);
  side_layout->addWidget(warnings_box, 1);

  auto* splitter = new QSplitter;
  splitter->addWidget(charts);
  splitter->addWidget(side);
  splitter->setStretchFactor(0, 4);
  splitter->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter);

  PlotProfiles();
  PlotCompositions();
  connect(components_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    ShowComponent(components_->row(item), item->checkState() == Qt::Checked);
    PlaceCompositionMarks();
  });
}

ProfileView::~ProfileView() = default;

void ProfileView::done(int result) {
  placement_.Save();
  QDialog::done(result);
}

void ProfileView::PlotProfiles() {
  const ColumnRecord& column = data_->column;
  const auto temperature = Values(column, [](const StageRecord& s) { return s.Temperature; });
  const auto pressure = Values(column, [](const StageRecord& s) { return s.Pressure; });
  const auto liquid = Values(column, [](const StageRecord& s) { return s.LiquidFlow; });
  const auto vapour = Values(column, [](const StageRecord& s) { return s.VapourFlow; });
  const QColor blue(32, 120, 200), green(110, 170, 40);
  const auto range = [](std::initializer_list<const std::vector<double>*> curves) {
    Range r;
    for (const std::vector<double>* values : curves) r.Add(*values);
    return r;
  };
  SetUp(kTemperature, range({&temperature}));
  SetUp(kPressure, range({&pressure}));
  SetUp(kFlows, range({&liquid, &vapour}));
  QLineSeries* t = AddCurve(kTemperature, "Temperature", temperature, blue);
  AddCurve(kPressure, "Pressure", pressure, blue);
  AddCurve(kFlows, "Liquid", liquid, blue);
  AddCurve(kFlows, "Vapour", vapour, green);
  PlaceMarks(kTemperature, temperature);
  PlaceMarks(kPressure, pressure);
  PlaceMarks(kFlows, liquid);
  // The temperature chart's legend is the key of the marks, below the chart;
  // a curve named as its chart needs no legend.
  charts_[kTemperature]->legend()->setAlignment(Qt::AlignBottom);
  for (QLegendMarker* marker : charts_[kTemperature]->legend()->markers(t))
    marker->setVisible(false);
  charts_[kPressure]->legend()->setVisible(false);
}

// The composition charts span every component's values, so that ticking one
// never rescales them. A component's curves are made when it is first ticked
// and hidden when it is unticked.
void ProfileView::PlotCompositions() {
  const ColumnRecord& column = data_->column;
  for (Plot plot : {kLiquidFractions, kVapourFractions}) {
    Range range{0, 1, true};
    for (Integer c = 0; c < column.NumComponents; ++c) range.Add(Fractions(plot, c));
    SetUp(plot, range);
    charts_[plot]->legend()->setVisible(false);  // the component list is the legend
  }
  fractions_.assign(static_cast<std::size_t>(std::max<int>(column.NumComponents, 0)), {});
  for (int c = 0; c < components_->count(); ++c)
    ShowComponent(c, components_->item(c)->checkState() == Qt::Checked);
  PlaceCompositionMarks();
}

std::vector<double> ProfileView::Fractions(Plot plot, int c) const {
  return Values(data_->column, [c, plot](const StageRecord& s) {
    return plot == kLiquidFractions ? s.LiquidComposition.at(c) : s.VapourComposition.at(c);
  });
}

void ProfileView::ShowComponent(int c, bool shown) {
  auto& curves = fractions_.at(static_cast<std::size_t>(c));
  for (int i = 0; i < 2; ++i) {
    const Plot plot = i == 0 ? kLiquidFractions : kVapourFractions;
    if (curves[i] == nullptr && !shown) continue;
    if (curves[i] == nullptr)
      curves[i] = AddCurve(plot, Text(data_->column.ComponentNames.at(c)), Fractions(plot, c),
                           ComponentColour(c));
    curves[i]->setVisible(shown);
  }
}

// The marks of the composition charts sit on the first ticked component.
void ProfileView::PlaceCompositionMarks() {
  for (int i = 0; i < 2; ++i) {
    const Plot plot = i == 0 ? kLiquidFractions : kVapourFractions;
    std::vector<double> on;
    for (std::size_t c = 0; c < fractions_.size() && on.empty(); ++c)
      if (fractions_[c][i] != nullptr && fractions_[c][i]->isVisible())
        on = Fractions(plot, static_cast<int>(c));
    PlaceMarks(plot, on);
  }
}

void ProfileView::Range::Add(const std::vector<double>& values) {
  for (const double v : values) {
    if (!std::isfinite(v)) continue;
    low = any ? std::min(low, v) : v;
    high = any ? std::max(high, v) : v;
    any = true;
  }
}

QLineSeries* ProfileView::AddCurve(Plot plot, const QString& name,
                                   const std::vector<double>& values, const QColor& colour) {
  QChart* chart = charts_[plot];
  auto* series = new QLineSeries(chart);
  series->setName(name);
  series->replace(Curve(values));
  if (colour.isValid()) series->setPen(QPen(colour, 2));
  chart->addSeries(series);
  for (QAbstractAxis* axis : chart->axes()) series->attachAxis(axis);
  RaiseMarks(plot);
  return series;
}

// The series added last is drawn on top: the marks are taken out and added
// again, in front of every curve.
void ProfileView::RaiseMarks(Plot plot) {
  QChart* chart = charts_[plot];
  for (QScatterSeries* series : marks_[plot]) {
    chart->removeSeries(series);
    chart->addSeries(series);
    for (QAbstractAxis* axis : chart->axes()) series->attachAxis(axis);
    // The marks are named in the temperature chart's legend only.
    if (plot != kTemperature)
      for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
  }
}

// The stage along the bottom, the value up the side, and the empty series of
// the marks.
void ProfileView::SetUp(Plot plot, const Range& range) {
  QChart* chart = charts_[plot];
  auto* x = new QValueAxis(chart);
  x->setTitleText("Stage");
  x->setLabelFormat("%d");
  x->setRange(1, std::max<int>(data_->column.NumStages, 2));
  auto* y = new QValueAxis(chart);
  y->setTitleText(kValueTitles[plot]);
  const bool flat = !range.any || range.high - range.low < 1e-9;
  y->setRange(flat ? range.low - 1 : range.low, flat ? range.high + 1 : range.high);
  y->applyNiceNumbers();
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  int k = 0;
  for (const MarkedStages& mark : Marks(data_->column)) {
    auto* series = new QScatterSeries(chart);
    series->setName(mark.name);
    series->setMarkerShape(mark.shape);
    series->setMarkerSize(9);
    series->setColor(mark.colour);
    chart->addSeries(series);
    marks_[plot][k++] = series;
  }
}

void ProfileView::PlaceMarks(Plot plot, const std::vector<double>& on) {
  const int stages = data_->column.NumStages;
  int k = 0;
  for (const MarkedStages& mark : Marks(data_->column)) {
    QList<QPointF> points;
    for (const int stage : mark.stages) {
      if (stage < 1 || stage > stages) continue;
      const double y = on.empty() ? 0 : on[static_cast<std::size_t>(stage - 1)];
      if (std::isfinite(y)) points.append(QPointF(stage, y));
    }
    marks_[plot][k++]->replace(points);
  }
}

ProfileView* ShowColumnFile(QWidget* owner, const QString& path) {
  const ColumnFileReading reading = ReadColumnFileAt(path.toStdString());
  if (!reading.ok()) {
    QString text = QString("%1 is not a column data file Fenwold can show:").arg(path);
    for (const ColumnFileFault& fault : reading.faults) {
      text += "\n";
      if (fault.line > 0) text += QString("line %1: ").arg(fault.line);
      text += Text(fault.message);
    }
    QMessageBox box(QMessageBox::Warning, kProgramTitle, text, QMessageBox::Ok, owner);
    box.setObjectName("dlgColumnFileFaults");
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return nullptr;
  }
  auto* view = new ProfileView(path, reading.data, CheckColumn(reading.data), owner);
  view->show();
  return view;
}

void ViewColumnFile(QWidget* owner) {
  QFileDialog dialog(owner, "View Column File", QString(), "TARNO File (*.trn)");
  dialog.setObjectName("dlgViewColumnFile");
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  ShowColumnFile(owner, dialog.selectedFiles().first());
}

QMessageBox* OfferProfileView(QWidget* owner, const QString& path) {
  auto* box = new QMessageBox(QMessageBox::Question, kProgramTitle,
                              QString("Show the profiles of the column just written to %1?")
                                  .arg(QFileInfo(path).fileName()),
                              QMessageBox::NoButton, owner);
  box->setObjectName("dlgOfferProfiles");
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  QPushButton* show = box->addButton("Show Profiles", QMessageBox::AcceptRole);
  show->setObjectName("okbt");
  box->addButton("Close", QMessageBox::RejectRole);
  QObject::connect(show, &QPushButton::clicked, owner,
                   [owner, path] { ShowColumnFile(owner, path); });
  box->show();
  return box;
}

}  // namespace fenwold::app
