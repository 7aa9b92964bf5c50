#include "cli/exit_status.h"

#include <string_view>

namespace fenwold::cli {

std::string ExitStatusLines(BatchTool tool) {
  std::string lines;
  for (const ExitStatusMeaning& row : kExitStatuses) {
    const char* meaning = tool == BatchTool::kConvert ? row.convert : row.check;
    if (meaning == nullptr) continue;
    if (!lines.empty()) lines += '\n';
    lines += "  " + std::to_string(row.status) + "  ";
    for (const char c : std::string_view(meaning)) {
      lines += c;
      if (c == '\n') lines += "     ";  // under the meaning's first letter
    }
  }
  return lines;
}

}  // namespace fenwold::cli
