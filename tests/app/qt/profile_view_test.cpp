// The profile view: its charts, their axes, zoom and tooltips, marks,
// component choice and warnings, the File menu item that opens a file, the
// offer after "File saved", and its placement across runs.
#include "app/qt/profile_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QChart>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QLogValueAxis>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QWheelEvent>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "app/qt/frm_main.h"
#include "app/qt/twips.h"
#include "app/qt/window_frame.h"
#include "app_test_support.h"
#include "convert/mainconv.h"
#include "datafile/column_file.h"
#include "sim/builtin_simulator.h"
#include "tests/support/memory_print_target.h"
#include "tests/support/scripted_ui.h"
#include "tests/test_paths.h"

namespace fenwold::app {
namespace {

using testing::Eventually;
using testing::Settle;
using testing::ShowSettled;
using testing::Store;
using testing::Stored;
using testing::WhenShown;

using testing::kDebutanizer;
using testing::kDepropaniser;

// The curves shown: the line series that are visible.
std::vector<QLineSeries*> Curves(QChart* chart) {
  std::vector<QLineSeries*> curves;
  for (QAbstractSeries* s : chart->series())
    if (auto* line = qobject_cast<QLineSeries*>(s); line && line->isVisible())
      curves.push_back(line);
  return curves;
}

QScatterSeries* Marks(QChart* chart, const QString& name) {
  for (QAbstractSeries* s : chart->series())
    if (s->name() == name) return qobject_cast<QScatterSeries*>(s);
  return nullptr;
}

std::set<int> Stages(const QXYSeries* series) {
  std::set<int> stages;
  for (const QPointF& p : series->points()) stages.insert(static_cast<int>(p.x()));
  return stages;
}

QValueAxis* Axis(QChart* chart, Qt::Alignment where) {
  const QList<QAbstractAxis*> axes =
      chart->axes(where == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical);
  return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes[0]) : nullptr;
}

// The streams of a written column: the stage of each feed and product (as
// stored), and the draw and return positions (0-based) of each pump-around.
struct Streams {
  std::vector<int> feeds;
  std::vector<int> products{2};
  std::vector<std::pair<int, int>> pump_arounds;
};

// Writes a column of `components` components over `stages` stages as a file
// in `dir`, with `streams` (by default a product drawn from stage 2), named
// F1, F2, ..., P1, ..., PA1, ...; component c makes up a share
// (c + 1) / (1 + 2 + ... + components) of each phase. The temperature rises
// a degree a stage from 30, the pressure a kPa a stage from 100.
QString WriteColumn(const QTemporaryDir& dir, int components, int stages = 3,
                    const Streams& streams = {}) {
  ColumnRecord column;
  column.Name = "T-9";
  column.NumStages = static_cast<Integer>(stages);
  column.NumComponents = static_cast<Integer>(components);
  column.Stages.Redim(stages);
  column.NumFeeds = column.NumMaterialFeeds = static_cast<Integer>(streams.feeds.size());
  column.Feeds.Redim(static_cast<int>(streams.feeds.size()));
  for (std::size_t i = 0; i < streams.feeds.size(); ++i) {
    const long k = static_cast<long>(i);
    column.Feeds.at(k).Name = "F" + std::to_string(i + 1);
    column.Feeds.at(k).Kind = "MATERIAL";
    column.FeedStage.at(k) = static_cast<Integer>(streams.feeds[i]);
  }
  column.NumProducts = column.NumMaterialProducts = static_cast<Integer>(streams.products.size());
  column.Products.Redim(static_cast<int>(streams.products.size()));
  for (std::size_t i = 0; i < streams.products.size(); ++i) {
    const long k = static_cast<long>(i);
    column.Products.at(k).Name = "P" + std::to_string(i + 1);
    column.Products.at(k).Kind = "MATERIAL";
    column.ProductStage.at(k) = static_cast<Integer>(streams.products[i]);
  }
  column.NumPumpArounds = static_cast<Integer>(streams.pump_arounds.size());
  for (std::size_t i = 0; i < streams.pump_arounds.size(); ++i) {
    PumpAroundRecord& pump = column.PumpArounds.at(static_cast<long>(i));
    pump.Name = "PA" + std::to_string(i + 1);
    pump.DrawStage = static_cast<Integer>(streams.pump_arounds[i].first);
    pump.ReturnStage = static_cast<Integer>(streams.pump_arounds[i].second);
  }
  for (int c = 0; c < components; ++c)
    column.ComponentNames.at(c) = std::string(1, 'C').append(std::to_string(c + 1));
  for (int k = 0; k < stages; ++k) {
    column.Stages.at(k).Temperature = 30 + k;
    column.Stages.at(k).Pressure = 100 + k;
    for (int c = 0; c < components; ++c) {
      const double share = (c + 1) / (components * (components + 1) / 2.0);
      column.Stages.at(k).LiquidComposition.at(c) = share;
      column.Stages.at(k).VapourComposition.at(c) = share;
    }
  }
  MemoryPrintTarget target;
  WriteColumnSections(target, CaseSummary{}, column, 1, "Distillation");
  const QString path = dir.filePath(QString("column-%1-%2.trn").arg(components).arg(stages));
  std::ofstream(path.toStdString(), std::ios::binary) << target.contents();
  return path;
}

TEST(ProfileViewTest, ChartsByStageWithMarkedStages) {
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, kDebutanizer);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->parent(), &owner);
  const ColumnFileReading file = ReadColumnFileAt(kDebutanizer.toStdString());
  ASSERT_TRUE(file.ok());
  const ColumnRecord& column = file.data.column;

  const struct {
    ProfileView::Plot plot;
    const char* title;
    const char* axis;
    std::vector<const char*> curves;  // empty: one a component
  } plots[] = {
      {ProfileView::kTemperature, "Temperature", "Temperature (°C)", {"Temperature"}},
      {ProfileView::kPressure, "Pressure", "Pressure (kPa)", {"Pressure"}},
      {ProfileView::kFlows, "Liquid and vapour flows", "Flow (kgmole/s)", {"Liquid", "Vapour"}},
      {ProfileView::kLiquidFractions, "Liquid mole fractions", "Mole fraction", {}},
      {ProfileView::kVapourFractions, "Vapour mole fractions", "Mole fraction", {}},
  };
  for (const auto& p : plots) {
    SCOPED_TRACE(p.title);
    QChart* chart = view->chart(p.plot);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->title(), p.title);
    QValueAxis* x = Axis(chart, Qt::AlignBottom);
    QValueAxis* y = Axis(chart, Qt::AlignLeft);
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->titleText(), "Stage");
    EXPECT_EQ(x->min(), 0.5);  // half a stage beyond each end
    EXPECT_EQ(x->max(), 24.5);
    EXPECT_EQ(y->titleText(), p.axis);
    const std::vector<QLineSeries*> curves = Curves(chart);
    ASSERT_EQ(curves.size(), p.curves.empty() ? 6u : p.curves.size());
    for (std::size_t i = 0; i < p.curves.size(); ++i) EXPECT_EQ(curves[i]->name(), p.curves[i]);
    for (QLineSeries* curve : curves) {
      ASSERT_EQ(curve->count(), 24);
      for (int k = 0; k < 24; ++k) EXPECT_EQ(curve->at(k).x(), k + 1);
      for (const QPointF& point : curve->points()) {  // every point within the value axis
        EXPECT_GE(point.y(), y->min());
        EXPECT_LE(point.y(), y->max());
      }
    }
    // The debutanizer's feed enters on stage 12; its products leave from
    // stages 1, 24 and 18; its pump-around draws from position 6 and returns
    // to position 4 (stages 7 and 5). The marks sit on the chart's first curve.
    const struct {
      const char* name;
      std::set<int> stages;
    } marks[] = {{"Feed", {12}},
                 {"Product draw", {1, 18, 24}},
                 {"Pump-around draw", {7}},
                 {"Pump-around return", {5}}};
    for (const auto& m : marks) {
      QScatterSeries* series = Marks(chart, m.name);
      ASSERT_NE(series, nullptr) << m.name;
      EXPECT_EQ(Stages(series), m.stages) << m.name;
      for (const QPointF& point : series->points())
        EXPECT_EQ(point.y(), curves[0]->at(static_cast<int>(point.x()) - 1).y()) << m.name;
    }
  }
  // The curves hold the file's values.
  const QLineSeries* temperature = Curves(view->chart(ProfileView::kTemperature))[0];
  const QLineSeries* liquid_of_3 = Curves(view->chart(ProfileView::kLiquidFractions))[2];
  for (int k = 0; k < 24; ++k) {
    EXPECT_EQ(temperature->at(k).y(), column.Stages.at(k).Temperature);
    EXPECT_EQ(liquid_of_3->at(k).y(), column.Stages.at(k).LiquidComposition.at(2));
  }
  EXPECT_EQ(liquid_of_3->name(), QString::fromStdString(column.ComponentNames.at(2)));
  EXPECT_TRUE(view->windowTitle().endsWith("debutanizer.trn"));
  view->close();  // deletes itself
}

