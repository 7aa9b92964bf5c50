#ifndef FENWOLD_SIM_REF_RESOLVER_H_
#define FENWOLD_SIM_REF_RESOLVER_H_

// The second pass of reading a case document (sim/case_reader.h): every $ref
// followed to the value it finally names, through $refs that name $refs, and
// replaced by that value in the object or array that holds it. A pointer
// follows the document as written: it never passes through a $ref.

#include <string_view>

#include "sim/case_builder.h"
#include "sim/case_graph.h"

namespace fenwold::sim {

// Resolves every $ref of `parsed`, whose nodes are in `graph`; an element of
// an array of numbers that a $ref names becomes a node of its own. Throws
// Failure (FailInCaseDocument, at the pointer of the $ref) when a $ref is no
// JSON Pointer, leads nowhere, or is part of a cycle of $refs (a long cycle
// told by its first links and its last).
void ResolveRefs(CaseGraph& graph, const ParsedCase& parsed, std::string_view source);

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_REF_RESOLVER_H_
