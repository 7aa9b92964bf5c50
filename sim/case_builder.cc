#include "sim/case_builder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_set>

#if defined(__SSE2__) && !defined(RAPIDJSON_SSE2)
#define RAPIDJSON_SSE2  // skips blanks sixteen bytes at a time
#endif
#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>

#include "sim/abbreviated.h"
#include "sim/case_reader.h"
#include "sim/failure.h"
#include "sim/json_fault.h"
#include "sim/json_pointer.h"
#include "sim/units.h"
#include "sim/utf8.h"

namespace fenwold::sim {

namespace {

constexpr std::string_view kFormat = "fenwold-case/1";

// How much of the cause of a fault a failure message quotes.
constexpr std::size_t kMaxCauseInMessage = 2048;

enum class Directive { kNone, kFormat, kRef, kFail, kEnd, kCount, kValue, kUnit, kIs, kUnknown };

Directive DirectiveOf(std::string_view key) {
  if (key.empty() || key.front() != '$') return Directive::kNone;
  if (key == "$format") return Directive::kFormat;
  if (key == "$ref") return Directive::kRef;
  if (key == "$fail") return Directive::kFail;
  if (key == "$end") return Directive::kEnd;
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
  std::string_view text;  // in the graph's arena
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

// One open JSON object or array. The values it holds so far wait on the
// builder's shared stacks, from the positions recorded here.
struct Frame {
  bool is_object = false;
  // Object: the key being read and the directive it is, if any.
  std::string_view key;
  Directive directive = Directive::kNone;
  std::size_t keys = 0;
  unsigned directives_seen = 0;
  std::size_t first_member = 0;
  std::optional<std::string_view> ref, fail;
  std::optional<Failure::Cause> end;  // of $end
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
  std::size_t first_number = 0, first_item = 0;
};

// The JSON text that is too large for a double, as "too large" is told apart
// from "too small": its first significant digit's place plus its exponent.
bool TooLargeForDouble(std::string_view number) {
  std::size_t i = number.front() == '-' ? 1 : 0;
  long place = 0;
  if (number[i] != '0') {
    while (i < number.size() && number[i] >= '0' && number[i] <= '9') ++i, ++place;
    --place;
  } else {
    i += 2;  // "0."
    place = -1;
    while (i < number.size() && number[i] == '0') ++i, --place;
  }
  const std::size_t e = number.find_first_of("eE");
  long exponent = 0;
  if (e != std::string_view::npos) {
    std::size_t j = e + 1;
    const bool negative = j < number.size() && number[j] == '-';
    if (j < number.size() && (number[j] == '-' || number[j] == '+')) ++j;
    for (; j < number.size() && exponent < 100000; ++j)
      exponent = exponent * 10 + (number[j] - '0');
    if (negative) exponent = -exponent;
  }
  return place + exponent > 0;
}

// Builds the graph from the parser's events; every fault throws Failure at
// once, naming the JSON Pointer of the faulty value.
class Builder {
 public:
  Builder(CaseGraph& graph, std::string_view source)
      : graph_(graph), source_(source), name_("case document \"" + std::string(source) + "\"") {}

  // The text being read, in which the parser hands over texts, keys and
  // numbers in place.
  void set_text(std::string_view text) { text_ = text; }

  // The RapidJSON handler interface. Numbers come as their text; texts and
  // keys are decoded in place, in the graph's copy of the document.
  bool Null() { return OnScalar(Scalar(ValueKind::kNull)); }
  bool Bool(bool value) {
    Scalar s(ValueKind::kBoolean);
    s.flag = value;
    return OnScalar(s);
  }
  bool Int(int value) { return Whole(value); }
  bool Uint(unsigned value) { return Whole(value); }
  bool Int64(std::int64_t value) { return Whole(value); }
  bool Uint64(std::uint64_t value) {
    Scalar s(ValueKind::kNumber, static_cast<double>(value));
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      s.whole = static_cast<std::int64_t>(value);
    return OnScalar(s);
  }
  bool Double(double value) {
    Scalar s(ValueKind::kNumber, value);
    // Whole and below 2^63, so that the conversion is exact.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.2e18)
      s.whole = static_cast<std::int64_t>(value);
    return OnScalar(s);
  }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool);
  bool String(const char* text, rapidjson::SizeType length, bool) {
    Scalar s(ValueKind::kText);
    s.text = CheckText({text, length});
    return OnScalar(s);
  }
  bool StartObject() {
    OpenContainer(/*is_array=*/false);
    Frame& f = frames_.emplace_back();
    f.is_object = true;
    f.first_member = member_stack_.size();
    return true;
  }
  bool Key(const char* text, rapidjson::SizeType length, bool);
  bool EndObject(rapidjson::SizeType);
  bool StartArray();
  bool EndArray(rapidjson::SizeType);

  // The root and the $refs, once the parser has read the whole text.
  ParsedCase Finish() && { return {root_, std::move(refs_)}; }

  [[noreturn]] void Fail(const std::string& pointer, const std::string& cause) const {
    FailInCaseDocument(source_, pointer, cause);
  }
  // A NUL byte at `offset`: no valid document holds one, not even in a text.
  [[noreturn]] void FailNul(std::size_t offset) const {
    FailJson(offset, "a NUL byte at byte " + std::to_string(offset));
  }
  // A fault of the JSON text at byte `offset`, named by line and column. Line
  // feeds that decoding put into texts before it do not count.
  [[noreturn]] void FailJson(std::size_t offset, const std::string& cause) const {
    std::size_t line = 1, line_start = 0;
    for (std::size_t i = 0; i < offset && i < text_.size(); ++i) {
      if (text_[i] == '\n' &&
          !std::binary_search(decoded_line_feeds_.begin(), decoded_line_feeds_.end(), i)) {
        ++line;
        line_start = i + 1;
      }
    }
    throw Failure(name_ + " is damaged at line " + std::to_string(line) + ", column " +
                  std::to_string(offset - line_start + 1) + ": " + cause);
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
  template <typename T>
  bool Whole(T value) {
    Scalar s(ValueKind::kNumber, static_cast<double>(value));
    s.whole = value;
    return OnScalar(s);
  }
  // A text or key of the document, decoded in place in the graph's copy of
  // the text: checked to be UTF-8 (which a \\u escape of a lone surrogate,
  // decoded, is not), and its decoded line feeds noted, as they are no lines.
  std::size_t OffsetOf(const char* in_text) const {
    return static_cast<std::size_t>(in_text - text_.data());
  }
  std::string_view CheckText(std::string_view text) {
    bool line_feed = false;
    if (!IsUtf8(text, line_feed))
      FailJson(OffsetOf(text.data()),
               "a text that is not UTF-8, or a \\u escape of a lone surrogate (half of a "
               "character)");
    for (std::size_t i = line_feed ? text.find('\n') : std::string_view::npos;
         i != std::string_view::npos; i = text.find('\n', i + 1))
      decoded_line_feeds_.push_back(OffsetOf(text.data() + i));
    return text;
  }

  CaseGraph& graph_;
  std::string_view source_;
  std::string name_;  // case document "<source>"
  std::string_view text_;
  std::vector<std::size_t> decoded_line_feeds_;  // in texts, where escapes were decoded
  std::vector<Frame> frames_;
  // The values of the open containers, each container's from its frame's first_*.
  std::vector<Member> member_stack_;
  std::vector<const DocNode*> item_stack_;
  std::vector<double> number_stack_;
  const DocNode* root_ = nullptr;
  std::vector<DocNode*> refs_;
};

bool Builder::RawNumber(const char* text, rapidjson::SizeType length, bool) {
  const char* end = text + length;
  if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
    std::int64_t whole = 0;
    if (const auto r = std::from_chars(text, end, whole); r.ec == std::errc() && r.ptr == end)
      return Whole(whole);
    std::uint64_t positive = 0;
    if (const auto r = std::from_chars(text, end, positive); r.ec == std::errc() && r.ptr == end)
      return Uint64(positive);
  }
  double value = 0;
  const auto r = std::from_chars(text, end, value);
  if (r.ec == std::errc::result_out_of_range) {
    if (TooLargeForDouble({text, length}))
      FailJson(OffsetOf(text), "a number too large for a double: " + std::string(text, length));
    value = *text == '-' ? -0.0 : 0.0;  // too small: zero, as C's strtod gives
  } else if (r.ec != std::errc() || r.ptr != end) {
    FailJson(OffsetOf(text), "a value that is not a number: " + std::string(text, length));
  }
  return Double(value);
}

void Builder::OpenContainer(bool is_array) {
  const std::string what = is_array ? "an array" : "an object";
  if (frames_.size() >= kMaxCaseDepth)
    Fail(Here(), "nested deeper than " + std::to_string(kMaxCaseDepth) + " levels");
  if (frames_.empty()) return;
  Frame& parent = frames_.back();
  if (parent.is_object) {
    if (parent.directive == Directive::kIs && is_array) return;
    // The root's $end holds the failure that ended the session.
    if (parent.directive == Directive::kEnd && frames_.size() == 1 && !is_array) return;
    if (parent.directive != Directive::kNone)
      Fail(Here(), std::string(parent.key) + " cannot hold " + what);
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
    node->text = s.text;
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
               (s.kind == ValueKind::kText ? "\"" + std::string(s.text) + "\""
                                           : std::string(ScalarWord(s.kind))));
    f.kinds |= KindBit(*kind);
    ++f.size;
    return true;
  }
  if (s.kind != ValueKind::kNumber)
    Fail(Here(), "an array holds numbers or objects, not " + std::string(ScalarWord(s.kind)));
  if (f.has_objects) Fail(Here(), "an array holds either numbers only or objects only, not both");
  f.has_numbers = true;
  number_stack_.push_back(s.number);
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
                         (is_text ? ", not \"" + std::string(s.text) + "\"" : ""));
      break;
    case Directive::kRef:
      if (!is_text) Fail(Here(), "$ref must be a text (a JSON Pointer)");
      f.ref = s.text;
      break;
    case Directive::kFail:
      if (!is_text) Fail(Here(), "$fail must be a text (the failure's reason)");
      f.fail = s.text;
      break;
    case Directive::kEnd:
      if (frames_.size() == 1)
        Fail(Here(),
             "$end on the root holds the failure that ended the session: "
             "{\"$fail\": reason, \"$end\": \"gone\" or \"no answer\"}");
      // The two ways a session with the simulator ends by the simulator.
      if (is_text && s.text == "gone")
        f.end = Failure::Cause::kSimulatorGone;
      else if (is_text && s.text == "no answer")
        f.end = Failure::Cause::kNoAnswer;
      else
        Fail(Here(), "$end must be \"gone\" or \"no answer\"");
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
      if (f.unit == nullptr) Fail(Here(), "unknown unit \"" + std::string(s.text) + "\"");
      break;
    case Directive::kIs:
      Fail(Here(), "$is must be an array of kind names");
    case Directive::kNone:
    case Directive::kUnknown:
      break;
  }
}

