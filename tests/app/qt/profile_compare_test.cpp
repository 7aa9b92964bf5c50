// The profile view comparing two runs of a column: the second file's curves
// dashed over the first's, the table of the largest differences, what cannot
// be compared said and not drawn, File > Compare..., a dropped file, and
// Stop comparing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/qt/difference_table.h"
#include "app/qt/profile_view.h"
#include "app_test_support.h"
#include "datafile/column_file.h"
#include "drawn_chart.h"
#include "tests/support/memory_print_target.h"
#include "tests/test_paths.h"

namespace fenwold::app {
namespace {

using testing::Eventually;
using testing::WhenShown;

using testing::kDebutanizer;
using testing::kDepropaniser;
constexpr int kPlots = ProfileView::kNumPlots;

ColumnFileData Debutanizer() {
  ColumnFileReading reading = ReadColumnFileAt(kDebutanizer.toStdString());
  EXPECT_TRUE(reading.ok());
  return reading.data;
}

// Writes `data` as the column data file `name` in `folder`; its path.
QString Write(const QString& folder, const QString& name, const ColumnFileData& data) {
  MemoryPrintTarget target;
  WriteColumnSections(target, data.summary, data.column, data.unit_type_code, data.unit_type_name);
  const QString path = folder + "/" + name;
  std::ofstream(path.toStdString(), std::ios::binary) << target.contents();
  return path;
}

// The debutanizer with `change` made to it, as `name` in `folder`.
QString ChangedCopy(const QString& folder, const QString& name,
                    const std::function<void(ColumnRecord&)>& change) {
  ColumnFileData data = Debutanizer();
  change(data.column);
  return Write(folder, name, data);
}

// The curves of a chart, in drawing order, shown or not.
std::vector<const chart::Curve*> Lines(const ProfileView& view, ProfileView::Plot plot) {
  std::vector<const chart::Curve*> lines;
  for (const chart::Curve& curve : view.profileChart(plot)->model().curves) lines.push_back(&curve);
  return lines;
}

// The compared curves, drawn dashed.
std::vector<const chart::Curve*> Dashed(const ProfileView& view, ProfileView::Plot plot) {
  std::vector<const chart::Curve*> dashed;
  for (const chart::Curve* line : Lines(view, plot))
    if (line->compared) dashed.push_back(line);
  return dashed;
}

int DashedCurves(ProfileView& view) {
  int dashed = 0;
  for (int p = 0; p < kPlots; ++p)
    dashed += static_cast<int>(Dashed(view, static_cast<ProfileView::Plot>(p)).size());
  return dashed;
}

// The row of `profile` in the difference table: each cell's text.
QStringList Row(ProfileView& view, const QString& profile) {
  QTableWidget* table = view.differences()->table();
  for (int row = 0; row < table->rowCount(); ++row)
    if (table->item(row, DifferenceTable::kProfile)->text() == profile) {
      QStringList cells;
      for (int column = 0; column < table->columnCount(); ++column)
        cells << table->item(row, column)->text();
      return cells;
    }
  return {};
}

QStringList Headers(QTableWidget* table) {
  QStringList headers;
  for (int column = 0; column < table->columnCount(); ++column)
    headers << table->horizontalHeaderItem(column)->text();
  return headers;
}

// What a message box shown by `act` says; empty when none is shown. The box
// must be the first shown over `owner`.
QString MessageOf(QWidget* owner, const std::function<void()>& act, QString* name = nullptr) {
  QString text;
  WhenShown<QMessageBox>(owner, [&](QMessageBox& box) {
    text = box.text();
    if (name) *name = box.objectName();
    box.accept();
  });
  act();
  return text;
}

// Each of the view's own curves is followed by one dashed curve of the same
// colour named "<name> (<file>)", shown while it is: every own curve of
// every chart, hidden components included.
TEST(ProfileCompareTest, ItselfDrawsEveryCurveAgainDashedOnTopAndDiffersNowhere) {
  QTemporaryDir dir;
  // Twelve components: the last two are not ticked at first.
  ColumnFileData data = Debutanizer();
  ColumnRecord& column = data.column;
  column.NumComponents = 12;
  for (int c = 6; c < 12; ++c) {
    column.ComponentNames.at(c) = "Extra" + std::to_string(c + 1);
    for (Integer k = 0; k < column.NumStages; ++k) {
      column.Stages.at(k).LiquidComposition.at(c) = 0.001 * c;
      column.Stages.at(k).VapourComposition.at(c) = 0.002 * c;
    }
  }
  const QString path = Write(dir.path(), "twelve.trn", data);
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, path);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->CompareWith(path));
  EXPECT_EQ(view->windowTitle(), "Fenwold - twelve.trn compared with twelve.trn");
  EXPECT_EQ(view->comparedPath(), path);