TEST(ProfileViewTest, ComponentsTickedUpToTenAndChosenInTheList) {
  QTemporaryDir dir;
  for (const int components : {6, 12}) {
    SCOPED_TRACE(components);
    QWidget owner;
    ProfileView* view = ShowColumnFile(&owner, WriteColumn(dir, components));
    ASSERT_NE(view, nullptr);
    QListWidget* list = view->components();
    ASSERT_EQ(list->count(), components);
    const std::size_t ticked =
        static_cast<std::size_t>(std::min(components, ProfileView::kDefaultComponents));
    for (int c = 0; c < components; ++c)
      EXPECT_EQ(list->item(c)->checkState(),
                static_cast<std::size_t>(c) < ticked ? Qt::Checked : Qt::Unchecked)
          << c;
    EXPECT_EQ(Curves(view->chart(ProfileView::kLiquidFractions)).size(), ticked);
    EXPECT_EQ(Curves(view->chart(ProfileView::kVapourFractions)).size(), ticked);

    // Untick the first, tick the last: the curves follow, and each carries its
    // component's colour in both charts and in the list.
    list->item(0)->setCheckState(Qt::Unchecked);
    list->item(components - 1)->setCheckState(Qt::Checked);
    for (ProfileView::Plot plot : {ProfileView::kLiquidFractions, ProfileView::kVapourFractions}) {
      const std::vector<QLineSeries*> curves = Curves(view->chart(plot));
      ASSERT_EQ(curves.size(), static_cast<std::size_t>(components) > ticked ? ticked : ticked - 1);
      EXPECT_EQ(curves.front()->name(), "C2");
      EXPECT_EQ(curves.back()->name(), QString("C%1").arg(components));
      EXPECT_EQ(curves.back()->color(),
                list->item(components - 1)->data(Qt::DecorationRole).value<QColor>());
      // The marks move onto the first curve shown.
      const QScatterSeries* draws = Marks(view->chart(plot), "Product draw");
      ASSERT_EQ(draws->count(), 1);
      EXPECT_EQ(draws->at(0), curves.front()->at(1));
    }
  }
}