bool Builder::Key(const char* text, rapidjson::SizeType length, bool) {
  Frame& f = frames_.back();
  ++f.keys;
  f.key = CheckText({text, length});
  f.directive = DirectiveOf(f.key);
  if (f.directive == Directive::kUnknown)
    Fail(Here(),
         "unknown directive \"" + std::string(f.key) +
             "\" (keys beginning with $ are directives: $format, $ref, $fail, $end, $count, "
             "$value, $unit, $is)");
  if (f.directive != Directive::kNone) {
    const unsigned bit = 1u << static_cast<unsigned>(f.directive);
    if ((f.directives_seen & bit) != 0)
      Fail(Here(), "the key \"" + std::string(f.key) + "\" appears twice");
    f.directives_seen |= bit;
  }
  return true;
}

bool Builder::EndObject(rapidjson::SizeType) {
  Frame f = frames_.back();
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
  if (f.end && !f.fail) Fail(Here(), "$end without $fail");
  if (f.ref) {
    alone("$ref", 1);
    node = graph_.NewNode(ValueKind::kRef);
    node->text = *f.ref;
    refs_.push_back(node);
  } else if (f.fail) {
    alone(f.end ? "$fail and $end" : "$fail", f.end ? 2 : 1);
    node = graph_.NewNode(ValueKind::kFail);
    node->text = *f.fail;
    node->count = static_cast<std::int64_t>(f.end.value_or(Failure::Cause::kCall));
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
    const std::span<const Member> in_order(member_stack_.data() + f.first_member,
                                           member_stack_.size() - f.first_member);
    node->members = graph_.Keep(in_order);
    const auto by_key = [](const Member& a, const Member& b) { return KeyBefore(a.key, b.key); };
    std::sort(node->members.begin(), node->members.end(), by_key);
    if (std::adjacent_find(node->members.begin(), node->members.end(),
                           [](const Member& a, const Member& b) { return a.key == b.key; }) !=
        node->members.end()) {
      // Named as the document repeats it first.
      std::unordered_set<std::string_view> seen;
      for (const Member& m : in_order)
        if (!seen.insert(m.key).second)
          Fail(Here() + "/" + EscapePointerToken(m.key),
               "the key \"" + std::string(m.key) + "\" appears twice");
    }
    for (const Member& m : node->members) const_cast<DocNode*>(m.value)->parent = node;
  }
  member_stack_.resize(f.first_member);
  return node;
}