  // The two unticked components are ticked after the comparison: their
  // dashed curves are made with them.
  view->components()->item(10)->setCheckState(Qt::Checked);
  view->components()->item(11)->setCheckState(Qt::Checked);
  view->components()->item(3)->setCheckState(Qt::Unchecked);
  for (int p = 0; p < kPlots; ++p) {
    const auto plot = static_cast<ProfileView::Plot>(p);
    SCOPED_TRACE(view->profileChart(plot)->model().title);
    const std::vector<const chart::Curve*> lines = Lines(*view, plot);
    int own = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const chart::Curve* solid = lines[i];
      if (solid->compared) continue;
      ++own;
      ASSERT_LT(i + 1, lines.size());
      const auto dashed = std::find_if(
          lines.begin() + static_cast<long>(i) + 1, lines.end(),
          [&](const chart::Curve* line) { return line->name == solid->name + " (twelve.trn)"; });
      ASSERT_NE(dashed, lines.end()) << solid->name;
      EXPECT_TRUE((*dashed)->compared);
      EXPECT_EQ((*dashed)->colour, solid->colour);
      EXPECT_EQ((*dashed)->key, solid->key);
      EXPECT_EQ((*dashed)->values, solid->values);
      EXPECT_EQ((*dashed)->shown, solid->shown) << solid->name;
    }
    EXPECT_EQ(static_cast<int>(Dashed(*view, plot).size()), own);
    // Drawn as they are: a dashed line of the same colour and width over each
    // solid one shown.
    std::vector<const testing::DrawnChart::Call*> solid_lines, dashed_lines;
    const auto drawing = testing::Drawing(*view->profileChart(plot));
    for (const auto* line : drawing.Of(testing::DrawnChart::kPolyline))
      (line->pen.dashed ? dashed_lines : solid_lines).push_back(line);
    ASSERT_EQ(dashed_lines.size(), solid_lines.size());
    for (std::size_t i = 0; i < solid_lines.size(); ++i) {
      EXPECT_EQ(dashed_lines[i]->points, solid_lines[i]->points);
      EXPECT_EQ(dashed_lines[i]->pen.colour, solid_lines[i]->pen.colour);
      EXPECT_EQ(dashed_lines[i]->pen.width, solid_lines[i]->pen.width);
    }
  }
  EXPECT_EQ(DashedCurves(*view), 4 + 2 * 12);

  DifferenceTable* table = view->differences();
  EXPECT_TRUE(table->isVisible());
  EXPECT_EQ(Headers(table->table()), (QStringList{"Profile", "Stage", "twelve.trn", "twelve.trn",
                                                  "Difference", "Relative"}));
  ASSERT_EQ(table->table()->rowCount(), 4 + 2 * 12);
  EXPECT_EQ(Row(*view, "Temperature (°C)"),
            (QStringList{"Temperature (°C)", "1",
                         QString::number(column.Stages.at(0).Temperature, 'g', 6),
                         QString::number(column.Stages.at(0).Temperature, 'g', 6), "0", "0 %"}));
  for (int row = 0; row < table->table()->rowCount(); ++row) {
    EXPECT_EQ(table->table()->item(row, DifferenceTable::kDifference)->text(), "0");
    EXPECT_EQ(table->table()->item(row, DifferenceTable::kRelative)->text(), "0 %");
  }
}