TEST(ProfileViewTest, CheckerWarningsBesideThePlots) {
  const struct { QString path; } cases[] = {{kDepropaniser}, {kDebutanizer}};
  for (const auto& c : cases) {
    QWidget owner;
    ProfileView* view = ShowColumnFile(&owner, c.path);
    ASSERT_NE(view, nullptr);
    const std::vector<ColumnWarning> warnings =
        CheckColumn(ReadColumnFileAt(c.path.toStdString()).data);
    QStringList expected;
    for (const ColumnWarning& w : warnings)
      expected << QString("line %1: %2").arg(w.line).arg(QString::fromStdString(w.message));
    if (warnings.empty()) expected << "No warnings";
    QStringList shown;
    for (int i = 0; i < view->warnings()->count(); ++i) shown << view->warnings()->item(i)->text();
    EXPECT_EQ(shown, expected) << c.path.toStdString();
  }
  // The fixture with warnings has some; the bundled example none.
  QWidget owner;
  EXPECT_GT(ShowColumnFile(&owner, kDepropaniser)->warnings()->count(), 1);
}

TEST(ProfileViewTest, AFileWithFaultsIsNotShownButItsFaultsAre) {
  QTemporaryDir dir;
  const QString path = dir.filePath("cut.trn");
  {
    std::ifstream in(kDebutanizer.toStdString(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(path.toStdString(), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  const std::vector<ColumnFileFault> faults = ReadColumnFileAt(path.toStdString()).faults;
  ASSERT_EQ(faults.size(), 1u);
  QWidget owner;
  QString text;
  WhenShown<QMessageBox>(&owner, [&](QMessageBox& box) {
    text = box.text();
    box.accept();
  });
  EXPECT_EQ(ShowColumnFile(&owner, path), nullptr);
  EXPECT_TRUE(text.startsWith(path)) << text.toStdString();
  EXPECT_TRUE(text.endsWith(
      QString("line %1: %2").arg(faults[0].line).arg(QString::fromStdString(faults[0].message))))
      << text.toStdString();
  EXPECT_EQ(owner.findChild<ProfileView*>(), nullptr);
}

// The stage axis of every chart ticks whole stages, each labelled with the
// stage it stands on, and spans half a stage beyond each end of the column.
TEST(ProfileViewTest, StageAxisTicksWholeStages) {
  QTemporaryDir dir;
  const struct {
    int stages;
    int interval;
    std::vector<int> labels;
  } cases[] = {{1, 1, {1}},
               {2, 1, {1, 2}},
               {24, 5, {5, 10, 15, 20}},
               {101, 20, {20, 40, 60, 80, 100}},
               {1000, 200, {200, 400, 600, 800, 1000}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stages);
    QWidget owner;
    ProfileView* view = ShowColumnFile(&owner, WriteColumn(dir, 2, c.stages, {{}, {1}, {}}));
    ASSERT_NE(view, nullptr);
    Settle(*view);
    // The labels drawn under the temperature chart, left to right: each the
    // number of the stage it stands under.
    QChart* temperature = view->chart(ProfileView::kTemperature);
    std::map<double, int> drawn;  // by where the label is centred
    for (QGraphicsItem* item : temperature->scene()->items()) {
      auto* text = dynamic_cast<QGraphicsTextItem*>(item);
      bool number = false;
      const int stage = text ? text->toPlainText().toInt(&number) : 0;
      const QRectF where = text ? text->sceneBoundingRect() : QRectF();
      if (!number || !text->isVisible() ||
          where.top() < temperature->mapToScene(temperature->plotArea().bottomLeft()).y())
        continue;
      drawn[where.center().x()] = stage;
      const QPointF tick = temperature->mapToScene(temperature->mapToPosition(QPointF(stage, 0)));
      EXPECT_NEAR(where.center().x(), tick.x(), 2) << stage;
    }
    std::vector<int> labels;
    for (const auto& [x, stage] : drawn) labels.push_back(stage);
    EXPECT_EQ(labels, c.labels);
    for (int p = 0; p < ProfileView::kNumPlots; ++p) {
      SCOPED_TRACE(p);
      QValueAxis* x = Axis(view->chart(static_cast<ProfileView::Plot>(p)), Qt::AlignBottom);
      ASSERT_NE(x, nullptr);
      EXPECT_EQ(x->min(), 0.5);
      EXPECT_EQ(x->max(), c.stages + 0.5);
      EXPECT_EQ(x->tickType(), QValueAxis::TicksDynamic);
      EXPECT_EQ(x->tickInterval(), c.interval);
      EXPECT_EQ(std::fmod(x->tickAnchor(), c.interval), 0);  // a whole stage, a round one
      EXPECT_EQ(x->labelFormat(), "%.0f");  // labelled with that stage, rounded not cut
    }
  }
}

// The mole fraction axes span the ticked components, or 0 to 1, or whole
// decades on a log axis, as chosen.
TEST(ProfileViewTest, CompositionAxesSpanTheTickedComponents) {
  QTemporaryDir dir;
  QWidget owner;
  // 20 components: the largest makes up 20/210 < 0.1 of each phase; the
  // first ten ticked at most 10/210 < 0.05.
  ProfileView* view = ShowColumnFile(&owner, WriteColumn(dir, 20));
  ASSERT_NE(view, nullptr);
  const auto span = [&](ProfileView::Plot plot) {
    const QList<QAbstractAxis*> axes = view->chart(plot)->axes(Qt::Vertical);
    EXPECT_EQ(axes.size(), 1);
    if (auto* linear = qobject_cast<QValueAxis*>(axes.value(0)))
      return std::make_tuple(QString("linear"), linear->min(), linear->max());
    if (auto* log = qobject_cast<QLogValueAxis*>(axes.value(0)))
      return std::make_tuple(QString("log"), log->min(), log->max());
    return std::make_tuple(QString("none"), 0.0, 0.0);
  };
  const auto expect = [&](const QString& kind, double low, double high) {
    for (ProfileView::Plot plot : {ProfileView::kLiquidFractions, ProfileView::kVapourFractions}) {
      const auto [shown_kind, shown_low, shown_high] = span(plot);
      EXPECT_EQ(shown_kind, kind);
      EXPECT_NEAR(shown_low, low, 1e-12);
      EXPECT_NEAR(shown_high, high, 1e-12);
    }
  };
  ASSERT_EQ(view->compositionScale()->count(), 3);
  expect("linear", 0, 0.05);
  view->findChild<QPushButton*>("allComponents")->click();
  expect("linear", 0, 0.1);
  view->compositionScale()->setCurrentText("0 to 1");
  expect("linear", 0, 1);
  view->compositionScale()->setCurrentText("Logarithmic");
  expect("log", 1e-3, 0.1);
  // Every point of a log axis lies above 0, within it.
  for (QLineSeries* curve : Curves(view->chart(ProfileView::kLiquidFractions)))
    for (const QPointF& point : curve->points()) {
      EXPECT_GE(point.y(), 1e-3);
      EXPECT_LE(point.y(), 0.1);
    }
  view->compositionScale()->setCurrentText("Ticked components' range");
  expect("linear", 0, 0.1);
  EXPECT_EQ(Curves(view->chart(ProfileView::kLiquidFractions)).size(), 20u);
}

// How many marks of each kind a column's charts carry: one for each stream on
// a column stage; the others are named in the note under the charts.
struct MarkCounts {
  std::map<QString, int> on_stages;
  QStringList off_stage;
};
MarkCounts ExpectedMarks(const ColumnRecord& column) {
  MarkCounts counts;
  for (const char* kind : {"Feed", "Product draw", "Pump-around draw", "Pump-around return"})
    counts.on_stages[kind] = 0;
  const auto count = [&](const char* kind, const std::string& name, int stage) {
    if (stage >= 1 && stage <= column.NumStages)
      ++counts.on_stages[kind];
    else
      counts.off_stage << QString("%1 (%2)").arg(QString::fromStdString(name),
                                                 QString(kind).toLower());
  };
  for (Integer i = 0; i < column.NumFeeds; ++i)
    count("Feed", column.Feeds.at(i).Name, column.FeedStage.at(i));
  for (Integer i = 0; i < column.NumProducts; ++i)
    count("Product draw", column.Products.at(i).Name, column.ProductStage.at(i));
  for (Integer p = 0; p < column.NumPumpArounds; ++p) {
    count("Pump-around draw", column.PumpArounds.at(p).Name,
          column.PumpArounds.at(p).DrawStage + 1);
    count("Pump-around return", column.PumpArounds.at(p).Name,
          column.PumpArounds.at(p).ReturnStage + 1);
  }
  return counts;
}

// Every mark is drawn, on every chart, the feeds above every other kind, each
// kind smaller than the one below it so that it leaves that one showing; the
// streams on no column stage are named under the charts.
TEST(ProfileViewTest, EveryMarkDrawn) {
  QTemporaryDir dir;
  // 1,000 stages: a feed and a product on stage 500, a product on stage 0,
  // pump-arounds drawing and returning on neighbouring stages among the
  // feeds, a pump-around drawing and returning on one stage.
  Streams large;
  for (int i = 0; i < 11; ++i) large.feeds.push_back(100 + 80 * i);  // 500 among them
  large.products = {1, 500, 0, 1000};
  for (int i = 0; i < 10; ++i) large.pump_arounds.push_back({99 + 80 * i, 101 + 80 * i});
  large.pump_arounds.push_back({699, 699});  // both on stage 700
  const QString large_path = WriteColumn(dir, 3, 1000, large);

  const QString data = QString(fenwold::testing::TestDataFolder()) + "/examples/";
  for (const QString& path : {data + "debutanizer.trn", data + "gas-plant-T-100.trn",
                              data + "gas-plant-T-101.trn", large_path}) {
    SCOPED_TRACE(path.toStdString());
    const ColumnFileReading file = ReadColumnFileAt(path.toStdString());
    ASSERT_TRUE(file.ok());
    const MarkCounts expected = ExpectedMarks(file.data.column);
    QWidget owner;
    ProfileView* view = ShowColumnFile(&owner, path);
    ASSERT_NE(view, nullptr);
    for (int p = 0; p < ProfileView::kNumPlots; ++p) {
      SCOPED_TRACE(p);
      QChart* chart = view->chart(static_cast<ProfileView::Plot>(p));
      std::vector<QString> order;  // of the marks among the series: the last is drawn on top
      std::vector<double> sizes;
      for (QAbstractSeries* series : chart->series())
        if (auto* marks = qobject_cast<QScatterSeries*>(series)) {
          order.push_back(marks->name());
          sizes.push_back(marks->markerSize());
          EXPECT_EQ(marks->count(), expected.on_stages.at(marks->name()))
              << marks->name().toStdString();
        }
      EXPECT_EQ(order, (std::vector<QString>{"Pump-around draw", "Pump-around return",
                                             "Product draw", "Feed"}));
      ASSERT_EQ(sizes.size(), 4u);
      EXPECT_GT(sizes[1], sizes[2]);
      EXPECT_GT(sizes[2], sizes[3]);
      // The marks follow the curves, so they come after every one.
      EXPECT_TRUE(qobject_cast<QScatterSeries*>(chart->series().back()));
    }
    const QString note = view->offStageNote()->text();
    EXPECT_EQ(view->offStageNote()->isVisibleTo(view), !expected.off_stage.isEmpty());
    EXPECT_EQ(note, expected.off_stage.isEmpty()
                        ? QString()
                        : "Not on a column stage: " + expected.off_stage.join(", "));
  }
  // The large column: each of the stages the test placed a stream on shows
  // its mark.
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, large_path);
  QChart* temperature = view->chart(ProfileView::kTemperature);
  EXPECT_TRUE(Stages(Marks(temperature, "Feed")).count(500));
  EXPECT_EQ(Stages(Marks(temperature, "Product draw")), (std::set<int>{1, 500, 1000}));
  EXPECT_TRUE(Stages(Marks(temperature, "Pump-around draw")).count(700));
  EXPECT_TRUE(Stages(Marks(temperature, "Pump-around return")).count(700));
  EXPECT_EQ(view->offStageNote()->text(), "Not on a column stage: P3 (product draw)");
  // The key under the charts names every kind.
  QStringList key;
  for (QLabel* name : view->findChild<QWidget*>("markKey")->findChildren<QLabel*>("markName"))
    key << name->text();
  EXPECT_EQ(key, (QStringList{"Feed", "Product draw", "Pump-around return", "Pump-around draw"}));
}

// Zoom and pan by the keys of a focused chart; Home goes back to the whole
// column. The ticks stay on whole stages while zoomed.
TEST(ProfileViewTest, KeysZoomPanAndReset) {
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, kDebutanizer);
  ASSERT_NE(view, nullptr);
  Settle(*view);
  for (ProfileView::Plot plot : {ProfileView::kPressure, ProfileView::kLiquidFractions}) {
    SCOPED_TRACE(plot);
    ProfileChart* chart = view->profileChart(plot);
    EXPECT_EQ(chart->focusPolicy(), Qt::StrongFocus);
    QValueAxis* x = Axis(chart->chart(), Qt::AlignBottom);
    QValueAxis* y = Axis(chart->chart(), Qt::AlignLeft);
    const std::pair<double, double> home_x{x->min(), x->max()}, home_y{y->min(), y->max()};
    const auto width = [](QValueAxis* a) { return a->max() - a->min(); };

    QTest::keyClick(chart, Qt::Key_Plus);
    EXPECT_LT(width(x), 24);
    EXPECT_LT(width(y), home_y.second - home_y.first);
    EXPECT_EQ(x->tickAnchor(), std::round(x->tickAnchor()));
    EXPECT_EQ(x->tickInterval(), std::round(x->tickInterval()));
    const double zoomed_min = x->min();
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_GT(x->min(), zoomed_min);
    QTest::keyClick(chart, Qt::Key_Up);
    QTest::keyClick(chart, Qt::Key_Minus);
    QTest::keyClick(chart, Qt::Key_Minus);
    EXPECT_GT(width(x), 24);
    QTest::keyClick(chart, Qt::Key_Home);
    EXPECT_EQ(std::make_pair(x->min(), x->max()), home_x);
    EXPECT_DOUBLE_EQ(y->min(), home_y.first);
    EXPECT_DOUBLE_EQ(y->max(), home_y.second);
  }
}

// The wheel zooms round the pointer: the stage under it stays there. A drag
// pans; a double-click goes back to the whole column.
TEST(ProfileViewTest, MouseZoomsPansAndResets) {
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, kDebutanizer);
  ASSERT_NE(view, nullptr);
  Settle(*view);
  ProfileChart* chart = view->profileChart(ProfileView::kTemperature);
  QValueAxis* x = Axis(chart->chart(), Qt::AlignBottom);
  const QPointF stage8 = chart->chart()->mapToPosition(QPointF(8, 100));
  const QPoint at = chart->mapFromScene(chart->chart()->mapToScene(stage8));
  QWheelEvent wheel(at, chart->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(chart->viewport(), &wheel);
  EXPECT_LT(x->max() - x->min(), 24);
  EXPECT_NEAR(chart->chart()->mapToValue(stage8).x(), 8, 0.05);

  const double before = x->min();
  QTest::mousePress(chart->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseMove(chart->viewport(), at + QPoint(40, 0));
  QTest::mouseRelease(chart->viewport(), Qt::LeftButton, {}, at + QPoint(40, 0));
  EXPECT_LT(x->min(), before);  // dragged right: the stages before come into view

  QTest::mouseDClick(chart->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(x->min(), 0.5);
  EXPECT_EQ(x->max(), 24.5);
}

// A chart takes the focus by Tab or a click, and shows that it has it: a
// frame in the highlight colour, which the others do not draw.
TEST(ProfileViewTest, FocusedChartShowsAFrame) {
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, kDebutanizer);
  ASSERT_NE(view, nullptr);
  Settle(*view);
  view->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view, testing::kPatienceMs));
  const auto framed = [](ProfileChart* chart) {
    const QImage image = chart->grab().toImage();
    const QColor highlight = chart->palette().color(QPalette::Highlight);
    return image.pixelColor(0, image.height() / 2) == highlight &&
           image.pixelColor(image.width() / 2, image.height() - 1) == highlight;
  };
  for (int p = 0; p < ProfileView::kNumPlots; ++p) {
    SCOPED_TRACE(p);
    ProfileChart* chart = view->profileChart(static_cast<ProfileView::Plot>(p));
    EXPECT_EQ(chart->focusPolicy(), Qt::StrongFocus);
    chart->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Eventually([&] { return chart->hasFocus(); }));
    EXPECT_TRUE(framed(chart));
    for (int other = 0; other < ProfileView::kNumPlots; ++other) {
      if (other != p) {
        EXPECT_FALSE(framed(view->profileChart(static_cast<ProfileView::Plot>(other))));
      }
    }
  }
}