bool Builder::StartArray() {
  if (frames_.empty())
    Fail("", "a case document is a JSON object with \"$format\": \"" + std::string(kFormat) +
                 "\", not an array");
  OpenContainer(/*is_array=*/true);
  const bool kinds_list = frames_.back().is_object && frames_.back().directive == Directive::kIs;
  if (kinds_list) frames_.back().has_is = true;
  Frame& f = frames_.emplace_back();
  f.kinds_list = kinds_list;
  f.first_number = number_stack_.size();
  f.first_item = item_stack_.size();
  return true;
}

bool Builder::EndArray(rapidjson::SizeType) {
  const Frame f = frames_.back();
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
    node->numbers = graph_.Keep(std::span<const double>(number_stack_.data() + f.first_number,
                                                        number_stack_.size() - f.first_number));
    number_stack_.resize(f.first_number);
  } else {
    node = graph_.NewNode(ValueKind::kCollection);
    node->items = graph_.Keep(std::span<const DocNode* const>(item_stack_.data() + f.first_item,
                                                              item_stack_.size() - f.first_item));
    for (const DocNode* item : node->items) const_cast<DocNode*>(item)->parent = node;
    item_stack_.resize(f.first_item);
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
  if (parent.is_object && parent.directive == Directive::kEnd) {  // the root's
    if (node->kind != ValueKind::kFail ||
        static_cast<Failure::Cause>(node->count) == Failure::Cause::kCall)
      Fail(Here(),
           "$end on the root holds the failure that ended the session: "
           "{\"$fail\": reason, \"$end\": \"gone\" or \"no answer\"}");
    graph_.set_end(node);
    return;
  }
  if (parent.is_object) {
    node->key = parent.key;
    member_stack_.push_back({parent.key, node});
  } else {
    node->index = parent.size++;
    item_stack_.push_back(node);
  }
}

}  // namespace

