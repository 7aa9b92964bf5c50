#ifndef FENWOLD_SIM_CASE_BUILDER_H_
#define FENWOLD_SIM_CASE_BUILDER_H_

// The first pass of reading a case document (sim/case_reader.h): the JSON
// parser's events built into the nodes of a case graph, each value checked as
// it comes: its directives and units, the kinds its $is lists, what its
// arrays hold, a key given twice, the nesting depth, UTF-8 in every text and
// key. A $ref is left as a node of its own, not yet followed
// (sim/ref_resolver.h).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sim/case_graph.h"

namespace fenwold::sim {

// How much of a JSON Pointer a failure message quotes.
inline constexpr std::size_t kMaxPointerInMessage = 256;

// What the first pass gives: the root object, and every {"$ref": pointer}
// node (ValueKind::kRef) in the order the document writes them.
struct ParsedCase {
  const DocNode* root = nullptr;
  std::vector<DocNode*> refs;
};

// Parses `text`, the graph's own copy of the document, which has
// kCaseDocumentPadding bytes of room past its end: texts and keys are decoded
// in place in it, and the nodes refer into it. Reads without recursion and
// refuses nesting deeper than kMaxCaseDepth. Throws Failure at the first
// fault, worded as ReadCaseDocument says: a faulty value by its JSON Pointer
// (FailInCaseDocument), a text that is no JSON by its line and column
// (line feeds that escapes put into texts do not count).
ParsedCase ParseCaseDocument(CaseGraph& graph, std::string& text, std::string_view source);

// Throws Failure "case document "<source>": at "<pointer>": <cause>" ("at the
// root" for the pointer ""), the pointer and the cause cut to a readable
// size: both may hold keys of the document, which may be of any length.
[[noreturn]] void FailInCaseDocument(std::string_view source, const std::string& pointer,
                                     const std::string& cause);

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_CASE_BUILDER_H_