TEST(ProfileViewTest, AllAndNoneTickAndUntickEveryComponent) {
  QTemporaryDir dir;
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, WriteColumn(dir, 101));
  ASSERT_NE(view, nullptr);
  const auto ticked = [&] {
    int n = 0;
    for (int c = 0; c < view->components()->count(); ++c)
      n += view->components()->item(c)->checkState() == Qt::Checked;
    return n;
  };
  ASSERT_EQ(ticked(), ProfileView::kDefaultComponents);
  for (const bool all : {true, false, true}) {
    SCOPED_TRACE(all);
    view->findChild<QPushButton*>(all ? "allComponents" : "noComponents")->click();
    EXPECT_EQ(ticked(), all ? 101 : 0);
    for (ProfileView::Plot plot : {ProfileView::kLiquidFractions, ProfileView::kVapourFractions})
      EXPECT_EQ(Curves(view->chart(plot)).size(), all ? 101u : 0u);
  }
  // Unticking one by hand after All hides its curves alone.
  view->components()->item(7)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(Curves(view->chart(ProfileView::kLiquidFractions)).size(), 100u);
}

// The tooltip names the stage, the curve nearest the pointer with its value
// and unit, and the streams marked there; off the column's stages, nothing.
TEST(ProfileViewTest, TooltipNamesStageCurveAndStreams) {
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, kDebutanizer);
  ASSERT_NE(view, nullptr);
  Settle(*view);
  const ColumnRecord column = ReadColumnFileAt(kDebutanizer.toStdString()).data.column;
  const auto number = [](double v) { return QString::number(v, 'g', 5); };
  const StageRecord& stage12 = column.Stages.at(11);
  const QString feed = QString::fromStdString(column.Feeds.at(0).Name);
  const QString c3 = QString::fromStdString(column.ComponentNames.at(2));
  // The tip starts with `head` (the nearest curve first) and ends with
  // `tail`; where the chart has one curve, it is the two together.
  const struct {
    ProfileView::Plot plot;
    QPointF at;
    QString head, tail;
  } cases[] = {
      {ProfileView::kTemperature,
       {12, stage12.Temperature},
       "Stage 12\nTemperature: " + number(stage12.Temperature) + " °C",
       "\nFeed: " + feed},
      {ProfileView::kTemperature,
       {11.8, stage12.Temperature + 1},  // the nearest stage
       "Stage 12\nTemperature: " + number(stage12.Temperature) + " °C",
       "\nFeed: " + feed},
      {ProfileView::kPressure,
       {7, column.Stages.at(6).Pressure},
       "Stage 7\nPressure: " + number(column.Stages.at(6).Pressure) + " kPa",
       "\nPump-around draw: " + QString::fromStdString(column.PumpArounds.at(0).Name)},
      {ProfileView::kFlows,
       {12, stage12.VapourFlow},
       "Stage 12\nVapour: " + number(stage12.VapourFlow) + " kgmole/s",
       "\nFeed: " + feed},
      {ProfileView::kLiquidFractions,
       {12, stage12.LiquidComposition.at(2)},
       "Stage 12\n" + c3 + ": " + number(stage12.LiquidComposition.at(2)),
       "\nFeed: " + feed},
      {ProfileView::kTemperature, {0.4, stage12.Temperature}, "", ""},  // off the stages
      {ProfileView::kTemperature, {24.6, stage12.Temperature}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head.toStdString());
    const QString tip = view->profileChart(c.plot)->TipAt(c.at);
    if (c.head.isEmpty()) {
      EXPECT_TRUE(tip.isEmpty()) << tip.toStdString();
      continue;
    }
    if (c.plot == ProfileView::kTemperature || c.plot == ProfileView::kPressure) {
      EXPECT_EQ(tip, c.head + c.tail);
    }
    EXPECT_TRUE(tip.startsWith(c.head)) << tip.toStdString();
    EXPECT_TRUE(tip.endsWith(c.tail)) << tip.toStdString();
  }
}