// A copy with stage 9's temperature and the liquid fraction of component 2
// on stage 20 changed: the table names those stages, both values and the
// differences, the larger relative change first; the dashed curves differ
// from the solid ones there only; the tooltip names the compared file.
TEST(ProfileCompareTest, ChangedCopyNamesTheStagesAndValuesChanged) {
  QTemporaryDir dir;
  const ColumnFileData before = Debutanizer();
  const StageRecord& stage9 = before.column.Stages.at(8);
  const StageRecord& stage20 = before.column.Stages.at(19);
  const double t9 = stage9.Temperature + 2.5;
  const double x20 = stage20.LiquidComposition.at(1) + 0.25;
  const QString after = ChangedCopy(dir.path(), "after.trn", [&](ColumnRecord& c) {
    c.Stages.at(8).Temperature = t9;
    c.Stages.at(19).LiquidComposition.at(1) = x20;
  });
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, kDebutanizer);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->CompareWith(after));
  EXPECT_EQ(view->windowTitle(), "Fenwold - debutanizer.trn compared with after.trn");

  const QString component = QString::fromStdString(before.column.ComponentNames.at(1));
  const QString number_t9 = QString::number(stage9.Temperature, 'g', 6);
  const QStringList temperature = Row(*view, "Temperature (°C)");
  ASSERT_EQ(temperature.size(), DifferenceTable::kNumColumns);
  EXPECT_EQ(temperature.mid(0, 5),
            (QStringList{"Temperature (°C)", "9", QString::number(stage9.Temperature, 'g', 6),
                         QString::number(t9, 'g', 6), "+2.5"}));
  const QStringList fraction = Row(*view, "x " + component);
  ASSERT_EQ(fraction.size(), DifferenceTable::kNumColumns);
  EXPECT_EQ(
      fraction.mid(0, 5),
      (QStringList{"x " + component, "20", QString::number(stage20.LiquidComposition.at(1), 'g', 6),
                   QString::number(x20, 'g', 6), "+0.25"}));
  // Both changed profiles before every unchanged one, the larger relative
  // change first (a quarter of a fraction against 2.5 °C of the hottest stage).
  QTableWidget* table = view->differences()->table();
  EXPECT_EQ(table->item(0, DifferenceTable::kProfile)->text(), "x " + component);
  EXPECT_EQ(table->item(1, DifferenceTable::kProfile)->text(), "Temperature (°C)");
  for (int row = 2; row < table->rowCount(); ++row)
    EXPECT_EQ(table->item(row, DifferenceTable::kDifference)->text(), "0")
        << table->item(row, DifferenceTable::kProfile)->text().toStdString();

  // The dashed temperature curve leaves the solid one at stage 9 only.
  const std::vector<const chart::Curve*> lines = Lines(*view, ProfileView::kTemperature);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[1]->values.size(), lines[0]->values.size());
  for (std::size_t k = 0; k < lines[0]->values.size(); ++k)
    EXPECT_EQ(lines[1]->values[k], k == 8 ? t9 : lines[0]->values[k]) << "stage " << k + 1;
  // The axis spans the compared curve too.
  EXPECT_GE(view->profileChart(ProfileView::kTemperature)->Layout().value_high, t9);
  EXPECT_EQ(
      view->profileChart(ProfileView::kTemperature)->TipAt({9, t9}).split("\n").mid(0, 2),
      (QStringList{"Stage 9",
                   QString("Temperature (after.trn): %1 °C").arg(QString::number(t9, 'g', 5))}));
}

