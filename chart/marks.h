#ifndef FENWOLD_CHART_MARKS_H_
#define FENWOLD_CHART_MARKS_H_

// The streams marked on the profile charts, and how each kind of mark looks.
//
// A stage may carry a feed, a product draw and a pump-around's draw or return
// all at once, and on a column of 1,000 stages neighbouring marks overlap.
// So every mark of one stage is drawn centred on the same point, each kind in
// a size and shape of its own: the pump-around's draw (a hollow circle) and
// return (a hollow diamond) largest and lowest, the product draw (a filled
// square) above them, the feed (a small filled triangle) smallest and on top.
// Every kind on a stage shows round the one above it. Streams whose stage is
// not a stage of the column (a product on stage 0: its stage was not found on
// a column stage) are not marked but listed in a note (OffStageNote).

#include <string>
#include <vector>

#include "chart/colour.h"
#include "record/column_record.h"

namespace fenwold::chart {

// In drawing order, lowest first.
enum class MarkKind { kPumpAroundDraw, kPumpAroundReturn, kProductDraw, kFeed };
inline constexpr int kNumMarkKinds = 4;

enum class MarkShape { kCircle, kDiamond, kSquare, kTriangle };

struct MarkStyle {
  const char* name;  // in the key and the tooltip
  MarkShape shape;
  Colour colour;
  double size;  // pixels across
  bool hollow;  // drawn as an outline round the marks above it; filled (edged in white) otherwise
};
const MarkStyle& StyleOf(MarkKind kind);

// The width of a hollow mark's outline, in pixels.
inline constexpr double kHollowMarkWidth = 2.5;

struct MarkedStream {
  MarkKind kind;
  std::string name;
  int stage;  // numbered as the stage lines: 1 to NumStages on the column
  bool operator==(const MarkedStream&) const = default;
};

// Every feed, product and pump-around end of `column`, in file order (feeds,
// products, then each pump-around's draw and return).
std::vector<MarkedStream> MarkedStreams(const ColumnRecord& column);

// "Not on a column stage: " and the streams of `marks` whose stage lies
// outside 1..stages, each with its kind ("P-1 (product draw)"); empty when
// there is none.
std::string OffStageNote(const std::vector<MarkedStream>& marks, int stages);

}  // namespace fenwold::chart

#endif  // FENWOLD_CHART_MARKS_H_
