#ifndef FENWOLD_APP_QT_PROFILE_VIEW_H_
#define FENWOLD_APP_QT_PROFILE_VIEW_H_

// The profile view: a column data file drawn by stage number, so that a
// stage read wrongly shows before TARNO sees the file.
//
// Five charts (profile_chart.h) of the column's profile set
// (chart/profile_set.h), the stage number along the bottom:
// temperature, pressure, liquid and vapour flows, liquid mole fractions and
// vapour mole fractions. Feed, product draw and pump-around draw and return
// stages are marked on every chart (chart/marks.h), with a key of the marks
// under the charts and a note naming the streams that stand on no column
// stage. The components to plot are ticked in a list beside the charts (by
// default every one, up to the first ten; "All" and "None" tick and untick
// every one); each carries the colour of its curves, so the list is the
// composition charts' legend. The component selected in the list, or whose
// curve is under the pointer, is drawn thicker and above the others. The
// mole fraction axes span the ticked components' values, or 0 to 1, or whole
// decades on a log axis, as chosen above the composition charts ("Mole
// fraction axes", Alt+M). Enter presses no button of the view. The
// checker's warnings (datafile/column_check.h) are listed beside the charts,
// each with its line in the file. Values that are not finite numbers are left
// out of the curves. Below their minimum size (labels whole) the charts
// scroll. Its Export menu (app/qt/profile_export.h) writes the profiles as
// CSV and the charts as PNG or SVG pictures.
//
// Its File menu compares another run of the column: File > Compare..., or a
// column data file dropped on the view, draws that file's profiles dashed over
// the shown ones (difference_table.h lists each profile's largest difference
// under the charts) until File > Stop comparing, or until another file is
// compared in its place. A file that cannot be compared (another number of
// stages, other components) or cannot be read is not drawn: a message box
// says why, and an earlier comparison stays.
//
// The view is a modeless window owned by its parent, deleted when closed. It
// keeps its own placement across runs under the "View" keys, as
// app/qt/window_placement.h does: it opens where the last view was closed, and
// is not centred on its owner. Its layout is a QVBoxLayout.

#include <QDialog>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "app/qt/difference_table.h"
#include "app/qt/profile_chart.h"
#include "app/qt/window_placement.h"
#include "chart/profile_set.h"
#include "datafile/column_check.h"
#include "datafile/column_file_reader.h"

class QAction;
class QComboBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QListWidget;
class QMenu;
class QMessageBox;

namespace fenwold::app {

class ProfileView : public QDialog {
  Q_OBJECT

 public:
  // The charts, as the profile set orders them.
  using Plot = chart::Plot;
  static constexpr Plot kTemperature = chart::kTemperature, kPressure = chart::kPressure,
                        kFlows = chart::kFlows, kLiquidFractions = chart::kLiquidFractions,
                        kVapourFractions = chart::kVapourFractions;
  static constexpr int kNumPlots = chart::kNumPlots;

  // Components ticked by default: the first ones, up to this many.
  static constexpr int kDefaultComponents = chart::kDefaultTicked;
  // The least size of the view's inside, in twips (900 x 560 pixels at 96
  // dots per inch).
  static constexpr int kLeastWidth = 13500;
  static constexpr int kLeastHeight = 8400;

  ProfileView(const QString& path, const ColumnFileData& data,
              const std::vector<ColumnWarning>& warnings, QWidget* parent = nullptr);
  ~ProfileView() override;

  ProfileChart* profileChart(Plot plot) const { return charts_[plot]; }
  QListWidget* components() const { return components_; }
  QListWidget* warnings() const { return warnings_; }
  // The mole fraction axes' choice: the ticked components' range, 0 to 1, log.
  QComboBox* compositionScale() const { return scale_; }
  // "Not on a column stage: ..."; hidden when every stream is on one.
  QLabel* offStageNote() const { return off_stage_; }

  // Every way of closing the view ends here: the placement is saved first.
  void done(int result) override;

  // Compares the column data file at `path` with the one shown, in place of
  // any earlier comparison; whether it was. A message box (a child of the
  // view) says why when it was not.
  bool CompareWith(const QString& path);
  void StopComparing();
  // The file compared; empty when none is.
  QString comparedPath() const { return compared_path_; }
  // The largest differences of the comparison; hidden when none is made.
  DifferenceTable* differences() const { return differences_; }

 protected:
  // A drop of one local file compares it (after the drop has ended, so that
  // a message box never holds up the program the file was dragged from).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QMenu* MakeFileMenu();
  void TickEvery(bool ticked);
  void FitCompositions();
  void Emphasise(int component);

  QString path_;
  std::unique_ptr<ColumnFileData> data_;
  std::unique_ptr<ColumnFileData> compared_;  // null when none is compared
  QString compared_path_;
  chart::ProfileSet set_;  // the charts draw it: it stays in place while they live
  std::array<ProfileChart*, kNumPlots> charts_ = {};
  QListWidget* components_ = nullptr;
  QListWidget* warnings_ = nullptr;
  QComboBox* scale_ = nullptr;
  QLabel* off_stage_ = nullptr;
  DifferenceTable* differences_ = nullptr;
  QAction* stop_comparing_ = nullptr;
  WindowPlacement placement_{*this, kViewPlacement};
};

// Reads the file at `path` and shows its view, owned by `owner`; returns the
// view. A file that cannot be read, or has faults, is not shown: a message
// box names the file and lists its faults, and the result is null.
ProfileView* ShowColumnFile(QWidget* owner, const QString& path);

// File > View Column File...: asks for a column data file in an open dialog
// (a child of `owner` named "dlgViewColumnFile", filter "TARNO File
// (*.trn)"), then shows it as ShowColumnFile does. Nothing when cancelled.
void ViewColumnFile(QWidget* owner);

// After "File saved": a box, not modal, offering the profiles of the file just
// written; its "Show Profiles" button shows them, "Close" closes it. Returns
// the box, which deletes itself when closed.
QMessageBox* OfferProfileView(QWidget* owner, const QString& path);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_PROFILE_VIEW_H_