// On a log axis the compared curves, like the file's own, leave out values
// of 0; back on a linear axis they are whole again.
TEST(ProfileCompareTest, ComparedCurvesFollowTheMoleFractionAxes) {
  QTemporaryDir dir;
  const QString after = ChangedCopy(
      dir.path(), "after.trn", [](ColumnRecord& c) { c.Stages.at(3).VapourComposition.at(0) = 0; });
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, kDebutanizer);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->CompareWith(after));
  const ProfileChart& chart = *view->profileChart(ProfileView::kVapourFractions);
  // The stages of the first component's dashed curve as drawn, and whether
  // each lies within the plot area.
  const auto dashed_stages = [&] {
    const chart::ChartLayout layout = chart.Layout();
    const chart::Colour first = chart.model().curves.front().colour;
    std::vector<int> stages;
    const auto drawing = testing::Drawing(chart);
    for (const auto* line : drawing.Of(testing::DrawnChart::kPolyline))
      if (line->pen.dashed && line->pen.colour == first)
        for (const chart::Point& p : line->points) {
          stages.push_back(static_cast<int>(std::lround(testing::StageAt(layout, p.x))));
          EXPECT_TRUE(std::isfinite(p.y) && p.y >= layout.plot.y - 1e-9 &&
                      p.y <= layout.plot.bottom() + 1e-9)
              << "stage " << stages.back();
        }
    return stages;
  };
  ASSERT_EQ(dashed_stages().size(), 24u);
  for (const char* scale : {"Logarithmic", "Ticked components' range"}) {
    SCOPED_TRACE(scale);
    view->compositionScale()->setCurrentText(scale);
    const std::vector<int> stages = dashed_stages();
    const bool log = std::string(scale) == "Logarithmic";
    EXPECT_EQ(stages.size(), log ? 23u : 24u);
    EXPECT_EQ(std::count(stages.begin(), stages.end(), 4), log ? 0 : 1);
  }
}

// Another stage count, another component count, other component names or
// the components in another order: a message box says which, and nothing is
// drawn; a comparison made before stays as it was.
TEST(ProfileCompareTest, WhatCannotBeComparedIsSaidNotDrawn) {
  QTemporaryDir dir;
  const QString same = ChangedCopy(dir.path(), "same.trn", [](ColumnRecord&) {});
  const ColumnFileData debutanizer = Debutanizer();
  const std::string first = debutanizer.column.ComponentNames.at(0);
  const std::string second = debutanizer.column.ComponentNames.at(1);
  const struct {
    const char* name;
    QString path;
    QString message;
  } cases[] = {
      {"fewer stages", kDepropaniser,
       "depropaniser.trn cannot be compared with debutanizer.trn: it has 8 stages, "
       "debutanizer.trn has 24."},
      {"fewer components",
       ChangedCopy(dir.path(), "five.trn", [](ColumnRecord& c) { c.NumComponents = 5; }),
       "five.trn cannot be compared with debutanizer.trn: it has 5 components, debutanizer.trn "
       "has 6."},
      {"another component",
       ChangedCopy(dir.path(), "renamed.trn",
                   [](ColumnRecord& c) { c.ComponentNames.at(3) = "Cyclohexane"; }),
       QString("renamed.trn cannot be compared with debutanizer.trn: its component 4 is "
               "Cyclohexane, in debutanizer.trn it is %1.")
           .arg(QString::fromStdString(debutanizer.column.ComponentNames.at(3)))},
      {"components in another order",
       ChangedCopy(
           dir.path(), "swapped.trn",
           [](ColumnRecord& c) { std::swap(c.ComponentNames.at(0), c.ComponentNames.at(1)); }),
       QString("swapped.trn cannot be compared with debutanizer.trn: its component 1 is %1, in "
               "debutanizer.trn it is %2.")
           .arg(QString::fromStdString(second), QString::fromStdString(first))},
  };
  for (const bool compared_before : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << (compared_before ? ", after another" : ""));
      QWidget owner;
      ProfileView* view = ShowColumnFile(&owner, kDebutanizer);
      ASSERT_NE(view, nullptr);
      if (compared_before) {
        ASSERT_TRUE(view->CompareWith(same));
      }
      const QString title = view->windowTitle();
      const int dashed = DashedCurves(*view);
      const int rows = view->differences()->table()->rowCount();
      QString box;
      bool compared = true;
      EXPECT_EQ(MessageOf(
                    view, [&] { compared = view->CompareWith(c.path); }, &box),
                c.message);
      EXPECT_EQ(box, "dlgCannotCompare");
      EXPECT_FALSE(compared);
      EXPECT_EQ(view->comparedPath(), compared_before ? same : QString());
      EXPECT_EQ(DashedCurves(*view), dashed);
      EXPECT_EQ(dashed, compared_before ? 4 + 2 * 6 : 0);
      EXPECT_EQ(view->windowTitle(), title);
      EXPECT_EQ(view->differences()->isVisible(), compared_before);
      EXPECT_EQ(view->differences()->table()->rowCount(), rows);
    }
  }
}

