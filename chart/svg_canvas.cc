/*
 * Turns drawing calls into SVG elements collected in a buffer and wraps them in an svg root on
 * Finish. Each drawing method appends one element; Clip opens a group tied to a new clipPath,
 * which Unclip, the next Clip or Finish closes, so clip groups never nest. Finish puts the header
 * and a white background before the buffered elements and empties the buffer so the canvas can be
 * reused.
 */
#include "chart/svg_canvas.h"

#include <charconv>
#include <cmath>

#include "chart/markup_text.h"

namespace fenwold::chart {

namespace {

// A coordinate or length with two decimals at most, locale-free.
std::string Number(double value) {
  // NaN and infinities are written as 0, so no attribute holds "nan" or "inf".
  if (!std::isfinite(value)) value = 0;
  char text[64];
  // Rounded to hundredths, written with exactly two decimals, then trailing zeros and a bare point
  // are trimmed: 12.50 becomes "12.5" and 3.00 becomes "3".
  auto end = std::to_chars(text, text + sizeof text, std::round(value * 100) / 100,
                           std::chars_format::fixed, 2)
                 .ptr;
  while (end[-1] == '0') --end;
  // The fixed format always writes a point, so the zero trimming stops there at the latest.
  if (end[-1] == '.') --end;
  std::string number(text, end);
  // A small negative value rounds to "-0.00" and trims to "-0", which is written as "0".
  return number == "-0" ? "0" : number;
}

std::string Stroke(const Pen& pen) {
  std::string stroke =
      " stroke=\"" + HexOf(pen.colour) + "\" stroke-width=\"" + Number(pen.width) + "\"";
  if (pen.dashed)
    stroke += " stroke-dasharray=\"" + Number(pen.width * 4) + "," + Number(pen.width * 2) + "\"";
  return stroke;
}

std::string Points(const std::vector<Point>& points) {
  std::string text;
  for (const Point& p : points) {
    if (!text.empty()) text += ' ';
    text += Number(p.x) + "," + Number(p.y);
  }
  return text;
}

}  // namespace

SvgCanvas::SvgCanvas(double width, double height, std::string id_prefix, bool standalone)
    : width_(width), height_(height), prefix_(std::move(id_prefix)), standalone_(standalone) {}

void SvgCanvas::Line(Point from, Point to, const Pen& pen) {
  out_ << "<line x1=\"" << Number(from.x) << "\" y1=\"" << Number(from.y) << "\" x2=\""
       << Number(to.x) << "\" y2=\"" << Number(to.y) << "\"" << Stroke(pen) << "/>\n";
}

void SvgCanvas::Polyline(const std::vector<Point>& points, const Pen& pen) {
  if (points.empty()) return;
  // A single point makes no visible polyline, so it is drawn as a dot whose radius is the pen's
  // width.
  if (points.size() == 1) {
    out_ << "<circle cx=\"" << Number(points[0].x) << "\" cy=\"" << Number(points[0].y) << "\" r=\""
         << Number(pen.width) << "\" fill=\"" << HexOf(pen.colour) << "\"/>\n";
    return;
  }
  out_ << "<polyline points=\"" << Points(points) << "\" fill=\"none\"" << Stroke(pen)
       << " stroke-linejoin=\"round\"/>\n";
}

void SvgCanvas::Mark(Point at, const MarkStyle& style) {
  // The radius is one pixel under half the size: a mark of size 17 has r 7.5.
  const double r = style.size / 2 - 1;
  // Hollow marks are outlined kHollowMarkWidth wide with no fill; filled marks get a 1-pixel white
  // edge.
  const std::string paint =
      style.hollow ? " fill=\"none\"" + Stroke({style.colour, kHollowMarkWidth})
                   : " fill=\"" + HexOf(style.colour) + "\"" + Stroke({{255, 255, 255}, 1});
  switch (style.shape) {
    case MarkShape::kCircle:
      out_ << "<circle cx=\"" << Number(at.x) << "\" cy=\"" << Number(at.y) << "\" r=\""
           << Number(r) << "\"" << paint << "/>\n";
      break;
    case MarkShape::kSquare:
      out_ << "<rect x=\"" << Number(at.x - r) << "\" y=\"" << Number(at.y - r) << "\" width=\""
           << Number(2 * r) << "\" height=\"" << Number(2 * r) << "\"" << paint << "/>\n";
      break;
    case MarkShape::kDiamond:
      out_ << "<polygon points=\""
           << Points({{at.x, at.y - r}, {at.x + r, at.y}, {at.x, at.y + r}, {at.x - r, at.y}})
           << "\"" << paint << "/>\n";
      break;
    case MarkShape::kTriangle:
      out_ << "<polygon points=\""
           << Points({{at.x, at.y - r}, {at.x + r, at.y + r}, {at.x - r, at.y + r}}) << "\""
           << paint << "/>\n";
      break;
  }
}

void SvgCanvas::Text(Point at, std::string_view text, const TextStyle& style) {
  // The align value indexes this table directly.
  static const char* const kAnchors[] = {"start", "middle", "end"};
  out_ << "<text x=\"" << Number(at.x) << "\" y=\"" << Number(at.y) << "\" font-size=\""
       << Number(style.size) << "\" fill=\"" << HexOf(style.colour) << "\" text-anchor=\""
       << kAnchors[static_cast<int>(style.align)] << "\"";
  if (style.bold) out_ << " font-weight=\"bold\"";
  // Text that is not upright is turned 90° counterclockwise about its own anchor, so it reads
  // upward.
  if (!style.upright)
    out_ << " transform=\"rotate(-90 " << Number(at.x) << " " << Number(at.y) << ")\"";
  out_ << ">" << MarkupEscaped(text) << "</text>\n";
}

void SvgCanvas::Clip(const Rect& area) {
  Unclip();
  // The counter gives each clip of this canvas a new id, and the prefix keeps ids apart from those
  // of a canvas with another prefix.
  const std::string id = prefix_ + "clip" + std::to_string(++clips_);
  out_ << "<defs><clipPath id=\"" << id << "\"><rect x=\"" << Number(area.x) << "\" y=\""
       << Number(area.y) << "\" width=\"" << Number(area.width) << "\" height=\""
       << Number(area.height) << "\"/></clipPath></defs>\n<g clip-path=\"url(#" << id << ")\">\n";
  // Tells Unclip that exactly one group is open to close.
  clipped_ = true;
}

void SvgCanvas::Unclip() {
  if (clipped_) out_ << "</g>\n";
  clipped_ = false;
}

std::string SvgCanvas::Finish() {
  Unclip();
  std::string svg;
  // A standalone file gets the XML declaration and the SVG namespace; without them the output is a
  // bare svg element.
  if (standalone_) svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg";
  if (standalone_) svg += " xmlns=\"http://www.w3.org/2000/svg\"";
  svg +=
      " width=\"" + Number(width_) + "\" height=\"" + Number(height_) + "\" viewBox=\"0 0 " +
      Number(width_) + " " + Number(height_) +
      "\" font-family=\"sans-serif\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += out_.str();
  svg += "</svg>\n";
  // Empties the buffer, but clips_ keeps counting, so later clip ids do not repeat earlier ones.
  out_.str({});
  return svg;
}

}  // namespace fenwold::chart
