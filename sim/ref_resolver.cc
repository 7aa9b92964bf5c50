#include "sim/ref_resolver.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/abbreviated.h"
#include "sim/failure.h"
#include "sim/json_pointer.h"

namespace fenwold::sim {

namespace {

constexpr std::size_t kCycleLinksShown = 4;  // at each end of a long $ref cycle

// Resolves every $ref of the document to the value it finally names.
class RefResolver {
 public:
  RefResolver(CaseGraph& graph, const ParsedCase& parsed, std::string_view source)
      : graph_(graph), parsed_(parsed), source_(source) {}

  // Each $ref is then replaced, where it is held, by the value it names.
  void ResolveAll() {
    for (const DocNode* ref : parsed_.refs) Resolve(ref);
    for (const DocNode* ref : parsed_.refs) {
      auto* holder = const_cast<DocNode*>(ref->parent);
      if (holder == nullptr) continue;  // the root is an object, never a $ref
      if (holder->kind == ValueKind::kObject) {
        const auto it = std::lower_bound(
            holder->members.begin(), holder->members.end(), ref->key,
            [](const Member& m, std::string_view key) { return KeyBefore(m.key, key); });
        it->value = ref->target;
      } else {
        holder->items[ref->index] = ref->target;
      }
    }
  }

 private:
  void Resolve(const DocNode* ref) {
    chain_.clear();
    const DocNode* current = ref;
    const DocNode* result = nullptr;
    while (result == nullptr) {
      if (current->target != nullptr) {
        result = current->target;
        break;
      }
      if (current->on_chain) {
        // A long cycle is told by its first links and its last.
        std::string cycle;
        for (std::size_t k = 0; k < chain_.size(); ++k) {
          if (k == kCycleLinksShown && chain_.size() > 2 * kCycleLinksShown) {
            cycle.append(AndMore(chain_.size() - 2 * kCycleLinksShown)).append(" -> ");
            k = chain_.size() - kCycleLinksShown;
          }
          cycle.append("\"")
              .append(Abbreviated(chain_[k]->Pointer(), kMaxPointerInMessage))
              .append("\" -> ");
        }
        FailInCaseDocument(source_, ref->Pointer(),
                           "$ref cycle: " + cycle + "\"" +
                               Abbreviated(current->Pointer(), kMaxPointerInMessage) + "\"");
      }
      current->on_chain = true;
      chain_.push_back(current);
      const DocNode* next = Lookup(*current);
      if (next->kind != ValueKind::kRef) result = next;
      current = next;
    }
    for (const DocNode* link : chain_) {
      link->target = result;
      link->on_chain = false;
    }
  }

  // The value that `ref`'s pointer names in the document as written.
  const DocNode* Lookup(const DocNode& ref) {
    const std::string_view pointer = ref.text;
    const DocNode* current = parsed_.root;
    if (pointer.find('~') == std::string_view::npos && (pointer.empty() || pointer[0] == '/')) {
      // No escapes: the tokens are the text between the slashes.
      for (std::size_t at = 0; at < pointer.size();) {
        const std::size_t end = std::min(pointer.find('/', at + 1), pointer.size());
        current = Step(ref, current, pointer.substr(at + 1, end - at - 1));
        at = end;
      }
      return current;
    }
    std::vector<std::string> tokens;
    try {
      tokens = SplitPointer(pointer);
    } catch (const Failure& failure) {
      FailInCaseDocument(source_, ref.Pointer(), "$ref " + std::string(failure.what()));
    }
    for (const std::string& token : tokens) current = Step(ref, current, token);
    return current;
  }

  // The value that `token` names in `current`, on the way of `ref`'s pointer.
  const DocNode* Step(const DocNode& ref, const DocNode* current, std::string_view token) {
    const DocNode* next = nullptr;
    if (current->kind == ValueKind::kObject) {
      next = current->FindMember(token);
    } else if (current->kind == ValueKind::kCollection) {
      if (const auto i = PointerIndex(token, current->items.size())) next = current->items[*i];
    } else if (current->kind == ValueKind::kNumbers) {
      if (const auto i = PointerIndex(token, current->numbers.size()))
        next = NumberNode(current, *i);
    }
    if (next == nullptr) {
      const std::string why = current->kind == ValueKind::kRef
                                  ? "it passes through " + current->Describe() +
                                        ", and a pointer follows the document as written"
                                  : current->Describe() + " has no \"" + std::string(token) + "\"";
      FailInCaseDocument(source_, ref.Pointer(),
                         "$ref \"" + std::string(ref.text) + "\" leads nowhere: " + why);
    }
    return next;
  }

  // A number of an array of numbers, as a value of its own.
  const DocNode* NumberNode(const DocNode* array, std::size_t i) {
    DocNode*& node = elements_[{array, i}];
    if (node == nullptr) {
      node = graph_.NewNode(ValueKind::kNumber);
      node->parent = array;
      node->index = i;
      node->number = array->numbers[i];
    }
    return node;
  }

  CaseGraph& graph_;
  const ParsedCase& parsed_;
  std::string_view source_;
  std::vector<const DocNode*> chain_;
  std::map<std::pair<const DocNode*, std::size_t>, DocNode*> elements_;
};

}  // namespace

void ResolveRefs(CaseGraph& graph, const ParsedCase& parsed, std::string_view source) {
  RefResolver(graph, parsed, source).ResolveAll();
}

}  // namespace fenwold::sim
