/*
 * Writes a column's stage profiles as CSV: a header row of "Stage" and each profile's quoted name,
 * then one row per stage, numbered from 1, with each profile's value. WriteProfilesCsv builds each
 * row in a string before streaming it; ProfilesCsv runs it into a string stream.
 */
#include "datafile/profile_csv.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "datafile/stage_profiles.h"

namespace fenwold {

std::string CsvField(std::string_view text) {
  // Only text holding a comma, quote, CR or LF is quoted; for example a"b becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field += '"';
}

namespace {

// The shortest form of `value` that reads back exactly; empty when it is not
// finite. std::to_chars ignores the locale.
std::string_view Number(double value, char (&buffer)[32]) {
  // An empty view appends nothing, so the field stays empty.
  if (!std::isfinite(value)) return {};
  const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
  return {buffer, static_cast<std::size_t>(end.ptr - buffer)};
}

}  // namespace

void WriteProfilesCsv(const ColumnRecord& column, std::ostream& out, CsvForm form) {
  const bool excel = form == CsvForm::kExcel;
  const std::string_view row_end = excel ? "\r\n" : "\n";
  if (excel) out << "\xEF\xBB\xBF";
  const std::vector<StageProfile> profiles = StageProfiles(column);
  std::string row = "Stage";
  for (const StageProfile& profile : profiles) (row += ',') += CsvField(profile.name);
  out << row << row_end;

  // One buffer is shared by every value, which is safe because each view is appended to the row
  // before the next call overwrites it.
  char buffer[32];
  for (int k = 0; k < column.NumStages; ++k) {
    // at() throws std::out_of_range if NumStages exceeds the stages held, instead of reading past
    // them.
    const StageRecord& stage = column.Stages.at(k);
    row = std::to_string(k + 1);
    for (const StageProfile& profile : profiles)
      (row += ',') += Number(profile.value(stage), buffer);
    out << row << row_end;
  }
}

std::string ProfilesCsv(const ColumnRecord& column, CsvForm form) {
  std::ostringstream out;
  WriteProfilesCsv(column, out, form);
  return std::move(out).str();
}

}  // namespace fenwold
