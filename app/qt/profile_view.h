#ifndef FENWOLD_APP_QT_PROFILE_VIEW_H_
#define FENWOLD_APP_QT_PROFILE_VIEW_H_

// The profile view: a column data file drawn by stage number, so that a
// stage read wrongly shows before TARNO sees the file.
//
// Five charts (Qt Charts), the stage number along the bottom: temperature,
// pressure, liquid and vapour flows, liquid mole fractions and vapour mole
// fractions. Feed, draw (product) and pump-around stages are marked on every
// chart, on its first curve; a stage number outside the column is not
// marked. The components to plot are ticked in a list beside the charts (by
// default every one, up to the first ten); each carries the colour of its
// curves, so the list is the composition charts' legend. The checker's
// warnings (datafile/column_check.h) are listed beside the charts, each with
// its line in the file. Values that are not finite numbers are left out of
// the curves.
//
// The view is a modeless window owned by its parent, deleted when closed. It
// keeps its own placement across runs under the "View" keys, as
// app/window_placement.h does: it opens where the last view was closed, and
// is not centred on its owner.

#include <QColor>
#include <QDialog>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "app/qt/window_placement.h"
#include "datafile/column_check.h"
#include "datafile/column_file_reader.h"

class QChart;
class QLineSeries;
class QListWidget;
class QMessageBox;
class QScatterSeries;

namespace fenwold::app {

class ProfileView : public QDialog {
  Q_OBJECT

 public:
  enum Plot { kTemperature, kPressure, kFlows, kLiquidFractions, kVapourFractions, kNumPlots };

  // Components ticked by default: the first ones, up to this many.
  static constexpr int kDefaultComponents = 10;
  // The least size of the view's inside, in twips (900 x 560 pixels at 96
  // dots per inch).
  static constexpr int kLeastWidth = 13500;
  static constexpr int kLeastHeight = 8400;

  ProfileView(const QString& path, const ColumnFileData& data,
              const std::vector<ColumnWarning>& warnings, QWidget* parent = nullptr);
  ~ProfileView() override;

  QChart* chart(Plot plot) const { return charts_[plot]; }
  QListWidget* components() const { return components_; }
  QListWidget* warnings() const { return warnings_; }

  // Every way of closing the view ends here: the placement is saved first.
  void done(int result) override;

 private:
  // The values a chart's value axis spans.
  struct Range {
    double low = 0, high = 0;
    bool any = false;
    void Add(const std::vector<double>& values);
  };

  void PlotProfiles();
  void PlotCompositions();
  void SetUp(Plot plot, const Range& range);
  QLineSeries* AddCurve(Plot plot, const QString& name, const std::vector<double>& values,
                        const QColor& colour = QColor());
  std::vector<double> Fractions(Plot plot, int component) const;
  void ShowComponent(int component, bool shown);
  void PlaceCompositionMarks();
  void RaiseMarks(Plot plot);
  // Moves the feed, draw and pump-around marks of `plot` onto the curve `on`
  // (onto 0 when it is empty).
  void PlaceMarks(Plot plot, const std::vector<double>& on);

  std::unique_ptr<ColumnFileData> data_;
  QChart* charts_[kNumPlots] = {};
  QScatterSeries* marks_[kNumPlots][3] = {};  // feed, draw, pump-around
  // The liquid and vapour curves of each component, once made.
  std::vector<std::array<QLineSeries*, 2>> fractions_;
  QListWidget* components_ = nullptr;
  QListWidget* warnings_ = nullptr;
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
