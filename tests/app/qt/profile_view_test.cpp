// The profile view: its charts, their axes, zoom and tooltips, marks,
// component choice and warnings, the File menu item that opens a file, the
// offer after "File saved", and its placement across runs.
#include "app/qt/profile_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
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
#include "chart/profile_set.h"
#include "convert/mainconv.h"
#include "datafile/column_file.h"
#include "drawn_chart.h"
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

using testing::Drawing;
using testing::DrawnChart;

// The chart a view's chart draws.
const chart::Chart& Model(ProfileView* view, ProfileView::Plot plot) {
  return view->profileChart(plot)->model();
}

// The curves shown, in drawing order.
std::vector<const chart::Curve*> Curves(const chart::Chart& chart) {
  std::vector<const chart::Curve*> curves;
  for (const chart::Curve& curve : chart.curves)
    if (curve.shown) curves.push_back(&curve);
  return curves;
}

// The stages of the marks drawn on `chart` of the kind named `name`: where
// each lies across, in stages.
std::set<int> MarkStages(const ProfileChart& chart, const std::string& name) {
  const chart::ChartLayout layout = chart.Layout();
  std::set<int> stages;
  const auto drawing = Drawing(chart);
  for (const DrawnChart::Call* mark : drawing.Of(DrawnChart::kMark))
    if (mark->mark->name == name) {
      const double stage = testing::StageAt(layout, mark->points[0].x);
      EXPECT_NEAR(stage, std::round(stage), 1e-9);
      stages.insert(static_cast<int>(std::lround(stage)));
    }
  return stages;
}

// The pixel row of each mark of the kind named `name` drawn on `chart`, by
// its stage.
std::map<int, double> MarkRows(const ProfileChart& chart, const std::string& name) {
  const chart::ChartLayout layout = chart.Layout();
  std::map<int, double> rows;
  const auto drawing = Drawing(chart);
  for (const DrawnChart::Call* mark : drawing.Of(DrawnChart::kMark))
    if (mark->mark->name == name)
      rows[static_cast<int>(std::lround(testing::StageAt(layout, mark->points[0].x)))] =
          mark->points[0].y;
  return rows;
}

