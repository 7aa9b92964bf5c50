/*
 * Writes a column file's HTML report by streaming each section straight to `out` in page order.
 * WriteHtmlReport writes the head with the inline style sheet and the summary table, then calls
 * the section writers, each reading the column record directly. The charts section builds the
 * profile set, lays out each chart at a fixed size and draws it into its own SVG canvas, whose
 * text goes into the page. Strings taken from the file pass through Escaped.
 */
#include "chart/html_report.h"

#include <charconv>
#include <cmath>
#include <string>

#include "chart/draw.h"
#include "chart/layout.h"
#include "chart/markup_text.h"
#include "chart/profile_set.h"
#include "chart/svg_canvas.h"
#include "datafile/stage_profiles.h"

namespace fenwold::chart {

namespace {

// Pixel size of each chart's SVG, also used as the layout's bounding box.
constexpr double kChartWidth = 440, kChartHeight = 330;

// In print, widths of 31% put three charts to a row on the landscape page.
constexpr const char* kStyle = R"(
body { font-family: sans-serif; font-size: 10pt; margin: 1em; color: #000; background: #fff; }
h1 { font-size: 15pt; margin: 0 0 0.3em 0; }
h2 { font-size: 12pt; margin: 1em 0 0.3em 0; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 1px 6px; text-align: left; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
.charts { display: flex; flex-wrap: wrap; gap: 6px; }
.charts svg { max-width: 100%; height: auto; }
.profiles { overflow-x: auto; }
.profiles table { font-size: 8pt; }
@page { size: A4 landscape; margin: 10mm; }
@media print {
  .charts svg { width: 31%; }
  .profiles { overflow: visible; }
  h2 { break-after: avoid; }
}
)";

std::string Escaped(std::string_view text) { return MarkupEscaped(text); }

// Six significant digits, locale-free; empty for a value that is not finite.
std::string Number(double value) {
  // A value that is not finite leaves its table cell empty.
  if (!std::isfinite(value)) return {};
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  return std::string(text, end.ptr);
}

void WriteStreams(const ColumnRecord& column, std::ostream& out) {
  out << "<h2>Feeds, products and pump-arounds</h2>\n<table>\n"
         "<tr><th>Stream</th><th>Name</th><th>Stage</th></tr>\n";
  const auto row = [&out](const char* kind, const std::string& name, const std::string& stage) {
    out << "<tr><td>" << kind << "</td><td>" << Escaped(name) << "</td><td class=\"n\">" << stage
        << "</td></tr>\n";
  };
  // Feed and product stages are written as stored, unlike the pump-around positions below.
  for (Integer i = 0; i < column.NumFeeds; ++i)
    row("Feed", column.Feeds.at(i).Name, std::to_string(column.FeedStage.at(i)));
  for (Integer i = 0; i < column.NumProducts; ++i)
    row("Product", column.Products.at(i).Name, std::to_string(column.ProductStage.at(i)));
  // Pump-around stages are 0-based stage positions.
  for (Integer p = 0; p < column.NumPumpArounds; ++p) {
    const PumpAroundRecord& pump = column.PumpArounds.at(p);
    // A pump-around drawn at position 4 and returned at 0 reads "draw 5, return 1".
    row("Pump-around", pump.Name,
        "draw " + std::to_string(pump.DrawStage + 1) + ", return " +
            std::to_string(pump.ReturnStage + 1));
  }
  out << "</table>\n";
  // OffStageNote gets the marked streams and the stage count; an empty note writes nothing.
  const std::string note = OffStageNote(MarkedStreams(column), column.NumStages);
  if (!note.empty()) out << "<p>" << Escaped(note) << "</p>\n";
}

void WriteCharts(const ColumnRecord& column, std::ostream& out) {
  const ProfileSet set = MakeProfileSet(column);
  out << "<h2>Profiles</h2>\n";
  if (column.NumComponents > kDefaultTicked)
    out << "<p>The mole fraction charts show the first " << kDefaultTicked << " of the "
        << column.NumComponents << " components; the table below gives every one.</p>\n";
  out << "<div class=\"charts\">\n";
  for (int p = 0; p < kNumPlots; ++p) {
    const Chart& chart = set.charts[static_cast<std::size_t>(p)];
    // Each chart's canvas gets its own prefix, chart1- for the first; whatever Finish returns is
    // written into the page.
    SvgCanvas canvas(kChartWidth, kChartHeight, "chart" + std::to_string(p + 1) + "-");
    // The layout gets the whole canvas as its box and ApproximateTextWidth to size the text.
    Draw(chart, LayOutChart(chart, {0, 0, kChartWidth, kChartHeight}, ApproximateTextWidth),
         canvas);
    out << canvas.Finish();
  }
  out << "</div>\n";
}

void WriteWarnings(const std::vector<ColumnWarning>& warnings, std::ostream& out) {
  // The heading gives the count even when it is 0.
  out << "<h2>Checker warnings (" << warnings.size() << ")</h2>\n";
  if (warnings.empty()) {
    out << "<p>No warnings</p>\n";
    return;
  }
  out << "<ul>\n";
  for (const ColumnWarning& w : warnings)
    out << "<li>line " << w.line << ": " << Escaped(w.message) << "</li>\n";
  out << "</ul>\n";
}

void WriteProfileTable(const ColumnRecord& column, std::ostream& out) {
  const std::vector<StageProfile> profiles = StageProfiles(column);
  out << "<h2>Profiles by stage</h2>\n<div class=\"profiles\"><table>\n<tr><th>Stage</th>";
  for (const StageProfile& profile : profiles) out << "<th>" << Escaped(profile.name) << "</th>";
  out << "</tr>\n";
  // One row per stage, numbered from 1, with one cell per profile in the header's order.
  for (Integer k = 0; k < column.NumStages; ++k) {
    const StageRecord& stage = column.Stages.at(k);
    out << "<tr><td class=\"n\">" << k + 1 << "</td>";
    for (const StageProfile& profile : profiles)
      out << "<td class=\"n\">" << Number(profile.value(stage)) << "</td>";
    out << "</tr>\n";
  }
  out << "</table></div>\n";
}

}  // namespace

void WriteHtmlReport(std::string_view file_name, const ColumnFileData& data,
                     const std::vector<ColumnWarning>& warnings, std::ostream& out) {
  const ColumnRecord& column = data.column;
  // A column C1 read from a.col gets the title "Column C1 - a.col", used both for the page title
  // and the heading.
  const std::string title = "Column " + column.Name + " - " + std::string(file_name);
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>"
      << Escaped(title) << "</title>\n<style>" << kStyle << "</style>\n</head>\n<body>\n";
  out << "<h1>" << Escaped(title) << "</h1>\n<p>" << Escaped(ColumnSummary(data)) << "</p>\n";
  out << "<table>\n<tr><th>File</th><td>" << Escaped(file_name) << "</td></tr>\n"
      << "<tr><th>Case</th><td>" << Escaped(data.summary.RunId) << "</td></tr>\n"
      << "<tr><th>Unit type</th><td>" << Escaped(data.unit_type_name) << "</td></tr>\n</table>\n";
  // The sections follow in the order the header lists them, so moving a call reorders the page.
  WriteStreams(column, out);
  WriteCharts(column, out);
  WriteWarnings(warnings, out);
  WriteProfileTable(column, out);
  out << "</body>\n</html>\n";
}

}  // namespace fenwold::chart
