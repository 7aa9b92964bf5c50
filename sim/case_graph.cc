/*
 * DocNode answers the questions asked of a case's objects (Get, Count, Item, Names, GetValue,
 * IsKnown, As, Quit) from the graph the parser built. Most calls first ask the graph whether the
 * application has quit, then check the node's ValueKind, and either return a wrapped node or fail
 * with a message naming the node by its JSON Pointer. A $fail node raises its own failure wherever
 * it is reached. Once the graph holds an end, a question the document cannot answer raises the
 * end's failure instead of its own reason.
 */
#include "sim/case_graph.h"

#include <algorithm>
#include <string>

#include "sim/failure.h"
#include "sim/json_pointer.h"

namespace fenwold::sim {

namespace {

// The failure a $fail value raises: its reason, and the cause its $end gives
// (none: a call that failed alone).
[[noreturn]] void Raise(const DocNode& fail) {
  // The $fail node keeps its reason in text and its cause in count.
  throw Failure(std::string(fail.text), static_cast<Failure::Cause>(fail.count));
}

// A question the document does not answer as asked fails with `reason`; in
// a recording of a session that ended, it is past the end, and raises the
// end's failure instead.
[[noreturn]] void NotHeld(const DocNode& node, const std::string& reason) {
  // Without an end node in the graph, the reason given here is thrown.
  if (const DocNode* end = node.graph->end()) Raise(*end);
  throw Failure(reason);
}

// The simulator's value for a variable that it does not know.
constexpr double kEmptyValue = -32767;

std::string_view KindWord(ValueKind kind) {
  // Both collection kinds read "collection", so a count-only collection is described like a full
  // one.
  switch (kind) {
    case ValueKind::kObject:
      return "object";
    case ValueKind::kCollection:
      return "collection";
    case ValueKind::kCountOnly:
      return "collection";
    case ValueKind::kNumbers:
      return "array of numbers";
    case ValueKind::kEmptyArray:
      return "empty array";
    case ValueKind::kVariable:
      return "variable";
    case ValueKind::kNumber:
      return "number";
    case ValueKind::kText:
      return "text";
    case ValueKind::kBoolean:
      return "boolean";
    case ValueKind::kNull:
      return "empty reference";
    case ValueKind::kFail:
      return "failing member";
    case ValueKind::kRef:
      return "$ref";
  }
  // Reached only for a kind outside the enumerators listed.
  return "value";
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

// Written in the document as a JSON object, so it accepts Quit.
bool IsJsonObject(ValueKind kind) {
  return kind == ValueKind::kObject || kind == ValueKind::kVariable ||
         kind == ValueKind::kCountOnly;
}

}  // namespace

std::string DocNode::Pointer() const {
  std::vector<const DocNode*> chain;
  // The root itself is not pushed, so the root's pointer is "". For item 1 of an array under the
  // root's key "units", the chain is [item, array] and the pointer is "/units/1".
  for (const DocNode* n = this; n->parent != nullptr; n = n->parent) chain.push_back(n);
  std::string pointer;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const DocNode* n = *it;
    pointer += '/';
    // The token depends on the parent: a member of an object is named by its escaped key, and
    // anything else by its index.
    if (n->parent->kind == ValueKind::kObject)
      pointer += EscapePointerToken(n->key);
    else
      pointer += std::to_string(n->index);
  }
  return pointer;
}

std::string DocNode::Describe() const {
  // Spelled out because the root's pointer is empty and would quote as "".
  if (parent == nullptr) return "the root object";
  return "the " + std::string(KindWord(kind)) + " at " + Quoted(Pointer());
}

const DocNode* DocNode::FindMember(std::string_view name) const {
  // Binary search needs members sorted by KeyBefore; lower_bound finds the first key not before
  // `name`, and the equality check rejects a near miss.
  const auto it =
      std::lower_bound(members.begin(), members.end(), name,
                       [](const Member& m, std::string_view k) { return KeyBefore(m.key, k); });
  return it != members.end() && it->key == name ? it->value : nullptr;
}

Object DocNode::Wrap(const DocNode* value) const {
  // A $fail value fails when it is reached, a null gives an empty Object, and anything else shares
  // ownership with the graph's owner while pointing at the node, so the graph outlives every
  // handle into it.
  if (value->kind == ValueKind::kFail) Raise(*value);
  if (value->kind == ValueKind::kNull) return Object();
  return Object(std::shared_ptr<const Node>(graph->Owner(), value));
}

Object DocNode::Get(std::string_view name) const {
  graph->FailIfQuit(*this, "Get");
  if (kind != ValueKind::kObject)
    NotHeld(*this, Describe() + " is not an object: it has no member " + Quoted(name));
  const DocNode* member = FindMember(name);
  if (member == nullptr) NotHeld(*this, Describe() + " has no member " + Quoted(name));
  return Wrap(member);
}

bool DocNode::Knows(std::string_view name) const {
  graph->FailIfQuit(*this, "Knows");
  // Unlike Get, a missing member or a node that is no object gives false rather than failing; a
  // quit application still fails.
  return kind == ValueKind::kObject && FindMember(name) != nullptr;
}

std::int64_t DocNode::Count() const {
  graph->FailIfQuit(*this, "Count");
  switch (kind) {
    case ValueKind::kCollection:
      return static_cast<std::int64_t>(items.size());
    case ValueKind::kCountOnly:
      // A count-only collection holds no items, only the count the document gave.
      return count;
    case ValueKind::kEmptyArray:
      return 0;
    default:
      NotHeld(*this, Describe() + " is not a collection: it has no Count");
  }
}

Object DocNode::Item(Integer position) const {
  graph->FailIfQuit(*this, "Item");
  if (kind == ValueKind::kCountOnly)
    NotHeld(*this, Describe() + " gives only its Count (" + std::to_string(count) +
                       "), not its members: no Item(" + std::to_string(position) + ")");
  if (kind != ValueKind::kCollection && kind != ValueKind::kEmptyArray)
    NotHeld(*this, Describe() + " is not a collection: it has no Item");
  // The negative test comes first so the cast never wraps. With Count 3, positions 0 to 2 are held
  // and 3 fails.
  if (position < 0 || static_cast<std::size_t>(position) >= items.size())
    NotHeld(*this, "position " + std::to_string(position) + " is outside " + Describe() +
                       " (Count " + std::to_string(items.size()) + ", positions 0 to Count - 1)");
  return Wrap(items[static_cast<std::size_t>(position)]);
}

std::size_t DocNode::FindByName(std::string_view name) const {
  // The index is built on the first lookup by name, in the graph's arena, and reused.
  // first_failing_name starts at item_names.size(), meaning no failing name. Unnamed items are
  // skipped, and a duplicate name keeps its first position.
  if (name_index == nullptr) {
    std::pmr::memory_resource* arena = graph->arena();
    auto* index = new (arena->allocate(sizeof(NameIndex), alignof(NameIndex))) NameIndex(arena);
    first_failing_name = item_names.size();
    for (std::size_t i = 0; i < item_names.size(); ++i) {
      const DocNode* n = item_names[i];
      if (n == nullptr) continue;
      if (n->kind == ValueKind::kFail)
        first_failing_name = std::min(first_failing_name, i);
      else
        index->emplace(n->text, i);  // keeps the first member of each name
    }
    name_index = index;
  }
  const auto it = name_index->find(name);
  const std::size_t found = it == name_index->end() ? item_names.size() : it->second;
  // Members are searched in order, so a member whose name cannot be asked for
  // stops the search when it comes first.
  if (first_failing_name < found) Raise(*item_names[first_failing_name]);
  return found;
}

Object DocNode::Item(std::string_view name) const {
  graph->FailIfQuit(*this, "Item");
  if (kind == ValueKind::kCountOnly)
    NotHeld(*this, Describe() + " gives only its Count (" + std::to_string(count) +
                       "), not its members: no Item(" + Quoted(name) + ")");
  if (kind != ValueKind::kCollection && kind != ValueKind::kEmptyArray)
    NotHeld(*this, Describe() + " is not a collection: it has no Item");
  const std::size_t found = FindByName(name);
  if (found == items.size()) NotHeld(*this, Describe() + " has no member named " + Quoted(name));
  return Wrap(items[found]);
}

std::vector<std::string> DocNode::Names() const {
  graph->FailIfQuit(*this, "Names");
  if (kind == ValueKind::kCountOnly)
    NotHeld(*this, Describe() + " gives only its Count (" + std::to_string(count) +
                       "), not its members: no Names");
  if (kind != ValueKind::kCollection && kind != ValueKind::kEmptyArray)
    NotHeld(*this, Describe() + " is not a collection: it has no Names");
  std::vector<std::string> names;
  names.reserve(item_names.size());
  for (const DocNode* n : item_names) {
    // The first failing name raises; an unnamed item gives an empty string.
    if (n != nullptr && n->kind == ValueKind::kFail) Raise(*n);
    names.emplace_back(n == nullptr ? std::string_view() : n->text);
  }
  return names;
}

double DocNode::GetValue(std::string_view unit_text) const {
  graph->FailIfQuit(*this, "GetValue");
  // A plain number is held in no unit: the unit asked for is only checked to be known, and the
  // number comes back unconverted.
  if (kind == ValueKind::kNumber) {
    if (FindUnit(unit_text) == nullptr)
      NotHeld(*this, "unknown unit " + Quoted(unit_text) + " asked of " + Describe());
    return number;
  }
  if (kind != ValueKind::kVariable)
    NotHeld(*this, Describe() + " is not a variable: it has no GetValue");
  try {
    // The conversion runs before the known flag is looked at, so an unknown unit fails even for a
    // value the simulator does not know.
    const double value = ConvertValue(number, *unit, unit_text);
    return flag ? value : kEmptyValue;
  } catch (const Failure& failure) {
    // Routed through NotHeld so that past a session's end the end's failure wins over the
    // conversion's.
    NotHeld(*this, std::string(failure.what()) + ", asked of " + Describe());
  }
}

bool DocNode::IsKnown() const {
  graph->FailIfQuit(*this, "IsKnown");
  // A plain number always counts as known.
  if (kind == ValueKind::kNumber) return true;
  if (kind != ValueKind::kVariable)
    NotHeld(*this, Describe() + " is not a variable: it has no IsKnown");
  return flag;
}

std::string DocNode::Text() const {
  // The plain readers of text, number, boolean and numbers do not check for a quit application.
  if (kind != ValueKind::kText) NotHeld(*this, Describe() + " is not a text");
  return std::string(text);
}

double DocNode::Number() const {
  if (kind != ValueKind::kNumber) NotHeld(*this, Describe() + " is not a number");
  return number;
}

bool DocNode::Boolean() const {
  if (kind != ValueKind::kBoolean) NotHeld(*this, Describe() + " is not a boolean");
  return flag;
}

std::vector<double> DocNode::Numbers() const {
  // An empty array reads as an empty list of numbers.
  if (kind == ValueKind::kEmptyArray) return {};
  if (kind != ValueKind::kNumbers) NotHeld(*this, Describe() + " is not an array of numbers");
  return {numbers.begin(), numbers.end()};
}

Object DocNode::As(Kind as) const {
  graph->FailIfQuit(*this, "As");
  // These failures are thrown directly, so an ended session does not replace them with the end's
  // failure.
  if (kind != ValueKind::kObject)
    throw Failure(Describe() + " is not an object: it cannot be taken as a " +
                  std::string(KindName(as)));
  if ((kinds & KindBit(as)) == 0)
    throw Failure(Describe() + " cannot be taken as a " + std::string(KindName(as)) +
                  ": its $is does not list it");
  // The node itself is returned; only the kinds its $is lists may be asked for.
  return Wrap(this);
}

void DocNode::Quit() const {
  graph->FailIfQuit(*this, "Quit");
  // FailIfQuit runs first, so a second Quit fails; after MarkQuit every call that checks for a
  // quit fails through ThrowQuit.
  if (!IsJsonObject(kind)) throw Failure(Describe() + " is not an application: it has no Quit");
  graph->MarkQuit();
}

Object CaseGraph::Root() const {
  // The root shares ownership with the graph, as Wrap does for other nodes.
  return Object(std::shared_ptr<const Node>(shared_from_this(), root_));
}

void CaseGraph::ThrowQuit(const DocNode& node, std::string_view op) {
  throw Failure("the simulator application has quit: " + std::string(op) + " on " +
                node.Describe() + " cannot be answered");
}

}  // namespace fenwold::sim