ParsedCase ParseCaseDocument(CaseGraph& graph, std::string& text, std::string_view source) {
  Builder builder(graph, source);
  rapidjson::InsituStringStream stream(text.data());
  builder.set_text(text);
  rapidjson::Reader reader;
  constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseInsituFlag |
                              rapidjson::kParseNumbersAsStringsFlag;
  const rapidjson::ParseResult parsed = reader.Parse<kFlags>(stream, builder);
  if (parsed.IsError()) {
    const std::size_t at = parsed.Offset();
    if (at < text.size() && text[at] == '\0') builder.FailNul(at);
    builder.FailJson(at, PlainJsonCause(parsed.Code(), text, at));
  }
  // The parser takes a NUL byte for the end of the text: the whole text must
  // have been read.
  if (stream.Tell() != text.size()) builder.FailNul(stream.Tell());
  ParsedCase built = std::move(builder).Finish();
  if (built.root == nullptr)
    throw Failure("case document \"" + std::string(source) + "\": it holds no JSON value");
  return built;
}

[[noreturn]] void FailInCaseDocument(std::string_view source, const std::string& pointer,
                                     const std::string& cause) {
  throw Failure("case document \"" + std::string(source) + "\": " +
                (pointer.empty() ? std::string("at the root")
                                 : "at \"" + Abbreviated(pointer, kMaxPointerInMessage) + "\"") +
                ": " + Abbreviated(cause, kMaxCauseInMessage));
}

}  // namespace fenwold::sim