// With more components than colours, curves of one colour lying together are
// told apart by name: the tooltip names each curve within reach.
TEST(ProfileViewTest, TooltipNamesEveryCurveWithinReach) {
  QTemporaryDir dir;
  QWidget owner;
  // 101 components: neighbouring shares differ by 1/5151, under a pixel.
  ProfileView* view = ShowColumnFile(&owner, WriteColumn(dir, 101));
  ASSERT_NE(view, nullptr);
  Settle(*view);
  view->findChild<QPushButton*>("allComponents")->click();
  const double share_c50 = 50 / 5151.0;
  const QStringList lines =
      view->profileChart(ProfileView::kVapourFractions)->TipAt({2, share_c50}).split("\n");
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[0], "Stage 2");
  EXPECT_EQ(lines[1], "C50: " + QString::number(share_c50, 'g', 5));
  EXPECT_TRUE(lines[2].startsWith("C49: ") || lines[2].startsWith("C51: "))
      << lines[2].toStdString();
  EXPECT_EQ(lines.back(), "Product draw: P1");
}

// The component selected in the list, or hovered on a chart, is drawn
// thicker and above the other curves in both composition charts; leaving the
// chart goes back to the selected one.
TEST(ProfileViewTest, SelectedOrHoveredComponentBroughtForward) {
  QTemporaryDir dir;
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, WriteColumn(dir, 6));
  ASSERT_NE(view, nullptr);
  const auto emphasised = [&](ProfileView::Plot plot) -> QString {
    QChart* chart = view->chart(plot);
    QLineSeries* emphasis = nullptr;
    QLineSeries* last_curve = nullptr;
    for (QAbstractSeries* s : chart->series()) {
      auto* line = qobject_cast<QLineSeries*>(s);
      if (line == nullptr || qobject_cast<QScatterSeries*>(s)) continue;
      if (line->objectName() == "emphasis")
        emphasis = line;
      else
        last_curve = line;
    }
    if (emphasis == nullptr || !emphasis->isVisible()) return "none";
    // Drawn after every curve, thicker, in the colour of its curve.
    EXPECT_GT(chart->series().indexOf(emphasis), chart->series().indexOf(last_curve));
    for (QLineSeries* curve : Curves(chart))
      if (curve != emphasis && curve->name() == emphasis->name()) {
        EXPECT_GT(emphasis->pen().widthF(), curve->pen().widthF());
        EXPECT_EQ(emphasis->color(), curve->color());
        EXPECT_EQ(emphasis->points(), curve->points());
      }
    return emphasis->name();
  };
  const auto both = [&] {
    const QString liquid = emphasised(ProfileView::kLiquidFractions);
    EXPECT_EQ(emphasised(ProfileView::kVapourFractions), liquid);
    return liquid;
  };
  EXPECT_EQ(both(), "none");
  view->components()->setCurrentRow(2);
  EXPECT_EQ(both(), "C3");
  emit view->profileChart(ProfileView::kVapourFractions)->hovered(4);
  EXPECT_EQ(both(), "C5");
  emit view->profileChart(ProfileView::kVapourFractions)->hovered(-1);
  EXPECT_EQ(both(), "C3");
  // The pointer on C6's curve (6/21 of each phase, about 30 pixels from its
  // neighbours) brings it forward.
  Settle(*view);
  ProfileChart* vapour = view->profileChart(ProfileView::kVapourFractions);
  const QPointF on_c6 = vapour->chart()->mapToPosition(QPointF(2, 6 / 21.0));
  QTest::mouseMove(vapour->viewport(), vapour->mapFromScene(vapour->chart()->mapToScene(on_c6)));
  EXPECT_EQ(both(), "C6");
  emit vapour->hovered(-1);  // as when the pointer leaves the chart
  view->components()->item(2)->setCheckState(Qt::Unchecked);  // not drawn: nothing to bring
  EXPECT_EQ(both(), "none");
}

