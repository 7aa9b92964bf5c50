#include "sim/case_reader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "sim/failure.h"
#include "sim/json_pointer.h"
#include "sim/units.h"

namespace fenwold::sim {

namespace {

using json = nlohmann::json;

constexpr std::string_view kFormat = "fenwold-case/1";

enum class Directive { kNone, kFormat, kRef, kFail, kCount, kValue, kUnit, kIs, kUnknown };

Directive DirectiveOf(std::string_view key) {
  if (key.empty() || key.front() != '$') return Directive::kNone;
  if (key == "$format") return Directive::kFormat;
  if (key == "$ref") return Directive::kRef;
  if (key == "$fail") return Directive::kFail;
  if (key == "$count") return Directive::kCount;
  if (key == "$value") return Directive::kValue;
  if (key == "$unit") return Directive::kUnit;
  if (key == "$is") return Directive::kIs;
  return Directive::kUnknown;
}

std::optional<Kind> KindOf(std::string_view name) {
  for (Kind kind : {Kind::kCase, Kind::kColumnOperation, Kind::kSeparationStage, Kind::kStream,
                    Kind::kPumpAround})
    if (KindName(kind) == name) return kind;
  return std::nullopt;
}

// A scalar JSON value as the parser hands it over.
struct Scalar {
  explicit Scalar(ValueKind kind, double number = 0) : kind(kind), number(number) {}
  ValueKind kind;
  double number;
  std::optional<std::int64_t> whole;  // the number, when it is a whole number in range
  bool flag = false;
  std::string text;
};

std::string_view ScalarWord(ValueKind kind) {
  switch (kind) {
    case ValueKind::kNumber:
      return "a number";
    case ValueKind::kText:
      return "a text";
    case ValueKind::kBoolean:
      return "a boolean";
    default:
      return "null";
  }
}

// One open JSON object or array.
struct Frame {
  bool is_object = false;
  // Object: the key being read and the directive it is, if any.
  std::string key;
  Directive directive = Directive::kNone;
  std::size_t keys = 0;
  unsigned directives_seen = 0;
  std::vector<DocNode*> members;
  std::optional<std::string> ref, fail;
  std::optional<std::int64_t> count;
  bool has_value = false;
  std::optional<double> value;  // empty with has_value: "$value": null
  const Unit* unit = nullptr;
  bool has_is = false;
  std::uint32_t kinds = 0;  // of $is; also gathered by the $is array's own frame
  // Array: the position being read (= elements so far) and what it holds.
  std::size_t size = 0;
  bool kinds_list = false;  // the array of a $is
  bool has_numbers = false;
  bool has_objects = false;
  std::vector<double> numbers;
  std::vector<DocNode*> items;
};

// Builds the graph from the parser's events; every fault throws Failure at
// once, naming the JSON Pointer of the faulty value.
class Builder {
 public:
  Builder(CaseGraph& graph, std::string_view source)
      : graph_(graph), prefix_("case document \"" + std::string(source) + "\": ") {}

  // The nlohmann SAX interface.
  bool null() { return OnScalar(Scalar(ValueKind::kNull)); }
  bool boolean(bool value) {
    Scalar s(ValueKind::kBoolean);
    s.flag = value;
    return OnScalar(std::move(s));
  }
  bool number_integer(json::number_integer_t value) {
    Scalar s(ValueKind::kNumber, static_cast<double>(value));
    s.whole = value;
    return OnScalar(std::move(s));
  }
  bool number_unsigned(json::number_unsigned_t value) {
    Scalar s(ValueKind::kNumber, static_cast<double>(value));
    if (value <= static_cast<json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
      s.whole = static_cast<std::int64_t>(value);
    return OnScalar(std::move(s));
  }
  bool number_float(json::number_float_t value, const json::string_t&) {
    Scalar s(ValueKind::kNumber, value);
    // Whole and below 2^63, so that the conversion is exact.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.2e18)
      s.whole = static_cast<std::int64_t>(value);
    return OnScalar(std::move(s));
  }
  bool string(json::string_t& value) {
    Scalar s(ValueKind::kText);
    s.text = std::move(value);
    return OnScalar(std::move(s));
  }
  bool binary(json::binary_t&) { Fail(Here(), "binary values are not JSON"); }
  bool start_object(std::size_t) {
    OpenContainer(/*is_array=*/false);
    frames_.emplace_back().is_object = true;
    return true;
  }
  bool key(json::string_t& key);
  bool end_object();
  bool start_array(std::size_t);
  bool end_array();
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    throw Failure(prefix_ + "not valid JSON: " + error.what());
  }

