#include "app/qt/profile_marks.h"

#include <QStringList>

namespace fenwold::app {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

const MarkStyle& StyleOf(MarkKind kind) {
  static const MarkStyle kStyles[kNumMarkKinds] = {
      {"Pump-around draw", QScatterSeries::MarkerShapeCircle, QColor(0, 0, 200), 17, true},
      {"Pump-around return", QScatterSeries::MarkerShapeRotatedRectangle, QColor(200, 110, 0), 17,
       true},
      {"Product draw", QScatterSeries::MarkerShapeRectangle, QColor(200, 0, 0), 11, false},
      {"Feed", QScatterSeries::MarkerShapeTriangle, QColor(0, 150, 0), 10, false},
  };
  return kStyles[static_cast<int>(kind)];
}

std::vector<MarkedStream> MarkedStreams(const ColumnRecord& column) {
  std::vector<MarkedStream> marks;
  for (Integer i = 0; i < column.NumFeeds; ++i)
    marks.push_back({MarkKind::kFeed, Text(column.Feeds.at(i).Name), column.FeedStage.at(i)});
  for (Integer i = 0; i < column.NumProducts; ++i)
    marks.push_back(
        {MarkKind::kProductDraw, Text(column.Products.at(i).Name), column.ProductStage.at(i)});
  // Pump-around stages are 0-based stage positions.
  for (Integer p = 0; p < column.NumPumpArounds; ++p) {
    const PumpAroundRecord& pump = column.PumpArounds.at(p);
    marks.push_back({MarkKind::kPumpAroundDraw, Text(pump.Name), pump.DrawStage + 1});
    marks.push_back({MarkKind::kPumpAroundReturn, Text(pump.Name), pump.ReturnStage + 1});
  }
  return marks;
}

QString OffStageNote(const std::vector<MarkedStream>& marks, int stages) {
  QStringList off;
  for (const MarkedStream& mark : marks)
    if (mark.stage < 1 || mark.stage > stages)
      off << QString("%1 (%2)").arg(mark.name, QString(StyleOf(mark.kind).name).toLower());
  return off.isEmpty() ? QString() : "Not on a column stage: " + off.join(", ");
}

}  // namespace fenwold::app
