/*
 * Builds the profile view's read-only comparison table inside a group box. The constructor sets up
 * the empty table, its column sizing and a minimum height. Each call to Fill replaces the title,
 * the header labels (which carry the two file names) and every row, one row per ProfileDifference
 * in the order given.
 */
#include "app/qt/difference_table.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fenwold::app {

namespace {

// The number of data rows the table's minimum height makes room for.
constexpr int kRowsShown = 5;

// Values as engineers read them: six significant digits, no trailing zeros.
QString Number(double value) { return QString::number(value, 'g', 6); }

// Cells can be selected but not edited, and each one is centred vertically whatever horizontal
// alignment it is given.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

}  // namespace

DifferenceTable::DifferenceTable(QWidget* parent) : QGroupBox(parent) {
  setObjectName("differenceTable");
  auto* layout = new QVBoxLayout(this);
  table_ = new QTableWidget(0, kNumColumns);
  table_->setObjectName("differences");
  table_->verticalHeader()->setVisible(false);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The profile name takes whatever width is left; every other column fits its contents.
  table_->horizontalHeader()->setSectionResizeMode(kProfile, QHeaderView::Stretch);
  layout->addWidget(table_);
  // Room for the first few profiles, the largest changes, at any size of
  // the view; the splitter above gives it more.
  const int row = fontMetrics().height() + 8;
  // With a font 16 pixels high, each row is 24 pixels, so the minimum height is the header's
  // height plus 120.
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() + kRowsShown * row);
}

void DifferenceTable::Fill(const std::vector<ProfileDifference>& differences, const QString& first,
                           const QString& second) {
  setTitle(QString("%1 (dashed curves) against %2 (solid): the largest difference of each profile")
               .arg(second, first));
  table_->setHorizontalHeaderLabels({"Profile", "Stage", first, second, "Difference", "Relative"});
  table_->horizontalHeaderItem(kDifference)
      ->setToolTip(QString("The value in %1 less the value in %2").arg(second, first));
  table_->horizontalHeaderItem(kRelative)->setToolTip(
      "The difference over the profile's largest value in either file");
  // Setting the row count first keeps rowCount() equal to differences.size(), so the index in the
  // loop stays in range.
  table_->setRowCount(static_cast<int>(differences.size()));
  const Qt::Alignment right = Qt::AlignRight;
  for (int row = 0; row < table_->rowCount(); ++row) {
    const ProfileDifference& d = differences[static_cast<std::size_t>(row)];
    table_->setItem(row, kProfile, Cell(QString::fromStdString(d.profile), Qt::AlignLeft));
    // Such a row still gets an empty item in every value column, so each cell of each row holds an
    // item.
    if (d.stage == 0) {  // no stage with a number in both files
      table_->setItem(row, kStage, Cell("none", right));
      for (int column : {kFirst, kSecond, kDifference, kRelative})
        table_->setItem(row, column, Cell(QString(), right));
      continue;
    }
    table_->setItem(row, kStage, Cell(QString::number(d.stage), right));
    table_->setItem(row, kFirst, Cell(Number(d.first), right));
    table_->setItem(row, kSecond, Cell(Number(d.second), right));
    // Only a positive difference gets an explicit "+", because a negative one already carries its
    // "-" and zero shows as "0".
    table_->setItem(
        row, kDifference,
        Cell(d.difference > 0 ? "+" + Number(d.difference) : Number(d.difference), right));
    // The relative value is a fraction, so 0.0123 is shown as "1.23 %".
    table_->setItem(row, kRelative, Cell(QString::number(d.relative * 100, 'g', 3) + " %", right));
  }
}

}  // namespace fenwold::app
