/*
 * Turns a case document's text into a finished CaseGraph in four steps: the text gets its padding
 * and moves into the graph, it is parsed and checked into nodes, its $refs are resolved, and each
 * collection's item names are recorded. The root is set last, once every step has succeeded.
 */
#include "sim/case_reader.h"

#include <span>
#include <utility>
#include <vector>

#include "sim/case_builder.h"
#include "sim/ref_resolver.h"

namespace fenwold::sim {

namespace {

// Each collection member's `name`, as Names and Item(name) answer it.
void IndexNames(CaseGraph& graph) {
  std::vector<const DocNode*> names;
  graph.ForEachNode([&](DocNode& node) {
    if (node.kind != ValueKind::kCollection) return;
    names.clear();
    for (const DocNode* item : node.items) {
      const DocNode* name = nullptr;
      // An item that is itself a $fail is recorded as its own name, so asking for its name meets
      // that failure.
      if (item->kind == ValueKind::kFail) {
        name = item;
      } else if (item->kind == ValueKind::kObject) {
        const DocNode* it = item->FindMember("name");
        // A name of any other kind counts as no name, the same as a missing one.
        if (it != nullptr && (it->kind == ValueKind::kText || it->kind == ValueKind::kFail))
          name = it;
      }
      names.push_back(name);
    }
    // The scratch vector is reused for every collection; Keep copies its contents into the arena,
    // so each collection's span outlives it.
    node.item_names = graph.Keep(std::span<const DocNode* const>(names));
  });
}

}  // namespace

std::shared_ptr<CaseGraph> ReadCaseDocument(std::string json, std::string_view source) {
  if (json.capacity() < json.size() + kCaseDocumentPadding)
    json.reserve(json.size() + kCaseDocumentPadding);
  // The size is read here, before the text is moved into the graph and `json` is left empty.
  auto graph = std::make_shared<CaseGraph>(json.size());
  // Texts are decoded in place, in the graph's own copy, and stay there.
  std::string& text = graph->KeepDocument(std::move(json));
  const ParsedCase parsed = ParseCaseDocument(*graph, text, source);
  // Runs only after the whole document has been built, so every $ref target already exists as a
  // node.
  ResolveRefs(*graph, parsed, source);
  IndexNames(*graph);
  graph->set_root(parsed.root);
  return graph;
}

}  // namespace fenwold::sim
