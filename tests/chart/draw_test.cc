// The one Draw routine against a canvas that records what it is asked to
// draw: curves as polylines through their stages, gaps for values not
// plotted, clipped to the plot area, marks on the marked curve drawn whole,
// and the key.
#include "chart/draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace fenwold::chart {
namespace {

// Every call in order; what was drawn while a clip was set notes it.
class RecordingCanvas : public Canvas {
 public:
  struct DrawnPolyline {
    std::vector<Point> points;
    Pen pen;
    bool clipped;
  };
  struct DrawnMark {
    Point at;
    const MarkStyle* style;
    bool clipped;
  };
  struct DrawnText {
    Point at;
    std::string text;
    TextStyle style;
  };

  void Line(Point from, Point to, const Pen&) override {
    lines.push_back({from, to});
    calls.push_back("line");
  }
  void Polyline(const std::vector<Point>& points, const Pen& pen) override {
    polylines.push_back({points, pen, clip.has_value()});
    calls.push_back("polyline");
  }
  void Mark(Point at, const MarkStyle& style) override {
    marks.push_back({at, &style, clip.has_value()});
    calls.push_back("mark");
  }
  void Text(Point at, std::string_view text, const TextStyle& style) override {
    texts.push_back({at, std::string(text), style});
    calls.push_back("text");
  }
  void Clip(const Rect& area) override {
    EXPECT_FALSE(clip.has_value()) << "clips do not nest";
    clip = area;
    clips.push_back(area);
    calls.push_back("clip");
  }
  void Unclip() override {
    clip.reset();
    calls.push_back("unclip");
  }