// At the charts' minimum size, with labels as wide as a column's values make
// them, no axis label or title is cut short.
TEST(ProfileViewTest, AxisLabelsWholeAtTheSmallestSize) {
  QTemporaryDir dir;
  for (const QString& path : {kDebutanizer, WriteColumn(dir, 101, 1000)}) {
    SCOPED_TRACE(path.toStdString());
    QWidget owner;
    ProfileView* view = ShowColumnFile(&owner, path);
    ASSERT_NE(view, nullptr);
    Settle(*view);
    for (int p = 0; p < ProfileView::kNumPlots; ++p) {
      // Each chart alone at its smallest (the window keeps its size: under a
      // window manager it may not shrink as asked), laid out again.
      ProfileChart* chart = view->profileChart(static_cast<ProfileView::Plot>(p));
      chart->resize(chart->minimumSize());
      QCoreApplication::processEvents();
      ASSERT_EQ(chart->size(), chart->minimumSize()) << p;
      int labels = 0;
      for (QGraphicsItem* item : chart->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
          ++labels;
          EXPECT_FALSE(text->toPlainText().contains("..."))
              << p << " " << text->toPlainText().toStdString();
          EXPECT_FALSE(text->toPlainText().contains(QChar(0x2026))) << p;
        }
      EXPECT_GE(labels, 4) << p;  // the two titles and labels on both axes
    }
  }
}

