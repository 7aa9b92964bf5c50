// The SVG painter: well-formed, every text from outside escaped, nothing
// referenced outside the drawing.
#include "chart/svg_canvas.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/draw.h"
#include "chart/markup_text.h"
#include "chart/profile_set.h"
#include "tests/chart/xml_check.h"

namespace fenwold::chart {
namespace {

using testing::XmlFault;

using testing::Count;
using testing::OutsideReferences;

// XmlFault must accept a doctype, a declaration, comments and the predefined and numeric
// references. It must reject misnested tags, bare `<` and `&`, named HTML entities, unquoted or
// repeated attributes, two roots, an unclosed root and bare text.
TEST(XmlCheckTest, TellsWellFormedFromBroken) {
  const struct {
    const char* text;
    bool ok;
  } cases[] = {
      {"<!DOCTYPE html>\n<html><p a=\"1\" b='2'>x &amp; &#39;y&#x27;</p><br/></html>", true},
      {"<?xml version=\"1.0\"?><svg><!-- a < b --><g/></svg>\n", true},
      {"<a><b></a></b>", false},
      {"<a>x < y</a>", false},
      {"<a>x & y</a>", false},
      {"<a>&nbsp;</a>", false},
      {"<a b=1/>", false},
      {"<a b=\"<\"/>", false},
      {"<a b=\"1\" b=\"2\"/>", false},
      {"<a/><b/>", false},
      {"<a>", false},
      {"text", false},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlFault(c.text).empty(), c.ok) << c.text;
}

// MarkupEscaped writes the five markup characters as references. It leaves bytes at or above 0x80
// unchanged, turns the control bytes 0x01 and 0x7F into spaces while keeping the tab, and escapes
// an existing reference again.
TEST(MarkupTextTest, TextFromOutsideIsNeverMarkup) {
  EXPECT_EQ(MarkupEscaped("<b>A&B</b> \"x\" 'y'"),
            "&lt;b&gt;A&amp;B&lt;/b&gt; &quot;x&quot; &#39;y&#39;");
  EXPECT_EQ(MarkupEscaped("n-Octane °C \xE6\xBC\xA2"), "n-Octane °C \xE6\xBC\xA2");
  // The literal is split so that each hex escape ends where intended, and the length 7 is given
  // explicitly.
  EXPECT_EQ(MarkupEscaped(std::string("a\x01"
                                      "b\x7F"
                                      "c\td",
                                      7)),
            "a b c\td");
  EXPECT_EQ(MarkupEscaped("&amp;"), "&amp;amp;");
}

// Uses every canvas call and leaves a clip open for Finish to close, then checks the result is
// well-formed SVG with its numbers rounded, its text escaped and the text rotated.
TEST(SvgCanvasTest, EveryCallAsWellFormedSvgWithTextEscaped) {
  SvgCanvas canvas(200, 100, "t-");
  canvas.Line({0, 0}, {10.256, 20}, {{255, 0, 0}, 1.5, true});
  canvas.Clip({5, 5, 100, 50});
  canvas.Polyline({{1, 2}, {3, 4}, {5, 6}}, {{0, 0, 255}});
  canvas.Polyline({{7, 8}}, {{0, 0, 255}, 2});
  for (int k = 0; k < kNumMarkKinds; ++k) canvas.Mark({50, 50}, StyleOf(static_cast<MarkKind>(k)));
  canvas.Unclip();
  canvas.Clip({0, 0, 10, 10});
  TextStyle upward{12, {0, 0, 0}, Align::kMiddle};
  upward.upright = false;
  canvas.Text({20, 30}, "<i>A&B</i> \"q\"", upward);
  const std::string svg = canvas.Finish();  // closes the open clip
  EXPECT_EQ(XmlFault(svg), "") << svg;
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_NE(svg.find("width=\"200\" height=\"100\""), std::string::npos);
  // 10.256 is written with two decimals, as 10.26.
  EXPECT_NE(svg.find("x2=\"10.26\""), std::string::npos);
  EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
  EXPECT_NE(svg.find("points=\"1,2 3,4 5,6\""), std::string::npos);
  EXPECT_NE(svg.find("&lt;i&gt;A&amp;B&lt;/i&gt; &quot;q&quot;"), std::string::npos);
  EXPECT_EQ(svg.find("<i>"), std::string::npos);
  // A text that is not upright is turned by -90 degrees about its own anchor, (20, 30).
  EXPECT_NE(svg.find("rotate(-90 20 30)"), std::string::npos);
  // Each clip an id of its own, with the prefix; nothing outside referenced.
  EXPECT_NE(svg.find("id=\"t-clip1\""), std::string::npos);
  EXPECT_NE(svg.find("id=\"t-clip2\""), std::string::npos);
  // Each Clip call gets a numbered id behind the constructor's prefix, and its group refers to it
  // only by that id.
  EXPECT_EQ(Count(svg, "<g clip-path=\"url(#t-clip"), 2);
  EXPECT_EQ(OutsideReferences(svg), std::vector<std::string>{});
  EXPECT_EQ(Count(svg, "<circle"), 2);  // the lone point and the pump-around draw
  EXPECT_EQ(Count(svg, "<polygon"), 2);
  EXPECT_EQ(Count(svg, "<rect"), 4);  // the background, two clips, the product draw

  // With the fourth argument true, the drawing starts with an XML declaration and carries the SVG
  // namespace, as a file of its own.
  SvgCanvas standalone(10, 10, "s-", true);
  const std::string file = standalone.Finish();
  EXPECT_EQ(file.rfind("<?xml", 0), 0u);
  EXPECT_NE(file.find("xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
  EXPECT_EQ(XmlFault(file), "");
}

// Markup in the title, the curve name and the mark label must come out escaped, and the drawing
// must stay well-formed. The NaN at stage 2 splits the curve.
TEST(SvgCanvasTest, ADrawnChartIsWellFormedWhateverItsNames) {
  Chart chart;
  chart.title = "Liquid <mole> & fractions";
  chart.value_title = "Mole fraction";
  chart.stages = 5;
  chart.curves.push_back({"</svg><script>", {0.1, NAN, 0.3, 0.4, 0.5}, {0, 0, 0}, 0});
  chart.marks = {{MarkKind::kFeed, "F&1", 2}};
  SvgCanvas canvas(440, 330, "c-");
  Draw(chart, LayOutChart(chart, {0, 0, 440, 330}, ApproximateTextWidth), canvas);
  const std::string svg = canvas.Finish();
  EXPECT_EQ(XmlFault(svg), "") << svg;
  EXPECT_EQ(svg.find("<script"), std::string::npos);
  EXPECT_NE(svg.find("&lt;/svg&gt;&lt;script&gt;"), std::string::npos);
  EXPECT_EQ(Count(svg, "<polyline"), 1);  // stages 3 to 5; stage 1 alone a dot
  EXPECT_EQ(OutsideReferences(svg), std::vector<std::string>{});
}

}  // namespace
}  // namespace fenwold::chart
