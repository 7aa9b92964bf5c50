/*
 * WithLineBreaks copies text, putting line_break for each carriage return and skipping a line feed
 * right after one; SplitFilter cuts a filter at its first bar.
 */
#include "app/shared/display_text.h"

namespace fenwold::app {

std::string WithLineBreaks(std::string_view text, std::string_view line_break) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      shown += text[i];
      continue;
    }
    shown += line_break;
    // With "\n", "a\r\nb" gives "a\nb"; a lone line feed is copied unchanged.
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return shown;
}

FilterParts SplitFilter(std::string_view filter) {
  const std::size_t bar = filter.find('|');
  if (bar == std::string_view::npos) return {filter, {}};
  return {filter.substr(0, bar), filter.substr(bar + 1)};
}

}  // namespace fenwold::app
