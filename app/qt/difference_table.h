#ifndef FENWOLD_APP_QT_DIFFERENCE_TABLE_H_
#define FENWOLD_APP_QT_DIFFERENCE_TABLE_H_

// The profile view's table of a comparison (datafile/column_compare.h): a row
// a profile, in the order given (the largest relative difference first), with
// the stage of the profile's largest difference, the value there in each
// file (the columns headed by the files' names), the difference (second
// less first) and that difference relative to the profile's largest value,
// in per cent. Read only. The group box's title names both files and says
// which curves are whose: the one key of solid and dashed for every chart.

#include <QGroupBox>
#include <QString>
#include <vector>

#include "datafile/column_compare.h"

class QTableWidget;

namespace fenwold::app {

class DifferenceTable : public QGroupBox {
  Q_OBJECT

 public:
  enum Column { kProfile, kStage, kFirst, kSecond, kDifference, kRelative, kNumColumns };

  explicit DifferenceTable(QWidget* parent = nullptr);

  // Fills the table with `differences` of the file named `second` from the
  // one named `first`.
  void Fill(const std::vector<ProfileDifference>& differences, const QString& first,
            const QString& second);

  QTableWidget* table() const { return table_; }

 private:
  QTableWidget* table_ = nullptr;
};

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_DIFFERENCE_TABLE_H_
