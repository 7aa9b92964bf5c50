#ifndef FENWOLD_APP_QT_PROFILE_MARKS_H_
#define FENWOLD_APP_QT_PROFILE_MARKS_H_

// The streams marked on the profile charts, and how each kind of mark looks:
// those of the charts (chart/marks.h), in Qt's types.
//
// A stage may carry a feed, a product draw and a pump-around's draw or return
// all at once, and on a column of 1,000 stages neighbouring marks overlap.
// So every mark of one stage is drawn centred on the same point, each kind in
// a size and shape of its own: the pump-around's draw (a hollow circle) and
// return (a hollow diamond) largest and lowest, the product draw (a filled
// square) above them, the feed (a small filled triangle) smallest and on top.
// Every kind on a stage shows round the one above it, and the tooltip at the
// stage names each stream there. Streams whose stage is not a stage of the
// column (a product on stage 0: its stage was not found on a column stage)
// are not marked but listed in a note under the charts.

#include <QColor>
#include <QScatterSeries>
#include <QString>
#include <vector>

#include "record/column_record.h"

namespace fenwold::app {

// In drawing order, lowest first: as chart::MarkKind.
enum class MarkKind { kPumpAroundDraw, kPumpAroundReturn, kProductDraw, kFeed };
inline constexpr int kNumMarkKinds = 4;

struct MarkStyle {
  const char* name;  // in the legend and the tooltip
  QScatterSeries::MarkerShape shape;
  QColor colour;
  double size;  // pixels
  bool hollow;  // drawn as an outline round the marks above it
};
const MarkStyle& StyleOf(MarkKind kind);

struct MarkedStream {
  MarkKind kind;
  QString name;
  int stage;  // numbered as the stage lines: 1 to NumStages on the column
};

// Every feed, product and pump-around end of `column`, in file order.
std::vector<MarkedStream> MarkedStreams(const ColumnRecord& column);

// "Not on a column stage: " and the streams of `marks` whose stage lies
// outside 1..stages, each with its kind; empty when there is none.
QString OffStageNote(const std::vector<MarkedStream>& marks, int stages);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_PROFILE_MARKS_H_
