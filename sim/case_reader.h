#ifndef FENWOLD_SIM_CASE_READER_H_
#define FENWOLD_SIM_CASE_READER_H_

// Reads a case document (format "fenwold-case/1", docs/case-format.md) into a
// fresh case graph: checks every directive and unit, resolves every $ref and
// indexes the names of every collection, so that nothing about the document
// can fail later. Reads without recursion and refuses nesting deeper than
// kMaxCaseDepth, so no document can exhaust the stack or the memory through
// its shape.
//
// The text is parsed and every value checked as it is built into the graph
// (sim/case_builder.h); then every $ref is followed and replaced by the value
// it names (sim/ref_resolver.h); last, each collection's items are indexed by
// their "name" members.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "sim/case_graph.h"

namespace fenwold::sim {

inline constexpr std::size_t kMaxCaseDepth = 512;

// The parser reads blanks and texts sixteen aligned bytes at a time, which may
// reach up to 15 bytes past the text's end: the text's buffer has this much
// room beyond it. ReadCaseDocument makes the room when `json` lacks it; a
// caller that reserves it beforehand spares that copy.
inline constexpr std::size_t kCaseDocumentPadding = 16;

// Throws Failure "case document "<source>": [at "<pointer>": ]<cause>" when the
// text is not a valid case document, and "case document "<source>" is damaged
// at line <n>, column <n>: <cause>" when it is no JSON text, the cause in
// plain words (the text is cut short, a comma is missing, ...). The whole of
// `json` is the document: a NUL byte in it is a fault, not its end.
std::shared_ptr<CaseGraph> ReadCaseDocument(std::string json, std::string_view source);

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_CASE_READER_H_
