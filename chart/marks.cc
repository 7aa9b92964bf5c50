/*
 * Builds the list of streams a column's charts mark, gives each kind of mark its fixed look, and
 * writes the note naming marks that fall off the column's stages. StyleOf indexes its table by the
 * enum's value, so the table's rows must stay in MarkKind's order.
 */
#include "chart/marks.h"

#include <cctype>

namespace fenwold::chart {

const MarkStyle& StyleOf(MarkKind kind) {
  // Row k is MarkKind k's style: the two hollow pump-around kinds first and largest, then the
  // filled product draw and feed.
  static const MarkStyle kStyles[kNumMarkKinds] = {
      {"Pump-around draw", MarkShape::kCircle, {0, 0, 200}, 17, true},
      {"Pump-around return", MarkShape::kDiamond, {200, 110, 0}, 17, true},
      {"Product draw", MarkShape::kSquare, {200, 0, 0}, 11, false},
      {"Feed", MarkShape::kTriangle, {0, 150, 0}, 10, false},
  };
  return kStyles[static_cast<int>(kind)];
}

std::vector<MarkedStream> MarkedStreams(const ColumnRecord& column) {
  std::vector<MarkedStream> marks;
  for (Integer i = 0; i < column.NumFeeds; ++i)
    marks.push_back({MarkKind::kFeed, column.Feeds.at(i).Name, column.FeedStage.at(i)});
  for (Integer i = 0; i < column.NumProducts; ++i)
    marks.push_back(
        {MarkKind::kProductDraw, column.Products.at(i).Name, column.ProductStage.at(i)});
  // Pump-around stages are 0-based stage positions.
  for (Integer p = 0; p < column.NumPumpArounds; ++p) {
    const PumpAroundRecord& pump = column.PumpArounds.at(p);
    // Adding 1 moves the 0-based pump-around positions onto the 1-based numbering that feeds and
    // products already use, so DrawStage 0 becomes stage 1.
    marks.push_back({MarkKind::kPumpAroundDraw, pump.Name, pump.DrawStage + 1});
    marks.push_back({MarkKind::kPumpAroundReturn, pump.Name, pump.ReturnStage + 1});
  }
  return marks;
}

std::string OffStageNote(const std::vector<MarkedStream>& marks, int stages) {
  std::string note;
  for (const MarkedStream& mark : marks) {
    // Marks on stages 1 to `stages` are drawn on the chart, so only the others are listed.
    if (mark.stage >= 1 && mark.stage <= stages) continue;
    std::string kind = StyleOf(mark.kind).name;
    // The key's name in lower case for the note: "Product draw" becomes "product draw".
    for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    note += (note.empty() ? "Not on a column stage: " : ", ") + mark.name + " (" + kind + ")";
  }
  return note;
}

}  // namespace fenwold::chart
