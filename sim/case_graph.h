#ifndef FENWOLD_SIM_CASE_GRAPH_H_
#define FENWOLD_SIM_CASE_GRAPH_H_

// The object graph of one opened case document, and whether its application
// has quit.
//
// Every value of the document is one DocNode, built and checked by the case
// reader (sim/case_reader.h) and fixed from then on: $refs are already
// replaced by their targets, members are found by hashing, and each handed-out
// Object shares ownership of the whole graph, so a node lives as long as any
// Object or the case refers to it. A case is used from one thread.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "sim/builtin_simulator.h"
#include "sim/large_memory.h"
#include "sim/object.h"
#include "sim/units.h"

namespace fenwold::sim {

class CaseGraph;

enum class ValueKind : std::uint8_t {
  kObject,      // a simulator object with members
  kCollection,  // an array of objects
  kCountOnly,   // {"$count": n}
  kNumbers,     // an array of numbers
  kEmptyArray,  // [] : an empty collection or an empty array of numbers
  kVariable,    // {"$value": v, "$unit": u}
  kNumber,
  kText,
  kBoolean,
  kNull,  // the empty reference
  kFail,  // {"$fail": reason}, with "$end" where the session ended there
  kRef,   // {"$ref": pointer}; only while the document is read
};

// Bit i set: the object can be taken as Kind i.
inline constexpr std::uint32_t kAnyKind = 0x1f;
inline std::uint32_t KindBit(Kind kind) { return 1u << static_cast<unsigned>(kind); }

struct DocNode;

// The order an object's members are kept in, for finding them by key: shorter
// keys first, keys of one length by their bytes.
inline bool KeyBefore(std::string_view a, std::string_view b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// A member of an object: its key and its value.
struct Member {
  std::string_view key;
  const DocNode* value;
};

struct DocNode final : Node {
  DocNode() = default;

  Object Get(std::string_view name) const override;
  // Whether this is an object with a member `name` ($fail members included).
  bool Knows(std::string_view name) const override;
  std::int64_t Count() const override;
  Object Item(Integer position) const override;
  Object Item(std::string_view name) const override;
  std::vector<std::string> Names() const override;
  double GetValue(std::string_view unit) const override;
  bool IsKnown() const override;
  std::string Text() const override;
  double Number() const override;
  bool Boolean() const override;
  std::vector<double> Numbers() const override;
  Object As(Kind kind) const override;
  void Quit() const override;
  // Each document value is one node; a $ref was replaced by its target.
  const void* Identity() const override { return this; }
  std::string Where() const override { return Describe(); }

  // The JSON Pointer where this value is defined ("" for the root).
  std::string Pointer() const;
  // "the variable at "/a/b"", for messages.
  std::string Describe() const;
  // kObject: the value of member `name`, or nullptr.
  const DocNode* FindMember(std::string_view name) const;

  // Texts and keys point into the graph's copy of the document, arrays into
  // its arena: they live as long as the graph. The small fields come first,
  // together, to keep nodes small.
  ValueKind kind = ValueKind::kNull;
  bool flag = false;               // kBoolean's value; kVariable: known
  mutable bool on_chain = false;   // kRef: on the chain of $refs being followed
  std::uint32_t kinds = kAnyKind;  // kObject: the kinds of its $is
  CaseGraph* graph = nullptr;
  // Where the value is defined: the parent container, and the member key (in
  // an object) or the position (in an array).
  const DocNode* parent = nullptr;
  std::string_view key;
  std::size_t index = 0;

  double number = 0;                // kNumber; kVariable's value in `unit`
  const Unit* unit = nullptr;       // kVariable
  std::int64_t count = 0;           // kCountOnly; kFail: the Failure::Cause it raises
  std::string_view text;            // kText; kFail's reason; kRef's pointer
  std::span<const double> numbers;  // kNumbers
  std::span<const DocNode*> items;  // kCollection
  std::span<Member> members;        // kObject, in KeyBefore order

  // kCollection: each item's `name` (a kText node, a kFail node when asking
  // for it fails, or nullptr when it has none), set at open; and the position
  // of the first item of each name, built at the first Item(name).
  std::span<const DocNode*> item_names;
  using NameIndex = std::pmr::unordered_map<std::string_view, std::size_t>;
  mutable NameIndex* name_index = nullptr;  // in the graph's arena
  mutable std::size_t first_failing_name = 0;

  // kRef, while the document is read: the value it finally names.
  mutable const DocNode* target = nullptr;

 private:
  Object Wrap(const DocNode* value) const;
  std::size_t FindByName(std::string_view name) const;
};

class CaseGraph final : public BuiltinCase, public std::enable_shared_from_this<CaseGraph> {
 public:
  // `document_bytes`, the size of the document's text, sizes the arena's first
  // block: a document's nodes and arrays take about twice its size, so most
  // documents need that one block only.
  explicit CaseGraph(std::size_t document_bytes)
      : arena_(std::max(std::size_t{1} << 16, 2 * document_bytes), &large_memory_) {}
  Object Root() const override;

  // A new node owned by this graph; its address never changes.
  DocNode* NewNode(ValueKind kind) {
    if (blocks_.empty() || used_in_block_ == kBlockNodes) {
      blocks_.push_back(
          static_cast<DocNode*>(arena_.allocate(kBlockNodes * sizeof(DocNode), alignof(DocNode))));
      used_in_block_ = 0;
    }
    DocNode* node = new (&blocks_.back()[used_in_block_++]) DocNode();
    node->graph = this;
    node->kind = kind;
    return node;
  }
  // Calls `f` with every node, in the order they were made.
  template <typename F>
  void ForEachNode(F&& f) {
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
      const std::size_t n = b + 1 == blocks_.size() ? used_in_block_ : kBlockNodes;
      for (std::size_t i = 0; i < n; ++i) f(blocks_[b][i]);
    }
  }
  std::pmr::memory_resource* arena() { return &arena_; }
  // Takes the document's text, which texts and keys then point into.
  std::string& KeepDocument(std::string text) {
    document_ = std::move(text);
    return document_;
  }
  // A copy of `values` in the graph's arena.
  template <typename T>
  std::span<T> Keep(std::span<const T> values) {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    if (values.empty()) return {};
    T* copy = static_cast<T*>(arena_.allocate(values.size_bytes(), alignof(T)));
    std::memcpy(static_cast<void*>(copy), values.data(), values.size_bytes());
    return {copy, values.size()};
  }
  void set_root(const DocNode* root) { root_ = root; }
  const DocNode* root() const { return root_; }
  // A recording's end (the root's $end): the $fail that ended the session,
  // or null. With it, a question the document does not hold (a member or
  // item it lacks, a value of another kind than asked) raises that failure:
  // the replay ends where the recorded session did.
  void set_end(const DocNode* end) { end_ = end; }
  const DocNode* end() const { return end_; }

  // Fails the call `op` on `node` once the application has quit; every call
  // of the simulator comes here first.
  void FailIfQuit(const DocNode& node, std::string_view op) const {
    if (quit_) ThrowQuit(node, op);
  }
  void MarkQuit() { quit_ = true; }
  std::shared_ptr<const CaseGraph> Owner() const { return shared_from_this(); }

 private:
  [[noreturn]] static void ThrowQuit(const DocNode& node, std::string_view op);

  // Nodes (in blocks), arrays and name indexes all live in one arena, which
  // takes its memory in a few large blocks and gives it back all at once: no
  // node is freed on its own, and nodes hold nothing else to free, so their
  // destructors are not run.
  static constexpr std::size_t kBlockNodes = 1024;
  LargeMemoryResource large_memory_;
  std::pmr::monotonic_buffer_resource arena_;
  std::vector<DocNode*> blocks_;
  std::size_t used_in_block_ = 0;
  std::string document_;
  const DocNode* root_ = nullptr;
  const DocNode* end_ = nullptr;
  bool quit_ = false;
};

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_CASE_GRAPH_H_
