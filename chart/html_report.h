#ifndef FENWOLD_CHART_HTML_REPORT_H_
#define FENWOLD_CHART_HTML_REPORT_H_

// The report of a column data file as one HTML page that references nothing
// outside itself (no script, font, style sheet or picture from elsewhere;
// the charts are inline SVG) and is well-formed XML as well (XHTML-compatible
// HTML). It holds, in order: the column's summary; its feeds, products and
// pump-arounds with their stages; the five charts of the profile view with
// their marks and keys (the composition charts show the components the view
// ticks first); the checker's warnings; the stage profiles as a table (as
// datafile/stage_profiles.h names them). Every text from the file is escaped.
// It prints on A4 landscape.

#include <ostream>
#include <string_view>
#include <vector>

#include "datafile/column_check.h"
#include "datafile/column_file_reader.h"

namespace fenwold::chart {

// Writes the page of `data`, read from the file named `file_name`, with its
// `warnings`, to `out`.
void WriteHtmlReport(std::string_view file_name, const ColumnFileData& data,
                     const std::vector<ColumnWarning>& warnings, std::ostream& out);

}  // namespace fenwold::chart

#endif  // FENWOLD_CHART_HTML_REPORT_H_
