#ifndef FENWOLD_CHART_MARKUP_TEXT_H_
#define FENWOLD_CHART_MARKUP_TEXT_H_

// Text from outside (component, stream and column names, messages) as the
// content or an attribute value of HTML, XHTML or SVG.

#include <string>
#include <string_view>

namespace fenwold::chart {

// `text` (UTF-8) with &, <, >, " and ' written as character references, and
// each control character that XML 1.0 forbids (below U+0020 but tab, line
// feed and carriage return; U+007F) as a blank: the result is never markup,
// in content or in a quoted attribute value.
std::string MarkupEscaped(std::string_view text);

}  // namespace fenwold::chart

#endif  // FENWOLD_CHART_MARKUP_TEXT_H_