  const DocNode* root() const { return root_; }
  const std::vector<DocNode*>& refs() const { return refs_; }
  const std::string& prefix() const { return prefix_; }

  [[noreturn]] void Fail(const std::string& pointer, const std::string& cause) const {
    throw Failure(prefix_ +
                  (pointer.empty() ? std::string("at the root") : "at \"" + pointer + "\"") + ": " +
                  cause);
  }

 private:
  // The pointer of the value being read at nesting `depth`.
  std::string PointerTo(std::size_t depth) const {
    std::string pointer;
    for (std::size_t i = 0; i < depth; ++i) {
      pointer += '/';
      pointer += frames_[i].is_object ? EscapePointerToken(frames_[i].key)
                                      : std::to_string(frames_[i].size);
    }
    return pointer;
  }
  std::string Here() const { return PointerTo(frames_.size()); }

  // Checks that a container may start here, where the parser is.
  void OpenContainer(bool is_array);
  bool OnScalar(Scalar s);
  void SetDirective(Frame& f, Scalar s);
  DocNode* MakeObjectNode(Frame& f, bool is_root);
  void Deliver(DocNode* node);

  CaseGraph& graph_;
  std::string prefix_;
  std::vector<Frame> frames_;
  const DocNode* root_ = nullptr;
  std::vector<DocNode*> refs_;
};

void Builder::OpenContainer(bool is_array) {
  const std::string what = is_array ? "an array" : "an object";
  if (frames_.size() >= kMaxCaseDepth)
    Fail(Here(), "nested deeper than " + std::to_string(kMaxCaseDepth) + " levels");
  if (frames_.empty()) return;
  Frame& parent = frames_.back();
  if (parent.is_object) {
    if (parent.directive == Directive::kIs && is_array) return;
    if (parent.directive != Directive::kNone) Fail(Here(), parent.key + " cannot hold " + what);
    return;
  }
  if (parent.kinds_list) Fail(Here(), "$is lists kind names (texts), not " + what);
  if (is_array) Fail(Here(), "an array holds numbers or objects, not arrays");
  if (parent.has_numbers)
    Fail(Here(), "an array holds either numbers only or objects only, not both");
  parent.has_objects = true;
}

bool Builder::OnScalar(Scalar s) {
  if (frames_.empty())
    Fail("", "a case document is a JSON object with \"$format\": \"" + std::string(kFormat) +
                 "\", not " + std::string(ScalarWord(s.kind)));
  Frame& f = frames_.back();
  if (f.is_object) {
    if (f.directive != Directive::kNone) {
      SetDirective(f, std::move(s));
      return true;
    }
    DocNode* node = graph_.NewNode(s.kind);
    node->number = s.number;
    node->flag = s.flag;
    node->text = std::move(s.text);
    Deliver(node);
    return true;
  }
  if (f.kinds_list) {
    std::optional<Kind> kind;
    if (s.kind == ValueKind::kText) kind = KindOf(s.text);
    if (!kind)
      Fail(Here(),
           "$is lists kinds from case, columnOperation, separationStage, stream, "
           "pumpAround; not " +
               (s.kind == ValueKind::kText ? "\"" + s.text + "\""
                                           : std::string(ScalarWord(s.kind))));
    f.kinds |= KindBit(*kind);
    ++f.size;
    return true;
  }
  if (s.kind != ValueKind::kNumber)
    Fail(Here(), "an array holds numbers or objects, not " + std::string(ScalarWord(s.kind)));
  if (f.has_objects) Fail(Here(), "an array holds either numbers only or objects only, not both");
  f.has_numbers = true;
  f.numbers.push_back(s.number);
  ++f.size;
  return true;
}

void Builder::SetDirective(Frame& f, Scalar s) {
  const bool is_text = s.kind == ValueKind::kText;
  switch (f.directive) {
    case Directive::kFormat:
      if (frames_.size() != 1) Fail(Here(), "$format belongs on the root object only");
      if (!is_text || s.text != kFormat)
        Fail(Here(), "\"$format\" must be \"" + std::string(kFormat) + "\"" +
                         (is_text ? ", not \"" + s.text + "\"" : ""));
      break;
    case Directive::kRef:
      if (!is_text) Fail(Here(), "$ref must be a text (a JSON Pointer)");
      f.ref = std::move(s.text);
      break;
    case Directive::kFail:
      if (!is_text) Fail(Here(), "$fail must be a text (the failure's reason)");
      f.fail = std::move(s.text);
      break;
    case Directive::kCount:
      if (s.kind != ValueKind::kNumber || !s.whole || *s.whole < 0)
        Fail(Here(), "$count must be a whole number, 0 or more");
      f.count = *s.whole;
      break;
    case Directive::kValue:
      if (s.kind != ValueKind::kNumber && s.kind != ValueKind::kNull)
        Fail(Here(), "$value must be a number or null (not known)");
      f.has_value = true;
      if (s.kind == ValueKind::kNumber) f.value = s.number;
      break;
    case Directive::kUnit:
      if (!is_text) Fail(Here(), "$unit must be a unit text");
      f.unit = FindUnit(s.text);
      if (f.unit == nullptr) Fail(Here(), "unknown unit \"" + s.text + "\"");
      break;
    case Directive::kIs:
      Fail(Here(), "$is must be an array of kind names");
    case Directive::kNone:
    case Directive::kUnknown:
      break;
  }
}

bool Builder::key(json::string_t& key) {
  Frame& f = frames_.back();
  ++f.keys;
  f.key = std::move(key);
  f.directive = DirectiveOf(f.key);
  if (f.directive == Directive::kUnknown)
    Fail(Here(), "unknown directive \"" + f.key +
                     "\" (keys beginning with $ are directives: $format, $ref, $fail, $count, "
                     "$value, $unit, $is)");
  if (f.directive != Directive::kNone) {
    const unsigned bit = 1u << static_cast<unsigned>(f.directive);
    if ((f.directives_seen & bit) != 0) Fail(Here(), "the key \"" + f.key + "\" appears twice");
    f.directives_seen |= bit;
  }
  return true;
}

bool Builder::end_object() {
  Frame f = std::move(frames_.back());
  frames_.pop_back();
  Deliver(MakeObjectNode(f, frames_.empty()));
  return true;
}

// Called with the object's frame already closed, so Here() is its pointer.
DocNode* Builder::MakeObjectNode(Frame& f, bool is_root) {
  const auto alone = [&](std::string_view directive, std::size_t own_keys) {
    if (f.keys != own_keys)
      Fail(Here(), "an object with " + std::string(directive) + " has no other keys");
  };
  if (is_root && (f.directives_seen & (1u << static_cast<unsigned>(Directive::kFormat))) == 0)
    Fail("", "the root object has no \"$format\": \"" + std::string(kFormat) + "\"");
  DocNode* node = nullptr;
  if (f.ref) {
    alone("$ref", 1);
    node = graph_.NewNode(ValueKind::kRef);
    node->text = std::move(*f.ref);
    refs_.push_back(node);
  } else if (f.fail) {
    alone("$fail", 1);
    node = graph_.NewNode(ValueKind::kFail);
    node->text = std::move(*f.fail);
  } else if (f.count) {
    alone("$count", 1);
    node = graph_.NewNode(ValueKind::kCountOnly);
    node->count = *f.count;
  } else if (f.has_value || f.unit != nullptr) {
    if (!f.has_value) Fail(Here(), "$unit without $value");
    if (f.unit == nullptr) Fail(Here(), "$value without $unit");
    alone("$value and $unit", 2);
    node = graph_.NewNode(ValueKind::kVariable);
    node->flag = f.value.has_value();
    node->number = f.value.value_or(0);
    node->unit = f.unit;
  } else {
    node = graph_.NewNode(ValueKind::kObject);
    node->kinds = f.has_is ? f.kinds : kAnyKind;
    node->members.reserve(f.members.size());
    for (DocNode* member : f.members) {
      member->parent = node;
      if (!node->members.emplace(member->key, member).second)
        Fail(Here() + "/" + EscapePointerToken(member->key),
             "the key \"" + member->key + "\" appears twice");
    }
  }
  return node;
}

bool Builder::start_array(std::size_t) {
  if (frames_.empty())
    Fail("", "a case document is a JSON object with \"$format\": \"" + std::string(kFormat) +
                 "\", not an array");
  OpenContainer(/*is_array=*/true);
  const bool kinds_list = frames_.back().is_object && frames_.back().directive == Directive::kIs;
  if (kinds_list) frames_.back().has_is = true;
  frames_.emplace_back().kinds_list = kinds_list;
  return true;
}

bool Builder::end_array() {
  Frame f = std::move(frames_.back());
  frames_.pop_back();
  if (f.kinds_list) {
    frames_.back().kinds = f.kinds;
    return true;
  }
  DocNode* node = nullptr;
  if (f.size == 0) {
    node = graph_.NewNode(ValueKind::kEmptyArray);
  } else if (f.has_numbers) {
    node = graph_.NewNode(ValueKind::kNumbers);
    node->numbers = std::move(f.numbers);
  } else {
    node = graph_.NewNode(ValueKind::kCollection);
    for (DocNode* item : f.items) item->parent = node;
    node->items.assign(f.items.begin(), f.items.end());
  }
  Deliver(node);
  return true;
}

void Builder::Deliver(DocNode* node) {
  if (frames_.empty()) {
    root_ = node;
    return;
  }
  Frame& parent = frames_.back();
  if (parent.is_object) {
    node->key = parent.key;
    parent.members.push_back(node);
  } else {
    node->index = parent.size++;
    parent.items.push_back(node);
  }
}

// Resolves every $ref of the document to the value it finally names.
class RefResolver {
 public:
  RefResolver(CaseGraph& graph, const Builder& builder) : graph_(graph), builder_(builder) {}

