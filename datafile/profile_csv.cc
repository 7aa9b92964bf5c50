#include "datafile/profile_csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace fenwold {

std::string CsvField(std::string_view text) {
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
  if (!std::isfinite(value)) return {};
  const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
  return {buffer, static_cast<std::size_t>(end.ptr - buffer)};
}

}  // namespace

void WriteProfilesCsv(const ColumnRecord& column, std::ostream& out) {
  const int components = std::max<int>(column.NumComponents, 0);
  std::string row =
      "Stage,Temperature (\u00B0C),Pressure (kPa),Liquid flow (kgmole/s),"
      "Vapour flow (kgmole/s)";
  for (const char* phase : {"x ", "y "})
    for (int c = 0; c < components; ++c)
      (row += ',') += CsvField(phase + column.ComponentNames.at(c));
  out << row << '\n';

  char buffer[32];
  for (int k = 0; k < column.NumStages; ++k) {
    const StageRecord& stage = column.Stages.at(k);
    row = std::to_string(k + 1);
    for (const double value :
         {stage.Temperature, stage.Pressure, stage.LiquidFlow, stage.VapourFlow})
      (row += ',') += Number(value, buffer);
    for (const Composition* phase : {&stage.LiquidComposition, &stage.VapourComposition})
      for (int c = 0; c < components; ++c) (row += ',') += Number(phase->at(c), buffer);
    out << row << '\n';
  }
}

std::string ProfilesCsv(const ColumnRecord& column) {
  std::ostringstream out;
  WriteProfilesCsv(column, out);
  return std::move(out).str();
}

}  // namespace fenwold
