#ifndef FENWOLD_CHART_SVG_CANVAS_H_
#define FENWOLD_CHART_SVG_CANVAS_H_

// A canvas (chart/canvas.h) that writes SVG: one <svg> element of a given
// size in pixels, well-formed XML, every text escaped (chart/markup_text.h),
// fonts by generic family only and nothing referenced outside the element
// (each clip is a <clipPath> of its own, named by the id prefix and a count,
// so that several drawings share one page).

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "chart/canvas.h"

namespace fenwold::chart {

class SvgCanvas : public Canvas {
 public:
  // `id_prefix` starts every id the drawing defines; give each drawing of
  // one page its own. A `standalone` drawing carries the SVG namespace and
  // an XML declaration, as a file of its own needs; inline in HTML neither.
  SvgCanvas(double width, double height, std::string id_prefix, bool standalone = false);

  void Line(Point from, Point to, const Pen& pen) override;
  void Polyline(const std::vector<Point>& points, const Pen& pen) override;
  void Mark(Point at, const MarkStyle& style) override;
  void Text(Point at, std::string_view text, const TextStyle& style) override;
  void Clip(const Rect& area) override;
  void Unclip() override;

  // The whole drawing; a clip left open is closed. Drawing after it starts
  // on an empty element again.
  std::string Finish();

 private:
  std::ostringstream out_;
  double width_, height_;
  std::string prefix_;
  bool standalone_;
  int clips_ = 0;
  bool clipped_ = false;
};

}  // namespace fenwold::chart

#endif  // FENWOLD_CHART_SVG_CANVAS_H_