  void ResolveAll() {
    for (const DocNode* ref : builder_.refs()) Resolve(ref);
    for (DocNode& node : graph_.nodes()) {
      for (auto& member : node.members)
        if (member.second->kind == ValueKind::kRef) member.second = targets_.at(member.second);
      for (const DocNode*& item : node.items)
        if (item->kind == ValueKind::kRef) item = targets_.at(item);
    }
  }

 private:
  void Resolve(const DocNode* ref) {
    std::vector<const DocNode*> chain;
    std::unordered_set<const DocNode*> on_chain;
    const DocNode* current = ref;
    const DocNode* result = nullptr;
    while (result == nullptr) {
      if (const auto done = targets_.find(current); done != targets_.end()) {
        result = done->second;
        break;
      }
      if (!on_chain.insert(current).second) {
        std::string cycle;
        for (const DocNode* link : chain)
          cycle.append("\"").append(link->Pointer()).append("\" -> ");
        builder_.Fail(ref->Pointer(), "$ref cycle: " + cycle + "\"" + current->Pointer() + "\"");
      }
      chain.push_back(current);
      const DocNode* next = Lookup(*current);
      if (next->kind != ValueKind::kRef) result = next;
      current = next;
    }
    for (const DocNode* link : chain) targets_[link] = result;
  }