QColor QtColour(chart::Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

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
    const ProfileChart& shown = *view->profileChart(p.plot);
    const chart::Chart& chart = shown.model();
    EXPECT_EQ(chart.title, p.title);
    const chart::ChartLayout layout = shown.Layout();
    EXPECT_EQ(layout.stage_low, 0.5);  // half a stage beyond each end
    EXPECT_EQ(layout.stage_high, 24.5);
    EXPECT_EQ(chart.value_title, p.axis);
    // The titles drawn: the chart's, the stage axis' and the value axis'.
    std::vector<std::string> texts;
    const auto titles_drawn = Drawing(shown);
    for (const DrawnChart::Call* text : titles_drawn.Of(DrawnChart::kText))
      texts.push_back(text->text);
    for (const std::string& title :
         {std::string(p.title), std::string("Stage"), std::string(p.axis)})
      EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << title;
    const std::vector<const chart::Curve*> curves = Curves(chart);
    ASSERT_EQ(curves.size(), p.curves.empty() ? 6u : p.curves.size());
    for (std::size_t i = 0; i < p.curves.size(); ++i) EXPECT_EQ(curves[i]->name, p.curves[i]);
    for (const chart::Curve* curve : curves) {
      ASSERT_EQ(curve->values.size(), 24u);
      for (const double value : curve->values) {  // every point within the value axis
        EXPECT_GE(value, layout.value_low);
        EXPECT_LE(value, layout.value_high);
      }
    }
    // A line through every stage of every curve, and nothing drawn off the
    // plot area.
    const auto drawing = Drawing(shown);
    const std::vector<const DrawnChart::Call*> lines = drawing.Of(DrawnChart::kPolyline);
    ASSERT_EQ(lines.size(), curves.size());
    for (const DrawnChart::Call* line : lines) {
      ASSERT_EQ(line->points.size(), 24u);
      for (int k = 0; k < 24; ++k)
        EXPECT_NEAR(testing::StageAt(layout, line->points[k].x), k + 1, 1e-9);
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
      EXPECT_EQ(MarkStages(shown, m.name), m.stages) << m.name;
      for (const auto& [stage, y] : MarkRows(shown, m.name))
        EXPECT_NEAR(y, layout.At(stage, chart::ValueAt(curves[0]->values, stage)).y, 1e-9)
            << m.name;
    }
  }
  // The curves hold the file's values.
  const chart::Curve* temperature = Curves(Model(view, ProfileView::kTemperature))[0];
  const chart::Curve* liquid_of_3 = Curves(Model(view, ProfileView::kLiquidFractions))[2];
  for (int k = 0; k < 24; ++k) {
    EXPECT_EQ(temperature->values[k], column.Stages.at(k).Temperature);
    EXPECT_EQ(liquid_of_3->values[k], column.Stages.at(k).LiquidComposition.at(2));
  }
  EXPECT_EQ(liquid_of_3->name, column.ComponentNames.at(2));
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
    EXPECT_EQ(Curves(Model(view, ProfileView::kLiquidFractions)).size(), ticked);
    EXPECT_EQ(Curves(Model(view, ProfileView::kVapourFractions)).size(), ticked);

    // Untick the first, tick the last: the curves follow, and each carries its
    // component's colour in both charts and in the list.
    list->item(0)->setCheckState(Qt::Unchecked);
    list->item(components - 1)->setCheckState(Qt::Checked);
    for (ProfileView::Plot plot : {ProfileView::kLiquidFractions, ProfileView::kVapourFractions}) {
      const std::vector<const chart::Curve*> curves = Curves(Model(view, plot));
      ASSERT_EQ(curves.size(), static_cast<std::size_t>(components) > ticked ? ticked : ticked - 1);
      EXPECT_EQ(curves.front()->name, "C2");
      EXPECT_EQ(curves.back()->name, "C" + std::to_string(components));
      EXPECT_EQ(QtColour(curves.back()->colour),
                list->item(components - 1)->data(Qt::DecorationRole).value<QColor>());
      // The marks move onto the first curve shown.
      const ProfileChart& shown = *view->profileChart(plot);
      const std::map<int, double> draws = MarkRows(shown, "Product draw");
      ASSERT_EQ(draws.size(), 1u);
      EXPECT_EQ(draws.begin()->first, 2);
      EXPECT_NEAR(draws.begin()->second, shown.Layout().At(2, curves.front()->values[1]).y, 1e-9);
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
    const ProfileChart& temperature = *view->profileChart(ProfileView::kTemperature);
    const chart::ChartLayout layout = temperature.Layout();
    std::map<double, int> drawn;  // by where the label is centred
    const auto drawing = Drawing(temperature);
    for (const DrawnChart::Call* text : drawing.Of(DrawnChart::kText)) {
      bool number = false;
      const int stage = QString::fromStdString(text->text).toInt(&number);
      // The stage labels are centred under their ticks (the value labels end
      // at theirs).
      if (!number || text->points[0].y < layout.plot.bottom() ||
          text->text_style.align != chart::Align::kMiddle)
        continue;
      drawn[text->points[0].x] = stage;
      EXPECT_NEAR(text->points[0].x, layout.At(stage, layout.value_low).x, 1e-9) << stage;
    }
    std::vector<int> labels;
    for (const auto& [x, stage] : drawn) labels.push_back(stage);
    EXPECT_EQ(labels, c.labels);
    for (int p = 0; p < ProfileView::kNumPlots; ++p) {
      SCOPED_TRACE(p);
      const chart::ChartLayout axes =
          view->profileChart(static_cast<ProfileView::Plot>(p))->Layout();
      EXPECT_EQ(axes.stage_low, 0.5);
      EXPECT_EQ(axes.stage_high, c.stages + 0.5);
      // Whole, round stages, a tick interval apart, each labelled with its stage.
      for (std::size_t i = 0; i < axes.stage_ticks.size(); ++i) {
        const int stage = std::stoi(axes.stage_ticks[i].label);
        EXPECT_EQ(axes.stage_ticks[i].label, std::to_string(stage));
        EXPECT_EQ(stage % c.interval, 0);
        if (i > 0) {
          EXPECT_EQ(stage - std::stoi(axes.stage_ticks[i - 1].label), c.interval);
        }
      }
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
    const chart::ChartLayout layout = view->profileChart(plot)->Layout();
    return std::make_tuple(QString(layout.log ? "log" : "linear"), layout.value_low,
                           layout.value_high);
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
  // Every point of a log axis lies within it.
  const ProfileChart& liquid = *view->profileChart(ProfileView::kLiquidFractions);
  const chart::ChartLayout log = liquid.Layout();
  const auto drawing = Drawing(liquid);
  const std::vector<const DrawnChart::Call*> lines = drawing.Of(DrawnChart::kPolyline);
  EXPECT_EQ(lines.size(), 20u);
  for (const DrawnChart::Call* line : lines)
    for (const chart::Point& point : line->points) {
      EXPECT_GE(point.y, log.plot.y - 1e-9);
      EXPECT_LE(point.y, log.plot.bottom() + 1e-9);
    }
  view->compositionScale()->setCurrentText("Ticked components' range");
  expect("linear", 0, 0.1);
  EXPECT_EQ(Curves(Model(view, ProfileView::kLiquidFractions)).size(), 20u);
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
      const DrawnChart drawn = Drawing(*view->profileChart(static_cast<ProfileView::Plot>(p)));
      std::vector<QString> order;  // the kinds in drawing order: the last is drawn on top
      std::map<QString, double> sizes;
      std::map<QString, int> counts;
      for (const DrawnChart::Call* mark : drawn.Of(DrawnChart::kMark)) {
        const QString name = mark->mark->name;
        if (order.empty() || order.back() != name) {
          EXPECT_EQ(std::count(order.begin(), order.end(), name), 0) << name.toStdString();
          order.push_back(name);
          sizes[name] = mark->mark->size;
        }
        ++counts[name];
      }
      // Every kind on a stage of the column, in this order.
      std::vector<QString> kinds;
      for (const char* kind : {"Pump-around draw", "Pump-around return", "Product draw", "Feed"})
        if (expected.on_stages.at(kind) > 0) kinds.push_back(kind);
      EXPECT_EQ(order, kinds);
      for (const auto& [name, count] : counts)
        EXPECT_EQ(count, expected.on_stages.at(name)) << name.toStdString();
      // Each kind smaller than those below it.
      for (std::size_t i = 1; i < order.size(); ++i)
        if (order[i] != "Pump-around return") {
          EXPECT_GT(sizes[order[i - 1]], sizes[order[i]]) << order[i].toStdString();
        }
      // The marks follow the curves, so they come after every one.
      bool marked = false;
      for (const DrawnChart::Call& call : drawn.calls) {
        marked = marked || call.kind == DrawnChart::kMark;
        EXPECT_FALSE(marked && call.kind == DrawnChart::kPolyline);
      }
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
  const ProfileChart& temperature = *view->profileChart(ProfileView::kTemperature);
  EXPECT_TRUE(MarkStages(temperature, "Feed").count(500));
  EXPECT_EQ(MarkStages(temperature, "Product draw"), (std::set<int>{1, 500, 1000}));
  EXPECT_TRUE(MarkStages(temperature, "Pump-around draw").count(700));
  EXPECT_TRUE(MarkStages(temperature, "Pump-around return").count(700));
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
    const chart::ChartLayout home = chart->Layout();
    const auto width = [](const chart::ChartLayout& l) { return l.stage_high - l.stage_low; };
    const auto height = [](const chart::ChartLayout& l) { return l.value_high - l.value_low; };

    QTest::keyClick(chart, Qt::Key_Plus);
    chart::ChartLayout now = chart->Layout();
    EXPECT_LT(width(now), 24);
    EXPECT_LT(height(now), height(home));
    ASSERT_FALSE(now.stage_ticks.empty());
    for (const chart::AxisTick& tick : now.stage_ticks) {  // whole stages, within the span
      const double stage = testing::StageAt(now, tick.at);
      EXPECT_NEAR(stage, std::round(stage), 1e-9);
      EXPECT_EQ(tick.label, std::to_string(std::lround(stage)));
      EXPECT_GE(stage, now.stage_low);
      EXPECT_LE(stage, now.stage_high);
    }
    const double zoomed_low = now.stage_low;
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_GT(chart->Layout().stage_low, zoomed_low);
    QTest::keyClick(chart, Qt::Key_Up);
    QTest::keyClick(chart, Qt::Key_Minus);
    QTest::keyClick(chart, Qt::Key_Minus);
    EXPECT_GT(width(chart->Layout()), 24);
    QTest::keyClick(chart, Qt::Key_Home);
    now = chart->Layout();
    EXPECT_EQ(std::make_pair(now.stage_low, now.stage_high),
              std::make_pair(home.stage_low, home.stage_high));
    EXPECT_DOUBLE_EQ(now.value_low, home.value_low);
    EXPECT_DOUBLE_EQ(now.value_high, home.value_high);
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
  const chart::ChartLayout home = chart->Layout();
  const chart::Point stage8 = home.At(8, (home.value_low + home.value_high) / 2);
  const QPoint at(static_cast<int>(std::lround(stage8.x)), static_cast<int>(std::lround(stage8.y)));
  QWheelEvent wheel(at, chart->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(chart, &wheel);
  const chart::ChartLayout zoomed = chart->Layout();
  EXPECT_LT(zoomed.stage_high - zoomed.stage_low, 24);
  EXPECT_NEAR(testing::StageAt(zoomed, at.x()), testing::StageAt(home, at.x()), 1e-9);
  EXPECT_NEAR(testing::StageAt(zoomed, at.x()), 8, 0.05);

  const double before = zoomed.stage_low;
  QTest::mousePress(chart, Qt::LeftButton, {}, at);
  QTest::mouseMove(chart, at + QPoint(40, 0));
  QTest::mouseRelease(chart, Qt::LeftButton, {}, at + QPoint(40, 0));
  EXPECT_LT(chart->Layout().stage_low, before);  // dragged right: the stages before come into view

  QTest::mouseDClick(chart, Qt::LeftButton, {}, at);
  EXPECT_EQ(chart->Layout().stage_low, 0.5);
  EXPECT_EQ(chart->Layout().stage_high, 24.5);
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

// The view's keys: Enter on a chart or in the list presses no button (it
// would tick or untick every component); Alt+M reaches the mole fraction
// axes' choice; no two items of one Export menu share their letter.
TEST(ProfileViewTest, KeysPressNoButtonAndReachTheAxesChoice) {
  QTemporaryDir dir;
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, WriteColumn(dir, 12));
  ASSERT_NE(view, nullptr);
  Settle(*view);
  view->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view, testing::kPatienceMs));
  const auto ticked = [&] {
    int n = 0;
    for (int c = 0; c < view->components()->count(); ++c)
      n += view->components()->item(c)->checkState() == Qt::Checked;
    return n;
  };
  for (QPushButton* button : view->findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
  }
  for (QWidget* target : {static_cast<QWidget*>(view->profileChart(ProfileView::kPressure)),
                          static_cast<QWidget*>(view->components())}) {
    target->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Eventually([&] { return target->hasFocus(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(ticked(), ProfileView::kDefaultComponents);
    EXPECT_TRUE(view->isVisible());
  }
  view->profileChart(ProfileView::kPressure)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
  EXPECT_TRUE(Eventually([&] { return view->compositionScale()->hasFocus(); }));

  for (QMenu* menu : view->findChildren<QMenu*>()) {
    SCOPED_TRACE(menu->title().toStdString());
    std::set<QChar> letters;
    for (QAction* item : menu->actions()) {
      if (item->isSeparator()) continue;
      const QString text = item->text();
      const qsizetype amp = text.indexOf('&');
      if (amp < 0 || amp + 1 >= text.size()) continue;
      EXPECT_TRUE(letters.insert(text[amp + 1].toLower()).second) << text.toStdString();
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
      EXPECT_EQ(Curves(Model(view, plot)).size(), all ? 101u : 0u);
  }
  // Unticking one by hand after All hides its curves alone.
  view->components()->item(7)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(Curves(Model(view, ProfileView::kLiquidFractions)).size(), 100u);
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
  // The curve drawn thicker than the others, after every one of them: the
  // name of the curve it is drawn over, in its colour, through its points.
  const auto emphasised = [&](ProfileView::Plot plot) -> QString {
    const DrawnChart drawn = Drawing(*view->profileChart(plot));
    const std::vector<const DrawnChart::Call*> lines = drawn.Of(DrawnChart::kPolyline);
    std::vector<const DrawnChart::Call*> thick;
    for (const DrawnChart::Call* line : lines)
      if (line->pen.width > chart::kCurveWidth) thick.push_back(line);
    if (thick.empty()) return "none";
    EXPECT_EQ(thick.size(), 1u);
    EXPECT_EQ(thick.front(), lines.back());
    for (const chart::Curve* curve : Curves(Model(view, plot)))
      if (curve->colour == thick.front()->pen.colour) {
        for (const DrawnChart::Call* line : lines)
          if (line != thick.front() && line->pen.colour == curve->colour) {
            EXPECT_EQ(line->points, thick.front()->points);
          }
        return QString::fromStdString(curve->name);
      }
    return "a curve of no colour shown";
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
  const chart::Point on_c6 = vapour->Layout().At(2, 6 / 21.0);
  QTest::mouseMove(vapour, QPoint(static_cast<int>(std::lround(on_c6.x)),
                                  static_cast<int>(std::lround(on_c6.y))));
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
      // Every text whole within the chart, in the font the chart draws it in;
      // no label over the plot area but the value axis' title beside it.
      const chart::ChartLayout layout = chart->Layout();
      int labels = 0;
      const auto drawing = Drawing(*chart);
      for (const DrawnChart::Call* text : drawing.Of(DrawnChart::kText)) {
        ++labels;
        QFont font = chart->font();
        font.setPixelSize(static_cast<int>(text->text_style.size + 0.5));
        font.setBold(text->text_style.bold);
        const double width =
            QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text->text));
        const double before = text->text_style.align == chart::Align::kStart    ? 0
                              : text->text_style.align == chart::Align::kMiddle ? width / 2
                                                                                : width;
        const chart::Point at = text->points[0];
        if (text->text_style.upright) {
          EXPECT_GE(at.x - before, 0) << p << " " << text->text;
          EXPECT_LE(at.x - before + width, chart->width()) << p << " " << text->text;
        } else {  // read upward: along the chart's height
          EXPECT_GE(at.y - before, 0) << p << " " << text->text;
          EXPECT_LE(at.y - before + width, chart->height()) << p << " " << text->text;
          EXPECT_LE(at.x, layout.plot.x) << p;
        }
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
    EXPECT_EQ(Curves(Model(view, ProfileView::kTemperature))[0]->values.size(), 24u);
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