// A window over a conversion command with a scripted user interface.
struct Program {
  sim::BuiltinSimulator simulator;
  ScriptedUi ui;
  MainConv conversion{simulator, ui};
  frmMain window{conversion};
};

TEST(ProfileViewTest, FileMenuOpensAnyColumnFile) {
  testing::ClearSettings();
  Program program;
  QAction* item = program.window.findChild<QAction*>("mnuFileView");
  ASSERT_NE(item, nullptr);
  for (const bool cancel : {true, false}) {
    WhenShown<QFileDialog>(&program.window, [&](QFileDialog& dialog) {
      EXPECT_EQ(dialog.objectName(), "dlgViewColumnFile");
      EXPECT_EQ(dialog.nameFilters(), QStringList{"TARNO File (*.trn)"});
      if (cancel) return dialog.reject();
      testing::TypeFileName(dialog, kDebutanizer);
      static_cast<QDialog&>(dialog).accept();  // QFileDialog's own accept is protected
    });
    item->trigger();
    ProfileView* view = program.window.findChild<ProfileView*>();
    EXPECT_EQ(view != nullptr, !cancel);
    if (view) {
      EXPECT_TRUE(view->windowTitle().endsWith("debutanizer.trn"));
    }
  }
}

TEST(ProfileViewTest, OfferedAfterFileSaved) {
  testing::ClearSettings();
  QTemporaryDir dir;
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved);
    Program program;
    program.ui.open_answers.push_back(std::string(fenwold::testing::ExamplesFolder()) +
                                      "/debutanizer.hsc");
    if (saved) program.ui.save_answers.push_back(dir.filePath("out.trn").toStdString());
    program.window.findChild<QAction*>("mnuFileConvert")->trigger();
    auto* offer = program.window.findChild<QMessageBox*>("dlgOfferProfiles");
    ASSERT_EQ(offer != nullptr, saved);
    if (!saved) continue;
    EXPECT_TRUE(offer->isVisible());
    EXPECT_FALSE(offer->isModal());
    EXPECT_TRUE(offer->text().contains("out.trn"));
    offer->findChild<QAbstractButton*>("okbt")->click();
    ProfileView* view = program.window.findChild<ProfileView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->windowTitle().endsWith("out.trn"));
    EXPECT_EQ(Curves(view->chart(ProfileView::kTemperature))[0]->count(), 24);
  }
}

