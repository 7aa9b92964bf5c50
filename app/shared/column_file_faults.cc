#include "app/shared/column_file_faults.h"

namespace fenwold::app {

std::string ColumnFileFaultsText(std::string_view path,
                                 const std::vector<ColumnFileFault>& faults) {
  if (faults.size() == 1 && faults[0].line == 0)
    return "Fenwold cannot show " + std::string(path) + ": " + faults[0].message + ".";
  std::string text = std::string(path) + " is not a column data file Fenwold can show:";
  for (const ColumnFileFault& fault : faults) {
    text += '\r';
    if (fault.line > 0) text += "line " + std::to_string(fault.line) + ": ";
    text += fault.message;
  }
  return text;
}

}  // namespace fenwold::app
