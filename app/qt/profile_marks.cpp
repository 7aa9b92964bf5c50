/*
 * Converts the chart library's mark styles and marked streams into the Qt-typed forms the profile
 * view draws. StyleOf builds a table of all four Qt styles on its first call from chart::StyleOf
 * and then only indexes it. MarkedStreams and OffStageNote copy streams between the two forms by
 * casting kinds, which needs both MarkKind enums to number their kinds alike.
 */
#include "app/qt/profile_marks.h"

#include <array>

#include "chart/marks.h"

namespace fenwold::app {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QScatterSeries::MarkerShape ShapeOf(chart::MarkShape shape) {
  switch (shape) {
    case chart::MarkShape::kCircle:
      return QScatterSeries::MarkerShapeCircle;
    case chart::MarkShape::kDiamond:
      // The diamond is drawn with Qt's rotated-rectangle marker.
      return QScatterSeries::MarkerShapeRotatedRectangle;
    case chart::MarkShape::kTriangle:
      return QScatterSeries::MarkerShapeTriangle;
    case chart::MarkShape::kSquare:
      break;
  }
  // kSquare, and any value outside the enum, leave the switch and get the rectangle.
  return QScatterSeries::MarkerShapeRectangle;
}

}  // namespace

// The charts' own marks (chart/marks.h), in Qt's types.
const MarkStyle& StyleOf(MarkKind kind) {
  // Built once, on the first call; the returned reference stays valid for the rest of the program.
  static const std::array<MarkStyle, kNumMarkKinds> kStyles = [] {
    std::array<MarkStyle, kNumMarkKinds> styles{};
    for (int k = 0; k < kNumMarkKinds; ++k) {
      const chart::MarkStyle& style = chart::StyleOf(static_cast<chart::MarkKind>(k));
      styles[static_cast<std::size_t>(k)] = {
          style.name, ShapeOf(style.shape),
          QColor(style.colour.red, style.colour.green, style.colour.blue), style.size,
          style.hollow};
    }
    return styles;
  }();
  return kStyles[static_cast<std::size_t>(kind)];
}

std::vector<MarkedStream> MarkedStreams(const ColumnRecord& column) {
  std::vector<MarkedStream> marks;
  for (const chart::MarkedStream& mark : chart::MarkedStreams(column))
    marks.push_back({static_cast<MarkKind>(mark.kind), Text(mark.name), mark.stage});
  return marks;
}

QString OffStageNote(const std::vector<MarkedStream>& marks, int stages) {
  // Converts back to chart streams, so the wording of the note comes from chart::OffStageNote.
  std::vector<chart::MarkedStream> streams;
  for (const MarkedStream& mark : marks)
    streams.push_back(
        {static_cast<chart::MarkKind>(mark.kind), mark.name.toStdString(), mark.stage});
  return Text(chart::OffStageNote(streams, stages));
}

}  // namespace fenwold::app
