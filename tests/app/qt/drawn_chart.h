#ifndef FENWOLD_TESTS_APP_QT_DRAWN_CHART_H_
#define FENWOLD_TESTS_APP_QT_DRAWN_CHART_H_

// What a chart of the profile view draws, call by call in drawing order (a
// canvas that records: chart/canvas.h), and where a pixel of a chart lies in
// stages.

#include <cmath>
#include <string>
#include <vector>

#include "app/qt/profile_chart.h"
#include "chart/canvas.h"
#include "chart/layout.h"

namespace fenwold::app::testing {

struct DrawnChart : chart::Canvas {
  enum Kind { kLine, kPolyline, kMark, kText };
  struct Call {
    Kind kind;
    std::vector<chart::Point> points;  // a mark's or a text's: one
    chart::Pen pen;
    const chart::MarkStyle* mark = nullptr;
    std::string text;
    chart::TextStyle text_style;
  };
  std::vector<Call> calls;

  void Line(chart::Point from, chart::Point to, const chart::Pen& pen) override {
    calls.push_back({kLine, {from, to}, pen, nullptr, {}, {}});
  }
  void Polyline(const std::vector<chart::Point>& points, const chart::Pen& pen) override {
    calls.push_back({kPolyline, points, pen, nullptr, {}, {}});
  }
  void Mark(chart::Point at, const chart::MarkStyle& style) override {
    calls.push_back({kMark, {at}, {}, &style, {}, {}});
  }
  void Text(chart::Point at, std::string_view text, const chart::TextStyle& style) override {
    calls.push_back({kText, {at}, {}, nullptr, std::string(text), style});
  }
  void Clip(const chart::Rect&) override {}
  void Unclip() override {}

  // Pointers into `calls`: of a drawing that lives on.
  std::vector<const Call*> Of(Kind kind) const&& = delete;
  std::vector<const Call*> Of(Kind kind) const& {
    std::vector<const Call*> found;
    for (const Call& call : calls)
      if (call.kind == kind) found.push_back(&call);
    return found;
  }
};

// What `chart` shows on the screen.
inline DrawnChart Drawing(const ProfileChart& chart) {
  DrawnChart drawn;
  chart.DrawShown(drawn);
  return drawn;
}

// The stage at pixel column `x` of a chart laid out as `layout`.
inline double StageAt(const chart::ChartLayout& layout, double x) {
  return layout.stage_low +
         (x - layout.plot.x) / layout.plot.width * (layout.stage_high - layout.stage_low);
}

}  // namespace fenwold::app::testing

#endif  // FENWOLD_TESTS_APP_QT_DRAWN_CHART_H_
