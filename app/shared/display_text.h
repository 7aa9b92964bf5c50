#ifndef FENWOLD_APP_SHARED_DISPLAY_TEXT_H_
#define FENWOLD_APP_SHARED_DISPLAY_TEXT_H_

// The command's texts as a window shows them. A message's line break is one
// carriage return (code 13); a window system wants its own. A file dialog's
// filter arrives as one "description|pattern" entry.

#include <string>
#include <string_view>

namespace fenwold::app {

// `text` with each carriage return, and each carriage return and line feed
// pair, replaced by `line_break` ("\n" for Qt, "\r\n" for Windows).
std::string WithLineBreaks(std::string_view text, std::string_view line_break);

// The two halves of a "description|pattern" filter; a text without a bar is
// all description, with an empty pattern.
struct FilterParts {
  std::string_view description;  // "HYSYS Simulation (*.hsc)"
  std::string_view pattern;      // "*.hsc"
};
FilterParts SplitFilter(std::string_view filter);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_SHARED_DISPLAY_TEXT_H_