  // The value that `ref`'s pointer names in the document as written.
  const DocNode* Lookup(const DocNode& ref) {
    std::vector<std::string> tokens;
    try {
      tokens = SplitPointer(ref.text);
    } catch (const Failure& failure) {
      builder_.Fail(ref.Pointer(), "$ref " + std::string(failure.what()));
    }
    const DocNode* current = builder_.root();
    for (const std::string& token : tokens) {
      const DocNode* next = nullptr;
      if (current->kind == ValueKind::kObject) {
        const auto it = current->members.find(token);
        if (it != current->members.end()) next = it->second;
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
                                    : current->Describe() + " has no \"" + token + "\"";
        builder_.Fail(ref.Pointer(), "$ref \"" + ref.text + "\" leads nowhere: " + why);
      }
      current = next;
    }
    return current;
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
  const Builder& builder_;
  std::unordered_map<const DocNode*, const DocNode*> targets_;
  std::map<std::pair<const DocNode*, std::size_t>, DocNode*> elements_;
};

// Each collection member's `name`, as Names and Item(name) answer it.
void IndexNames(CaseGraph& graph) {
  for (DocNode& node : graph.nodes()) {
    if (node.kind != ValueKind::kCollection) continue;
    node.item_names.reserve(node.items.size());
    for (const DocNode* item : node.items) {
      const DocNode* name = nullptr;
      if (item->kind == ValueKind::kFail) {
        name = item;
      } else if (item->kind == ValueKind::kObject) {
        const auto it = item->members.find("name");
        if (it != item->members.end() &&
            (it->second->kind == ValueKind::kText || it->second->kind == ValueKind::kFail))
          name = it->second;
      }
      node.item_names.push_back(name);
    }
  }
}

}  // namespace

std::shared_ptr<CaseGraph> ReadCaseDocument(std::string_view text, std::string_view source) {
  auto graph = std::make_shared<CaseGraph>();
  Builder builder(*graph, source);
  // The parser takes a NUL byte for the end of the text; anything after it
  // would go unread. No valid document holds one (not even in a string).
  if (const auto nul = text.find('\0'); nul != std::string_view::npos)
    throw Failure(builder.prefix() + "not valid JSON: a NUL byte at byte " + std::to_string(nul));
  bool parsed = false;
  try {
    parsed = json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const json::exception& error) {
    throw Failure(builder.prefix() + "not valid JSON: " + error.what());
  }
  if (!parsed || builder.root() == nullptr) throw Failure(builder.prefix() + "not valid JSON");
  RefResolver(*graph, builder).ResolveAll();
  IndexNames(*graph);
  graph->set_root(builder.root());
  return graph;
}

}  // namespace fenwold::sim
