/*
 * Builds the "Exit status" lines of a batch tool's --help from the shared table, skipping the
 * values the tool never returns.
 */
#include "cli/exit_status.h"

#include <string_view>

namespace fenwold::cli {

std::string ExitStatusLines(BatchTool tool) {
  std::string lines;
  for (const ExitStatusMeaning& row : kExitStatuses) {
    const char* meaning = tool == BatchTool::kConvert ? row.convert : row.check;
    if (meaning == nullptr) continue;
    if (!lines.empty()) lines += '\n';
    // For status 130 the head "  130  " is seven characters, so continuation lines get seven
    // spaces.
    const std::string head = "  " + std::to_string(row.status) + "  ";
    lines += head;
    for (const char c : std::string_view(meaning)) {
      lines += c;
      if (c == '\n') lines += std::string(head.size(), ' ');  // under the meaning's first letter
    }
  }
  return lines;
}

}  // namespace fenwold::cli