  const DrawnText* TextOf(const std::string& text) const {
    for (const auto& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }

  std::vector<std::pair<Point, Point>> lines;
  std::vector<DrawnPolyline> polylines;
  std::vector<DrawnMark> marks;
  std::vector<DrawnText> texts;
  std::vector<Rect> clips;
  std::vector<std::string> calls;
  std::optional<Rect> clip;
};

Chart SampleChart(std::vector<double> values, Scale scale = Scale::kFitted) {
  Chart chart;
  chart.title = "Temperature";
  chart.value_title = "Temperature (°C)";
  chart.stages = static_cast<int>(values.size());
  chart.scale = scale;
  chart.curves.push_back({"Temperature", std::move(values), {32, 120, 200}});
  return chart;
}

RecordingCanvas Drawn(const Chart& chart, const ChartLayout& layout) {
  RecordingCanvas canvas;
  Draw(chart, layout, canvas);
  EXPECT_FALSE(canvas.clip.has_value()) << "the clip is released";
  return canvas;
}

ChartLayout LayOut(const Chart& chart) {
  return LayOutChart(chart, {0, 0, 440, 330}, ApproximateTextWidth);
}

TEST(DrawTest, ACurveIsOnePolylineThroughEveryStageInsideTheClip) {
  const Chart chart = SampleChart({40, 45, 50, 55});
  const ChartLayout layout = LayOut(chart);
  const RecordingCanvas canvas = Drawn(chart, layout);
  ASSERT_EQ(canvas.polylines.size(), 1u);
  const auto& curve = canvas.polylines[0];
  ASSERT_EQ(curve.points.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(curve.points[static_cast<std::size_t>(k)], layout.At(k + 1, 40 + 5 * k));
    const Point p = curve.points[static_cast<std::size_t>(k)];
    const Rect within{layout.plot.x - 1e-9, layout.plot.y - 1e-9, layout.plot.width + 2e-9,
                      layout.plot.height + 2e-9};  // rounding
    EXPECT_TRUE(within.Contains(p));
  }
  EXPECT_TRUE(curve.clipped);
  EXPECT_EQ(canvas.clips, std::vector<Rect>{layout.plot});
  EXPECT_EQ(curve.pen.colour, (Colour{32, 120, 200}));
  EXPECT_FALSE(curve.pen.dashed);
  // The texts of the chart, the axes' titles among them, the value title upward.
  ASSERT_NE(canvas.TextOf("Temperature"), nullptr);
  EXPECT_TRUE(canvas.TextOf("Temperature")->style.bold);
  ASSERT_NE(canvas.TextOf("Stage"), nullptr);
  ASSERT_NE(canvas.TextOf("Temperature (°C)"), nullptr);
  EXPECT_FALSE(canvas.TextOf("Temperature (°C)")->style.upright);
  for (const AxisTick& tick : layout.stage_ticks) EXPECT_NE(canvas.TextOf(tick.label), nullptr);
  for (const AxisTick& tick : layout.value_ticks) EXPECT_NE(canvas.TextOf(tick.label), nullptr);
  // Texts and axes outside the clip; the key (the curve's line) after it.
  for (const auto& text : canvas.texts) EXPECT_FALSE(layout.plot.Contains(text.at)) << text.text;
  EXPECT_EQ(canvas.calls.back(), "text");
}

TEST(DrawTest, AValueNotPlottedLeavesAGapInTheCurve) {
  const struct {
    std::vector<double> values;
    Scale scale;
    std::vector<std::vector<int>> runs;  // the stages of each polyline
  } cases[] = {
      {{1, 2, NAN, 4, 5}, Scale::kFitted, {{1, 2}, {4, 5}}},
      {{NAN, 2, 3, INFINITY, -INFINITY}, Scale::kFitted, {{2, 3}}},
      {{1, NAN, 3, NAN, 5}, Scale::kFitted, {{1}, {3}, {5}}},  // lone points drawn as dots
      {{NAN, NAN}, Scale::kFitted, {}},
      {{0.1, 0, 0.3, -0.2, 0.5, 0.6}, Scale::kLog, {{1}, {3}, {5, 6}}},
      {{0.1, 0, 0.3, -0.2, 0.5, 0.6}, Scale::kWhole, {{1, 2, 3, 4, 5, 6}}},
  };
  for (const auto& c : cases) {
    const Chart chart = SampleChart(c.values, c.scale);
    const ChartLayout layout = LayOut(chart);
    const RecordingCanvas canvas = Drawn(chart, layout);
    std::vector<std::vector<Point>> expected;
    for (const auto& run : c.runs) {
      expected.emplace_back();
      for (const int stage : run)
        expected.back().push_back(layout.At(stage, c.values[static_cast<std::size_t>(stage - 1)]));
    }
    std::vector<std::vector<Point>> drawn;
    for (const auto& polyline : canvas.polylines) drawn.push_back(polyline.points);
    EXPECT_EQ(drawn, expected) << ::testing::PrintToString(c.values);
  }
}

TEST(DrawTest, HiddenCurvesAreNotDrawnComparedOnesAreDashedAboveTheirOwn) {
  Chart chart = SampleChart({1, 2, 3});
  chart.curves.push_back({"Other", {3, 2, 1}, {1, 2, 3}, -1, false, false});
  chart.curves.push_back({"Temperature (b.trn)", {2, 2, 2}, {32, 120, 200}, -1, true, true});
  const RecordingCanvas canvas = Drawn(chart, LayOut(chart));
  ASSERT_EQ(canvas.polylines.size(), 2u);
  EXPECT_FALSE(canvas.polylines[0].pen.dashed);
  EXPECT_TRUE(canvas.polylines[1].pen.dashed);
  EXPECT_EQ(canvas.polylines[1].pen.colour, canvas.polylines[0].pen.colour);
  // The key names the column's own curve shown, not the hidden nor the compared one.
  EXPECT_NE(canvas.TextOf("Temperature"), nullptr);
  EXPECT_EQ(canvas.TextOf("Other"), nullptr);
  EXPECT_EQ(canvas.TextOf("Temperature (b.trn)"), nullptr);
}

TEST(DrawTest, MarksOnTheMarkedCurveInTheirDrawingOrderAndInTheKey) {
  Chart chart = SampleChart({10, 20, NAN, 40});
  chart.marks = {
      {MarkKind::kFeed, "F", 2},          {MarkKind::kPumpAroundDraw, "PA", 2},
      {MarkKind::kProductDraw, "P", 4},   {MarkKind::kProductDraw, "Gap", 3},
      {MarkKind::kProductDraw, "Off", 0}, {MarkKind::kPumpAroundReturn, "PA", 9},
  };
  const ChartLayout layout = LayOut(chart);
  const RecordingCanvas canvas = Drawn(chart, layout);
  std::vector<std::pair<const MarkStyle*, Point>> plotted, keyed;
  for (const auto& mark : canvas.marks)
    (mark.at.y <= layout.plot.bottom() ? plotted : keyed).emplace_back(mark.style, mark.at);
  // Marks are never clipped: one on the plot area's edge is drawn whole.
  for (const auto& mark : canvas.marks) EXPECT_FALSE(mark.clipped);
  // Lowest kind first; none off the column's stages nor where the curve has a gap.
  const std::vector<std::pair<const MarkStyle*, Point>> expected = {
      {&StyleOf(MarkKind::kPumpAroundDraw), layout.At(2, 20)},
      {&StyleOf(MarkKind::kProductDraw), layout.At(4, 40)},
      {&StyleOf(MarkKind::kFeed), layout.At(2, 20)},
  };
  EXPECT_EQ(plotted, expected);
  // The key: the kinds on the column's stages, the kinds drawn on top first.
  ASSERT_EQ(keyed.size(), 3u);
  EXPECT_EQ(keyed[0].first, &StyleOf(MarkKind::kFeed));
  EXPECT_EQ(keyed[1].first, &StyleOf(MarkKind::kProductDraw));
  EXPECT_EQ(keyed[2].first, &StyleOf(MarkKind::kPumpAroundDraw));
  for (const auto& [style, at] : keyed) {
    EXPECT_NE(canvas.TextOf(style->name), nullptr);
    EXPECT_GT(at.y, layout.plot.bottom());
  }
  // No curve shown: the marks sit on 0, the bottom edge of the plot area.
  chart.curves[0].shown = false;
  const ChartLayout empty = LayOut(chart);
  const RecordingCanvas bare = Drawn(chart, empty);
  ASSERT_FALSE(bare.marks.empty());
  EXPECT_EQ(bare.marks[0].at, empty.At(2, 0));
  EXPECT_EQ(bare.marks[0].at.y, empty.plot.bottom());
  // A mark whose point lies outside the plot area (a layout whose value span
  // leaves the curve below it) is not drawn.
  chart.curves[0].shown = true;
  ChartLayout above = LayOut(chart);
  above.value_low = 100;
  above.value_high = 200;
  const RecordingCanvas outside = Drawn(chart, above);
  EXPECT_EQ(outside.marks.size(), keyed.size());  // the key's alone
}

}  // namespace
}  // namespace fenwold::chart
