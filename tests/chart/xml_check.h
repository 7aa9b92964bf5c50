#ifndef FENWOLD_TESTS_CHART_XML_CHECK_H_
#define FENWOLD_TESTS_CHART_XML_CHECK_H_

// A small check that a text is well-formed XML, for the SVG and the
// XHTML-compatible HTML that the charts write: one root element, every tag
// closed in order, attributes quoted and named once per element, and no bare
// "<" or "&" (only the five predefined entities and character references).
// An HTML "<!DOCTYPE ...>", an XML declaration and comments are let through.

#include <string>
#include <string_view>
#include <vector>

namespace fenwold::testing {

// What is wrong with `text`, with the offset where it was met; empty when it
// is well-formed.
std::string XmlFault(std::string_view text);

// How often `part` occurs in `text`.
int Count(const std::string& text, const std::string& part);

// What a page or drawing references outside itself, each as found: any src
// or href, any url() but to an id of its own, any @import, and the elements
// that load something (script, link, object, iframe, img).
std::vector<std::string> OutsideReferences(const std::string& page);

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_CHART_XML_CHECK_H_
