/*
 * Parses a case document and rebuilds it with every member that is not a directive moved to the
 * member path the table gives for it, nesting paths of several members and rewriting each $ref to
 * match. ServerDocument parses the text and hands the tree to a Renamer, which walks it
 * recursively while holding the untouched original so that $refs are resolved and renamed against
 * the source. Members landing on one path are grouped, checked for equal resolved values, and only
 * one of them is served. Conflicts throw Failure naming the source and a JSON pointer.
 */
#include "tests/comserver/server_document.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "sim/failure.h"
#include "sim/json_pointer.h"

namespace fenwold::testing {

namespace {

using json = nlohmann::ordered_json;

// Keys beginning with '$' (such as $format or $ref) are copied as they are and never looked up in
// the table; an empty key is not a directive.
bool IsDirective(const std::string& key) { return !key.empty() && key.front() == '$'; }

class Renamer {
 public:
  Renamer(const json& original, std::string source, const sim::MemberMap& map)
      : original_(original), source_(std::move(source)), map_(map) {}

  // `pointer` is where `value` sits in the original document and is used only in failure messages;
  // arrays keep their positions, and scalars come back unchanged.
  json Rename(const json& value, const std::string& pointer) const {
    if (value.is_array()) {
      json renamed = json::array();
      for (std::size_t i = 0; i < value.size(); ++i)
        renamed.push_back(Rename(value[i], pointer + "/" + std::to_string(i)));
      return renamed;
    }
    if (!value.is_object()) return value;
    // An object holding a string $ref is served as that $ref alone, for example {"$ref":
    // "/CaseTitle"} becomes {"$ref": "/Title/Value"}.
    if (const auto ref = value.find("$ref"); ref != value.end() && ref->is_string())
      return json{{"$ref", RenamePointer(ref->get<std::string>())}};
    // The members that land on each path, in the document's order.
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> landings;
    json renamed = json::object();
    for (const auto& [key, member] : value.items()) {
      if (IsDirective(key)) {
        renamed[key] = member;
        continue;
      }
      // The table's first candidate is the path, for example CaseTitle gives {Title, Value}; in
      // the tests an unlisted key such as "name" keeps its own name.
      std::vector<std::string> path = map_.Candidates(key).front();
      auto it = std::find_if(landings.begin(), landings.end(),
                             [&](const auto& landing) { return landing.first == path; });
      if (it == landings.end()) it = landings.insert(landings.end(), {std::move(path), {}});
      it->second.push_back(key);
    }
    for (const auto& [path, keys] : landings) {
      // Keys landing together must answer the same; the one that is not a
      // $ref is served, so that no $ref ends up naming itself.
      const std::string* served = &keys.front();
      // Values are compared after following $refs, so FlowsheetStreamList {"$ref": "/Streams"}
      // equals the Streams array it points to.
      for (const std::string& key : keys) {
        if (Resolved(value[key]) != Resolved(value[keys.front()]))
          Clash(pointer + "/" + sim::EscapePointerToken(key), path);
        // This ends on the last key that is not a $ref, or on the first key when every key is one.
        if (!IsRef(value[key])) served = &key;
      }
      json* slot = &renamed;
      // operator[] turns a null slot into an object as it descends, which builds the nested
      // objects.
      for (const std::string& member : path) {
        if (!slot->is_null() && !slot->is_object()) Clash(pointer, path);
        slot = &(*slot)[member];
      }
      // A slot already filled by an earlier landing clashes: for {"CaseTitle": "a", "Title": 2},
      // CaseTitle fills Title.Value first, so Title finds an object at "Title" and fails at
      // pointer "".
      if (!slot->is_null()) Clash(pointer, path);
      *slot = Rename(value[*served], pointer + "/" + sim::EscapePointerToken(*served));
    }
    return renamed;
  }

 private:
  [[noreturn]] void Clash(const std::string& pointer, const std::vector<std::string>& path) const {
    throw Failure("case document \"" + source_ + "\": at \"" + pointer +
                  "\": members with different values are served as " + sim::JoinMemberPath(path));
  }

  // Unlike the check in Rename, this requires $ref to be the object's only member.
  static bool IsRef(const json& value) {
    return value.is_object() && value.size() == 1 && value.contains("$ref") &&
           value["$ref"].is_string();
  }

  // The value a pointer names in the original document, or null.
  const json* At(const std::string& pointer) const {
    const json* current = &original_;
    for (const std::string& token : sim::SplitPointer(pointer)) {
      if (current->is_object() && current->contains(token)) {
        current = &(*current)[token];
      } else if (current->is_array()) {
        const auto i = sim::PointerIndex(token, current->size());
        if (!i) return nullptr;
        current = &(*current)[*i];
      } else {
        return nullptr;
      }
    }
    return current;
  }

  // `value`, or what its chain of $refs leads to.
  const json& Resolved(const json& value) const {
    const json* current = &value;
    // The limit of 64 hops ends a cycle of $refs; a dangling $ref stops the walk, so the $ref
    // object itself is what gets compared.
    for (int hops = 0; IsRef(*current) && hops < 64; ++hops) {
      const json* target = At((*current)["$ref"].get<std::string>());
      if (target == nullptr) break;
      current = target;
    }
    return *current;
  }

  // Walks the original document alongside the tokens: an object member is replaced by its mapped
  // path, and an array index is kept, so /C/ColumnStageList/0 becomes /C/ColumnStages/0. Directive
  // tokens are kept as well. Once the walk leaves the document, the remaining tokens are copied as
  // they are.
  std::string RenamePointer(const std::string& pointer) const {
    std::string renamed;
    const json* current = &original_;
    for (const std::string& token : sim::SplitPointer(pointer)) {
      if (current != nullptr && current->is_object() && !IsDirective(token)) {
        for (const std::string& member : map_.Candidates(token).front())
          renamed.append(1, '/').append(sim::EscapePointerToken(member));
        current = current->contains(token) ? &(*current)[token] : nullptr;
        continue;
      }
      renamed.append(1, '/').append(sim::EscapePointerToken(token));
      if (current != nullptr && current->is_array()) {
        const auto i = sim::PointerIndex(token, current->size());
        current = i ? &(*current)[*i] : nullptr;
      } else {
        current = nullptr;
      }
    }
    return renamed;
  }

  const json& original_;
  std::string source_;
  const sim::MemberMap& map_;
};

}  // namespace

std::string ServerDocument(std::string_view text, const std::string& source,
                           const sim::MemberMap& map) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& error) {
    throw Failure("case document \"" + source + "\": not valid JSON: " + error.what());
  }
  // The parsed document serves both as the original and as the root, at pointer ""; dump() writes
  // it without indentation.
  return Renamer(document, source, map).Rename(document, "").dump();
}

}  // namespace fenwold::testing