// A second file with faults: the message File > View Column File gives for
// it, and nothing drawn.
TEST(ProfileCompareTest, AFileWithFaultsIsNotComparedButItsFaultsAreShown) {
  QTemporaryDir dir;
  const QString cut = dir.filePath("cut.trn");
  {
    std::ifstream in(kDebutanizer.toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(cut.toStdString(), std::ios::binary) << bytes.substr(0, bytes.size() / 3);
  }
  for (const QString& path : {cut, dir.filePath("missing.trn")}) {
    SCOPED_TRACE(path.toStdString());
    QWidget owner;
    QString viewed_name;
    const QString viewed = MessageOf(
        &owner, [&] { EXPECT_EQ(ShowColumnFile(&owner, path), nullptr); }, &viewed_name);
    ASSERT_FALSE(viewed.isEmpty());
    ProfileView* view = ShowColumnFile(&owner, kDebutanizer);
    ASSERT_NE(view, nullptr);
    QString compared_name;
    EXPECT_EQ(MessageOf(
                  view, [&] { EXPECT_FALSE(view->CompareWith(path)); }, &compared_name),
              viewed);
    EXPECT_EQ(compared_name, viewed_name);
    EXPECT_EQ(DashedCurves(*view), 0);
    EXPECT_FALSE(view->differences()->isVisible());
    EXPECT_EQ(view->windowTitle(), "Fenwold - debutanizer.trn");
  }
}

// A file dragged onto the view, anywhere over it (a chart included), is
// compared once it is dropped; a drag of anything but one local file is
// refused.
TEST(ProfileCompareTest, DroppedFileIsCompared) {
  QTemporaryDir dir;
  const QString after =
      ChangedCopy(dir.path(), "after.trn", [](ColumnRecord& c) { c.Stages.at(0).Pressure += 1; });
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, kDebutanizer);
  ASSERT_NE(view, nullptr);
  const auto drag_enter = [&](QWidget* target, const QList<QUrl>& urls) {
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    return enter.isAccepted();
  };
  QWidget* chart = view->profileChart(ProfileView::kPressure);
  EXPECT_FALSE(drag_enter(view, {}));
  EXPECT_FALSE(drag_enter(view, {QUrl("https://example.com/after.trn")}));
  EXPECT_FALSE(drag_enter(view, {QUrl::fromLocalFile(after), QUrl::fromLocalFile(kDepropaniser)}));
  EXPECT_TRUE(drag_enter(view, {QUrl::fromLocalFile(after)}));

  // Dragged in over a chart, moved on it and dropped there.
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(after)});
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(chart, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDragMoveEvent move(QPoint(30, 30), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(chart, &move);
  EXPECT_TRUE(move.isAccepted());
  QDropEvent drop(QPointF(30, 30), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(chart, &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(view->comparedPath(), QString());  // not yet: after the drop has ended
  ASSERT_TRUE(Eventually([&] { return view->comparedPath() == after; }));
  EXPECT_EQ(view->windowTitle(), "Fenwold - debutanizer.trn compared with after.trn");
  EXPECT_EQ(Row(*view, "Pressure (kPa)").value(DifferenceTable::kDifference), "+1");
}

// File > Compare... asks for the file ("dlgCompareColumnFile", in the shown
// file's folder); File > Stop comparing takes the comparison away; comparing
// another file replaces the first. Files of one name are told apart by their
// folders.
TEST(ProfileCompareTest, FileMenuComparesReplacesAndStops) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("before") && QDir(dir.path()).mkpath("after"));
  const QString before = ChangedCopy(dir.filePath("before"), "T-100.trn", [](ColumnRecord&) {});
  const QString after = ChangedCopy(dir.filePath("after"), "T-100.trn",
                                    [](ColumnRecord& c) { c.Stages.at(4).VapourFlow *= 1.5; });
  const QString other =
      ChangedCopy(dir.path(), "other.trn", [](ColumnRecord& c) { c.Stages.at(2).LiquidFlow = 0; });
  QWidget owner;
  ProfileView* view = ShowColumnFile(&owner, before);
  ASSERT_NE(view, nullptr);
  auto* bar = view->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_GE(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->menu()->objectName(), "mnuFile");  // before Export
  EXPECT_EQ(bar->actions()[1]->menu()->objectName(), "mnuExport");
  auto* compare = view->findChild<QAction*>("mnuCompare");
  auto* stop = view->findChild<QAction*>("mnuStopComparing");
  ASSERT_TRUE(compare && stop);
  EXPECT_FALSE(stop->isEnabled());

  const auto compare_through_menu = [&](const QString& path, bool cancel) {
    WhenShown<QFileDialog>(view, [&](QFileDialog& dialog) {
      EXPECT_EQ(dialog.objectName(), "dlgCompareColumnFile");
      EXPECT_EQ(dialog.nameFilters(), QStringList{"TARNO File (*.trn)"});
      EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
      EXPECT_EQ(dialog.directory().absolutePath(), QFileInfo(before).absolutePath());
      if (cancel) return dialog.reject();
      testing::TypeFileName(dialog, path);
      static_cast<QDialog&>(dialog).accept();  // QFileDialog's own accept is protected
    });
    compare->trigger();
  };
  compare_through_menu(after, true);
  EXPECT_EQ(view->comparedPath(), QString());
  EXPECT_EQ(DashedCurves(*view), 0);

  compare_through_menu(after, false);
  EXPECT_EQ(view->comparedPath(), after);
  EXPECT_EQ(view->windowTitle(), "Fenwold - before/T-100.trn compared with after/T-100.trn");
  EXPECT_EQ(Headers(view->differences()->table()).mid(2, 2),
            (QStringList{"before/T-100.trn", "after/T-100.trn"}));
  EXPECT_EQ(Lines(*view, ProfileView::kFlows).back()->name, "Vapour (after/T-100.trn)");
  EXPECT_EQ(view->differences()->table()->item(0, DifferenceTable::kProfile)->text(),
            "Vapour flow (kgmole/s)");
  EXPECT_TRUE(stop->isEnabled());

  // Another file in its place: its curves alone, its table.
  compare_through_menu(other, false);
  EXPECT_EQ(view->comparedPath(), other);
  EXPECT_EQ(view->windowTitle(), "Fenwold - T-100.trn compared with other.trn");
  EXPECT_EQ(DashedCurves(*view), 4 + 2 * 6);
  for (const chart::Curve* line : Dashed(*view, ProfileView::kFlows))
    EXPECT_TRUE(QString::fromStdString(line->name).endsWith(" (other.trn)")) << line->name;
  EXPECT_EQ(view->differences()->table()->item(0, DifferenceTable::kProfile)->text(),
            "Liquid flow (kgmole/s)");

  const int own = static_cast<int>(Lines(*view, ProfileView::kTemperature).size()) - 1;
  stop->trigger();
  EXPECT_EQ(view->comparedPath(), QString());
  EXPECT_EQ(DashedCurves(*view), 0);
  EXPECT_EQ(static_cast<int>(Lines(*view, ProfileView::kTemperature).size()), own);
  EXPECT_FALSE(view->differences()->isVisible());
  EXPECT_FALSE(stop->isEnabled());
  EXPECT_EQ(view->windowTitle(), "Fenwold - T-100.trn");
  // The tooltip names the file's own curve again.
  EXPECT_EQ(view->profileChart(ProfileView::kFlows)->TipAt({5, 0}).split("\n").size(), 3);
}

}  // namespace
}  // namespace fenwold::app