// The placement tests expect 96 dots per inch: 15 twips a pixel. They hold
// on the offscreen platform (no frames) and under a window manager that draws
// frames and title bars: every rectangle compared is the outer one. The
// owner centres the windows it owns, as the main window does in the program;
// the view keeps its own place all the same.
class ProfileViewPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ClearSettings();
    if (owner_.logicalDpiX() != 96 || owner_.logicalDpiY() != 96)
      GTEST_SKIP() << "screen is not 96 dpi";
    testing::PlaceInTheMiddle(owner_);
    CentreOwnedWindows(owner_);
  }

  // Opens the view of a file and lets the window system finish with it.
  ProfileView* Open() {
    ProfileView* view = ShowColumnFile(&owner_, kDebutanizer);
    if (view != nullptr) Settle(*view);
    return view;
  }

  static void StorePlacement(const QStringList& texts) {
    const char* keys[] = {"ViewLeft", "ViewTop", "ViewWidth", "ViewHeight"};
    for (int k = 0; k < 4; ++k) Store(keys[k], texts[k]);
  }
  static QStringList StoredPlacement() {
    return {Stored("ViewLeft"), Stored("ViewTop"), Stored("ViewWidth"), Stored("ViewHeight")};
  }

  QWidget owner_;
};

// 1500, 1500, 16500, 11250 twips, the frame included.
const QRect kDefaultView(100, 100, 1100, 750);

TEST_F(ProfileViewPlacementTest, ClosedPlacementOpensAgain) {
  ProfileView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->frameGeometry(), kDefaultView);
  view->move(150, 120);
  view->resize(900, 600);
  Settle(*view);
  const QRect frame = view->frameGeometry();
  ASSERT_EQ(frame.topLeft(), QPoint(150, 120));
  view->close();
  EXPECT_EQ(StoredPlacement(), (QStringList{"2250", "1800", QString::number(frame.width() * 15),
                                            QString::number(frame.height() * 15)}));
  EXPECT_EQ(Stored("MainLeft"), "(absent)");  // the main window's keys are its own

  // Open and close with no change, twice: the same rectangle, the same values.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(::testing::Message() << "run " << run);
    const QStringList stored = StoredPlacement();
    ProfileView* next = Open();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->frameGeometry(), frame);
    EXPECT_FALSE(testing::CentredOn(*next, owner_));
    next->close();
    EXPECT_EQ(StoredPlacement(), stored);
  }
}

// Closing the main window closes the view, which saves its placement too.
TEST_F(ProfileViewPlacementTest, SavedWhenTheMainWindowCloses) {
  Program program;
  ProfileView* view = ShowColumnFile(&program.window, kDebutanizer);
  ASSERT_NE(view, nullptr);
  ShowSettled(*view);
  view->move(200, 150);
  Settle(*view);
  ASSERT_EQ(view->frameGeometry().topLeft(), QPoint(200, 150));
  program.window.close();
  EXPECT_EQ(Stored("ViewLeft"), "3000");
  EXPECT_EQ(Stored("ViewTop"), "2250");
}

// A stored rectangle that lies on no screen opens at the defaults; one on
// the screen is kept, brought wholly onto the screen's available area
// (shrunk to it, then moved in) where it lies partly off it. A rectangle
// smaller than the view's least size opens at that size. The settings stay
// as they were until the view closes.
TEST_F(ProfileViewPlacementTest, PlacementOpensWhollyOnTheScreen) {
  struct Case {
    const char* name;
    QStringList stored;
    QRect outer;
  };
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const auto twips = [](int pixels) { return QString::number(pixels * 15); };
  std::vector<Case> cases;
  for (const auto& off : testing::OffScreenPlacements("15000", "9750"))
    cases.push_back({off.name, off.stored, kDefaultView});
  cases.push_back({"on the screen", {"3000", "1500", "15000", "9750"}, QRect(200, 100, 1000, 650)});
  cases.push_back({"partly off the right and bottom edges",
                   {twips(area.right() - 400), twips(area.bottom() - 300), "15000", "9750"},
                   QRect(area.right() + 1 - 1000, area.bottom() + 1 - 650, 1000, 650)});
  cases.push_back({"partly off the left and top edges",
                   {"-3000", "-1500", "15000", "9750"},
                   QRect(area.topLeft(), QSize(1000, 650))});
  cases.push_back({"larger than the screen",
                   {twips(area.left() - 10), twips(area.top() + 10), twips(area.width() + 100),
                    twips(area.height() + 100)},
                   area});
  {
    const QSize least = TwipsSize(owner_, ProfileView::kLeastWidth, ProfileView::kLeastHeight);
    const QMargins frame = FrameMargins(owner_);  // the view's is the same
    cases.push_back({"smaller than the least size",
                     {"3000", "1500", "3000", "1500"},
                     QRect(QPoint(200, 100), least.grownBy(frame))});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ClearSettings();
    StorePlacement(c.stored);
    ProfileView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->frameGeometry(), c.outer);
    EXPECT_EQ(StoredPlacement(), c.stored);
    delete view;  // not closed: nothing is saved
  }
}

}  // namespace
}  // namespace fenwold::app
