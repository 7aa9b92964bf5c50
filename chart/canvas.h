#ifndef FENWOLD_CHART_CANVAS_H_
#define FENWOLD_CHART_CANVAS_H_

// The surface a chart is drawn on (chart/draw.h): what every painter (the SVG
// one, a window's) provides. Coordinates are pixels from the top left corner,
// x to the right, y down. A painter draws each call over the earlier ones, in
// the order of the calls.

#include <string_view>
#include <vector>

#include "chart/colour.h"
#include "chart/marks.h"

namespace fenwold::chart {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool Contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
  bool operator==(const Rect&) const = default;
};

struct Pen {
  Colour colour;
  double width = 1;
  bool dashed = false;
};

enum class Align { kStart, kMiddle, kEnd };

struct TextStyle {
  double size = 12;  // pixels, the font's em
  Colour colour;
  Align align = Align::kStart;  // where `at` lies on the text's baseline
  bool bold = false;
  bool upright = true;  // false: turned a quarter anticlockwise round `at`, read upward
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void Line(Point from, Point to, const Pen& pen) = 0;
  // A line through every point in order, with round joins; a single point is
  // drawn as a dot as wide as the pen.
  virtual void Polyline(const std::vector<Point>& points, const Pen& pen) = 0;
  // The mark of `style` (chart/marks.h) centred on `at`.
  virtual void Mark(Point at, const MarkStyle& style) = 0;
  // `text` (UTF-8) with its baseline through `at`.
  virtual void Text(Point at, std::string_view text, const TextStyle& style) = 0;
  // Until Unclip, nothing is drawn outside `area`. Clips do not nest.
  virtual void Clip(const Rect& area) = 0;
  virtual void Unclip() = 0;
};

}  // namespace fenwold::chart

#endif  // FENWOLD_CHART_CANVAS_H_
