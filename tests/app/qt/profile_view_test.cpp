// The profile view: its charts, marks, component choice and warnings, the
// File menu item that opens a file, the offer after "File saved", and its
// placement across runs.
#include "app/qt/profile_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QChart>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QScatterSeries>
#include <QScreen>
#include <QTemporaryDir>
#include <QValueAxis>
#include <fstream>
#include <set>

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

using testing::Settle;
using testing::ShowSettled;
using testing::Store;
using testing::Stored;
using testing::WhenShown;

const QString kDebutanizer =
    QString(fenwold::testing::TestDataFolder()) + "/examples/debutanizer.trn";
const QString kDepropaniser = QString(fenwold::testing::TestDataFolder()) + "/depropaniser.trn";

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

// Writes a column of `components` components over three stages as a file in
// `dir`, with a product drawn from stage 2; component c makes up a share
// (c + 1) / (1 + 2 + ... + components) of each phase.
QString WriteColumn(const QTemporaryDir& dir, int components) {
  ColumnRecord column;
  column.Name = "T-9";
  column.NumStages = 3;
  column.NumComponents = static_cast<Integer>(components);
  column.Stages.Redim(3);
  column.Feeds.Redim(0);
  column.NumProducts = column.NumMaterialProducts = 1;
  column.Products.Redim(1);
  column.Products.at(0).Kind = "MATERIAL";
  column.ProductStage.at(0) = 2;
  for (int c = 0; c < components; ++c)
    column.ComponentNames.at(c) = std::string(1, 'C').append(std::to_string(c + 1));
  for (int k = 0; k < 3; ++k) {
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
  const QString path = dir.filePath("column.trn");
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
      {ProfileView::kTemperature, "Temperature", "Temperature (C)", {"Temperature"}},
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
    EXPECT_EQ(x->min(), 1);
    EXPECT_EQ(x->max(), 24);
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
    } marks[] = {{"Feed", {12}}, {"Draw", {1, 18, 24}}, {"Pump-around", {5, 7}}};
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
      const QScatterSeries* draws = Marks(view->chart(plot), "Draw");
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
