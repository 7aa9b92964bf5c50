#include "sim/recorded_document.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/failure.h"
#include "sim/json_pointer.h"
#include "sim/json_text.h"
#include "sim/units.h"

namespace fenwold::sim {

namespace {

// The simulator's value for a variable that it does not know.
constexpr double kEmptyValue = -32767;
// The most members written for a collection of which some were asked.
constexpr std::int64_t kMostMembers = std::int64_t{1} << 24;
// The unit of a variable whose values were never asked.
constexpr const char* kPlaceholderUnit = "C";

enum class Shape {
  kObject,
  kCollection,
  kCountOnly,
  kVariable,
  kText,
  kNumber,
  kBoolean,
  kNumbers,
  kFailedValue  // only ever asked for its value, and that failed
};

const char* ShapeWord(Shape shape) {
  switch (shape) {
    case Shape::kObject:
      return "an object";
    case Shape::kCollection:
    case Shape::kCountOnly:
      return "a collection";
    case Shape::kVariable:
      return "a variable";
    case Shape::kText:
      return "a text";
    case Shape::kNumber:
      return "a number";
    case Shape::kBoolean:
      return "a boolean";
    case Shape::kNumbers:
      return "an array of numbers";
    case Shape::kFailedValue:
      return "a value that failed";
  }
  return "a value";
}

bool Same(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// One member of a collection as written.
struct Slot {
  enum class Kind { kFree, kObject, kFail } kind = Kind::kFree;
  int id = kEmptyReference;  // kObject
  std::string text;          // kFail: the reason; kFree: the name it carries (may be empty)
  bool ends = false;         // kFail: the failure that ended the session
};

// The name a collection member has for Names and Item(name), as the built-in
// simulator finds it.
struct MemberName {
  enum class Kind { kNone, kText, kFail } kind = Kind::kNone;
  std::string text;  // the name, or the reason it cannot be had
};

class Writer {
 public:
  explicit Writer(const Recording& recording)
      : r_(recording),
        shapes_(recording.objects.size(), Shape::kObject),
        slots_(recording.objects.size()),
        fixed_(recording.objects.size(), false),
        after_matches_(recording.objects.size(), 0),
        implied_names_(recording.objects.size()),
        notes_(recording.objects.size()),
        failed_values_(recording.objects.size()) {}

  RecordedDocument Write() {
    for (std::size_t id = 0; id < r_.objects.size(); ++id)
      shapes_[id] = ShapeOf(static_cast<int>(id));
    for (std::size_t id = 0; id < r_.objects.size(); ++id)
      if (shapes_[id] == Shape::kCollection) LayOut(static_cast<int>(id));
    // Members whose names fail are no objects: placing them moves nothing.
    Place();
    for (std::size_t id = 0; id < r_.objects.size(); ++id)
      if (shapes_[id] == Shape::kCollection) PlaceFailures(static_cast<int>(id));
    for (std::size_t id = 0; id < r_.objects.size(); ++id)
      if (shapes_[id] == Shape::kCollection) Verify(static_cast<int>(id));
    for (const ChangedAnswer& c : r_.changed)
      Note(c.object, c.question + " was answered differently later; the first answer is kept");

    RecordedDocument document;
    Value(0, 0);
    out_.Raw("\n");
    if (const std::optional<SessionEnd>& end = r_.end; end && !end_written_)
      Note(end->object, "the session ended at " + end->question +
                            (end->repeated ? ", asked again," : ",") +
                            " which the document cannot fail in place: the replay ends at the "
                            "first question after it that the document does not hold");
    document.text = std::move(out_.text);
    if (out_.replaced)
      document.inexact.push_back("a text is not valid UTF-8; its faulty bytes are replaced");
    for (std::size_t id = 0; id < r_.objects.size(); ++id) {
      if (!pointers_[id]) continue;  // not reachable: only a changed answer led to it
      for (const std::string& note : notes_[id])
        document.inexact.push_back("at \"" + *pointers_[id] + "\": " + note);
    }
    return document;
  }

 private:
  const RecordedObject& Obj(int id) const { return r_.objects[static_cast<std::size_t>(id)]; }
  // Whether `question` of object `id` ended the session.
  bool IsEnd(int id, const std::string& question) const {
    return r_.end && r_.end->object == id && r_.end->question == question;
  }
  void Note(int id, std::string text) {
    notes_[static_cast<std::size_t>(id)].push_back(std::move(text));
  }

  // The kind of value an object is written as, from what was asked of it.
  Shape ShapeOf(int id) {
    const RecordedObject& o = Obj(id);
    const auto ok = [](const auto& answer) { return answer && !answer->failed; };
    std::vector<Shape> uses;
    if (!o.members.empty() || !o.kinds.empty() || o.quit) uses.push_back(Shape::kObject);
    if (o.items.size() + o.named_items.size() > 0 || o.names)
      uses.push_back(Shape::kCollection);
    else if (o.count)
      uses.push_back(Shape::kCountOnly);
    if (!o.values.empty() || o.known) uses.push_back(Shape::kVariable);
    if (ok(o.text)) uses.push_back(Shape::kText);
    if (ok(o.number)) uses.push_back(Shape::kNumber);
    if (ok(o.boolean)) uses.push_back(Shape::kBoolean);
    if (ok(o.numbers)) uses.push_back(Shape::kNumbers);

    // A value whose every reading failed (the simulator's empty value, a
    // call the simulator refused) is written as a failure with the first
    // reason: the replay fails with that reason as the value is asked for,
    // one call sooner, where a document value would answer something else.
    if (id != 0 && OnlyValueReadings(o)) {
      if (const std::optional<std::string> reason = FailedReading(o)) {
        const bool ended = r_.end && r_.end->object == id;
        failed_values_[static_cast<std::size_t>(id)] = ended ? r_.end->reason : *reason;
        if (ended) ended_value_ = id;
        return Shape::kFailedValue;
      }
    }
    // So is an object asked nothing but the question that ended the session,
    // where a document cannot fail that question itself (Count, As, Quit):
    // the replay ends as the object is reached, one call sooner.
    if (id != 0 && r_.end && r_.end->object == id && Questions(o) == 1 &&
        (r_.end->question == "Count" || r_.end->question == "Quit" ||
         r_.end->question.starts_with("As "))) {
      failed_values_[static_cast<std::size_t>(id)] = r_.end->reason;
      ended_value_ = id;
      return Shape::kFailedValue;
    }

    for (const auto& [what, answer] : {std::pair{"Text", o.text ? o.text->failed : false},
                                       std::pair{"Number", o.number ? o.number->failed : false},
                                       std::pair{"Boolean", o.boolean ? o.boolean->failed : false},
                                       std::pair{"Numbers", o.numbers ? o.numbers->failed : false}})
      if (answer)
        Note(id, std::string(what) + " failed; the document's value fails it in its own words");

    if (id == 0) {
      if (uses.size() > 1 || (!uses.empty() && uses.front() != Shape::kObject))
        Note(id, "the case was asked as another kind of value than an object");
      return Shape::kObject;
    }
    // A number also answers as a variable.
    if (uses.size() == 2 && uses[0] == Shape::kVariable && uses[1] == Shape::kNumber) {
      CheckNumberAsVariable(id);
      return Shape::kNumber;
    }
    if (uses.empty()) return Shape::kObject;
    for (std::size_t k = 1; k < uses.size(); ++k)
      Note(id, std::string("asked as ") + ShapeWord(uses[0]) + " and as " + ShapeWord(uses[k]) +
                   "; it is written as " + ShapeWord(uses[0]));
    return uses.front();
  }

  void CheckNumberAsVariable(int id) {
    const RecordedObject& o = Obj(id);
    if (o.known && (o.known->failed || !o.known->value))
      Note(id, "a number that was asked IsKnown, answered otherwise than true");
    for (const auto& [unit, answer] : o.values)
      if (answer.failed || FindUnit(unit) == nullptr || !Same(answer.value, o.number->value))
        Note(id, "GetValue " + unit + " of a number answered otherwise than the number itself");
  }

  // The name a member written in `slot` has.
  MemberName NameOf(const Slot& slot) const {
    switch (slot.kind) {
      case Slot::Kind::kFree:
        if (slot.text.empty()) return {};
        return {MemberName::Kind::kText, slot.text};
      case Slot::Kind::kFail:
        return {MemberName::Kind::kFail, slot.text};
      case Slot::Kind::kObject:
        break;
    }
    const int id = slot.id;
    if (shapes_[static_cast<std::size_t>(id)] != Shape::kObject) return {};
    for (const auto& [member, answer] : Obj(id).members) {
      if (member != "name") continue;
      if (answer.failed) return {MemberName::Kind::kFail, answer.reason};
      if (answer.value == kEmptyReference ||
          shapes_[static_cast<std::size_t>(answer.value)] != Shape::kText)
        return {};
      return {MemberName::Kind::kText, Obj(answer.value).text->value};
    }
    if (const auto& implied = implied_names_[static_cast<std::size_t>(id)])
      return {MemberName::Kind::kText, *implied};
    return {};
  }

  bool HasNameMember(int id) const {
    for (const auto& [member, answer] : Obj(id).members)
      if (member == "name") return true;
    return false;
  }

  // Gives object `id` the name `name` when it has no name member of its own.
  void Name(int id, const std::string& name) {
    if (name.empty() || HasNameMember(id)) return;
    auto& implied = implied_names_[static_cast<std::size_t>(id)];
    if (!implied) implied = name;
  }

  // The members of a collection: each answer by position where it was
  // asked, the members found by name at their own place or in a free one,
  // and a member whose name fails for the first search by name that failed.
  void LayOut(int id) {
    const RecordedObject& o = Obj(id);
    std::vector<Slot>& slots = slots_[static_cast<std::size_t>(id)];
    std::optional<std::size_t> size;
    if (o.count && !o.count->failed && o.count->value >= 0 && o.count->value <= kMostMembers)
      size = static_cast<std::size_t>(o.count->value);
    if (o.count && !o.count->failed && o.count->value > kMostMembers)
      Note(id, "a Count too large to write its members");
    if (o.count && o.count->failed) Note(id, "Count failed; the document's collection answers it");
    if (o.names && !o.names->failed) {
      if (size && *size != o.names->value.size())
        Note(id, "Names listed another number of members than Count");
      if (!size) size = o.names->value.size();
    }
    if (size) slots.resize(*size);
    fixed_[static_cast<std::size_t>(id)] = size.has_value();

    for (const auto& [position, answer] : o.items) {
      const auto p = static_cast<std::size_t>(position);
      if (position < 0 || (size && p >= *size)) {
        Note(id, "Item " + std::to_string(position) + " was asked outside the members (Count " +
                     (size ? std::to_string(*size) : std::string("not asked")) + ")");
        continue;
      }
      if (p >= slots.size()) slots.resize(p + 1);
      if (answer.failed)
        slots[p] = {Slot::Kind::kFail, kEmptyReference, answer.reason,
                    IsEnd(id, "Item " + std::to_string(position))};
      else if (answer.value == kEmptyReference)
        Note(id, "Item " + std::to_string(position) + " answered an empty reference");
      else
        slots[p] = {Slot::Kind::kObject, answer.value, {}};
    }
    if (o.names && !o.names->failed) {
      for (std::size_t i = 0; i < slots.size() && i < o.names->value.size(); ++i) {
        if (slots[i].kind == Slot::Kind::kFree) slots[i].text = o.names->value[i];
        if (slots[i].kind == Slot::Kind::kObject) Name(slots[i].id, o.names->value[i]);
      }
    }

    std::size_t after_matches = 0;
    for (const auto& [name, answer] : o.named_items) {
      if (answer.failed) continue;
      if (answer.value == kEmptyReference) {
        Note(id, "Item \"" + name + "\" answered an empty reference");
        continue;
      }
      std::optional<std::size_t> at;
      for (std::size_t i = 0; i < slots.size() && !at; ++i)
        if (slots[i].kind == Slot::Kind::kObject && slots[i].id == answer.value) at = i;
      if (!at) at = FreeSlot(id, 0);
      if (!at) continue;  // the search is checked in Verify
      slots[*at] = {Slot::Kind::kObject, answer.value, {}};
      Name(answer.value, name);
      after_matches = std::max(after_matches, *at + 1);
    }
    after_matches_[static_cast<std::size_t>(id)] = after_matches;
  }

  // A free member of collection `id` from `from` on: an unnamed one, or a
  // new one at the end when the number of members is not fixed.
  std::optional<std::size_t> FreeSlot(int id, std::size_t from) {
    std::vector<Slot>& slots = slots_[static_cast<std::size_t>(id)];
    for (std::size_t i = from; i < slots.size(); ++i)
      if (slots[i].kind == Slot::Kind::kFree && slots[i].text.empty()) return i;
    if (fixed_[static_cast<std::size_t>(id)]) return std::nullopt;
    slots.resize(std::max(slots.size(), from) + 1);
    return slots.size() - 1;
  }

  // The first member whose name cannot be had, if any.
  std::optional<std::size_t> FirstFailingName(int id) const {
    const std::vector<Slot>& slots = slots_[static_cast<std::size_t>(id)];
    for (std::size_t i = 0; i < slots.size(); ++i)
      if (NameOf(slots[i]).kind == MemberName::Kind::kFail) return i;
    return std::nullopt;
  }

  // Members whose names fail, for Names and the first search by name that
  // failed: the collection's first such member fails them with its reason.
  void PlaceFailures(int id) {
    const RecordedObject& o = Obj(id);
    std::vector<Slot>& slots = slots_[static_cast<std::size_t>(id)];
    const auto place = [&](const std::string& reason, std::size_t from, bool ends) {
      const std::optional<std::size_t> first = FirstFailingName(id);
      if (first && NameOf(slots[*first]).text == reason) return;
      const std::optional<std::size_t> at = FreeSlot(id, from);
      if (at && (!first || *at < *first))
        slots[*at] = {Slot::Kind::kFail, kEmptyReference, reason, ends};
    };
    if (o.names && o.names->failed) place(o.names->reason, 0, IsEnd(id, "Names"));
    for (const auto& [name, answer] : o.named_items)
      if (answer.failed && !(Search(id, name) == answer)) {
        place(answer.reason, after_matches_[static_cast<std::size_t>(id)],
              IsEnd(id, "Item \"" + name + "\""));
        break;  // a later search fails with the same member's reason
      }
  }

  // Item(name) of collection `id` as the built-in simulator answers it from
  // the members as written: in order; a member whose name cannot be had
  // stops the search; no match fails in the simulator's own words.
  ObjectAnswer Search(int id, const std::string& name) const {
    const std::vector<Slot>& slots = slots_[static_cast<std::size_t>(id)];
    for (const Slot& slot : slots) {
      const MemberName n = NameOf(slot);
      if (n.kind == MemberName::Kind::kFail) return {true, n.text, kEmptyReference};
      if (n.kind == MemberName::Kind::kText && n.text == name)
        return {false, {}, slot.kind == Slot::Kind::kObject ? slot.id : kEmptyReference};
    }
    if (!pointers_[static_cast<std::size_t>(id)])
      return {true, {}, kEmptyReference};  // not written
    const std::string& pointer = *pointers_[static_cast<std::size_t>(id)];
    return {true,
            std::string(slots.empty() ? "the empty array" : "the collection") + " at \"" + pointer +
                "\" has no member named \"" + name + "\"",
            kEmptyReference};
  }

  // Checks the searches by name and Names against the members as written.
  void Verify(int id) {
    const RecordedObject& o = Obj(id);
    const std::vector<Slot>& slots = slots_[static_cast<std::size_t>(id)];
    if (o.count && !o.count->failed && static_cast<std::size_t>(o.count->value) != slots.size())
      Note(id, "Count is not the number of members written");
    std::vector<MemberName> names;
    for (const Slot& slot : slots) names.push_back(NameOf(slot));
    if (o.names) {
      std::optional<std::string> fails;
      std::vector<std::string> listed;
      for (const MemberName& n : names) {
        if (n.kind == MemberName::Kind::kFail && !fails) fails = n.text;
        listed.push_back(n.kind == MemberName::Kind::kText ? n.text : std::string());
      }
      const bool same =
          o.names->failed ? fails && *fails == o.names->reason : !fails && listed == o.names->value;
      if (!same) Note(id, "Names cannot be answered as recorded");
    }
    for (const auto& [name, answer] : o.named_items)
      if (!(Search(id, name) == answer))
        Note(id, "Item \"" + name + "\" cannot be answered as recorded");
  }

  // The edges from an object to the values written inside it, in order:
  // its members, then its collection's members.
  std::vector<int> Children(int id) const {
    std::vector<int> children;
    if (shapes_[static_cast<std::size_t>(id)] == Shape::kObject)
      for (const auto& [member, answer] : Obj(id).members)
        children.push_back(answer.failed ? kEmptyReference : answer.value);
    if (shapes_[static_cast<std::size_t>(id)] == Shape::kCollection)
      for (const Slot& slot : slots_[static_cast<std::size_t>(id)])
        children.push_back(slot.kind == Slot::Kind::kObject ? slot.id : kEmptyReference);
    return children;
  }

  // Each object is written where it is first met in a breadth-first walk
  // from the case, so on a shortest path; every other place refers to it.
  void Place() {
    const std::size_t n = r_.objects.size();
    pointers_.assign(n, std::nullopt);
    home_.assign(n, {kEmptyReference, 0});
    pointers_[0] = "";
    std::deque<int> queue = {0};
    while (!queue.empty()) {
      const int id = queue.front();
      queue.pop_front();
      const std::vector<int> children = Children(id);
      for (std::size_t k = 0; k < children.size(); ++k) {
        const int child = children[k];
        if (child == kEmptyReference || pointers_[static_cast<std::size_t>(child)]) continue;
        const std::string token = shapes_[static_cast<std::size_t>(id)] == Shape::kObject
                                      ? EscapePointerToken(Obj(id).members[k].first)
                                      : std::to_string(k);
        pointers_[static_cast<std::size_t>(child)] =
            *pointers_[static_cast<std::size_t>(id)] + "/" + token;
        home_[static_cast<std::size_t>(child)] = {id, k};
        queue.push_back(child);
      }
    }
  }

  // The value written at edge k of `parent`: the child in full at its home,
  // a $ref elsewhere.
  void At(int parent, std::size_t k, int child, int depth) {
    if (home_[static_cast<std::size_t>(child)] == std::pair{parent, k}) return Value(child, depth);
    Directive("$ref");
    out_.String(*pointers_[static_cast<std::size_t>(child)]);
    out_.Raw("}");
  }

  // Opens a directive object: {"<name>": and the value follows.
  void Directive(std::string_view name) {
    out_.Raw("{");
    out_.String(name);
    out_.Raw(": ");
  }

  // Whether `o` was asked nothing but its value, and no reading of it
  // answered.
  static bool OnlyValueReadings(const RecordedObject& o) {
    const auto answered = [](const auto& answer) { return answer && !answer->failed; };
    if (!o.members.empty() || !o.kinds.empty() || o.quit || o.count || !o.items.empty() ||
        !o.named_items.empty() || o.names)
      return false;
    if (answered(o.text) || answered(o.number) || answered(o.boolean) || answered(o.numbers) ||
        answered(o.known))
      return false;
    for (const auto& [unit, answer] : o.values)
      if (!answer.failed) return false;
    return true;
  }

  // How many questions were asked of `o`.
  static std::size_t Questions(const RecordedObject& o) {
    return o.members.size() + o.kinds.size() + o.items.size() + o.named_items.size() +
           o.values.size() + (o.quit ? 1 : 0) + (o.count ? 1 : 0) + (o.names ? 1 : 0) +
           (o.known ? 1 : 0) + (o.text ? 1 : 0) + (o.number ? 1 : 0) + (o.boolean ? 1 : 0) +
           (o.numbers ? 1 : 0);
  }

  // The reason of the first failed reading of a value of `o`, if any.
  static std::optional<std::string> FailedReading(const RecordedObject& o) {
    if (o.number && o.number->failed) return o.number->reason;
    if (o.numbers && o.numbers->failed) return o.numbers->reason;
    for (const auto& [unit, answer] : o.values)
      if (answer.failed) return answer.reason;
    if (o.text && o.text->failed) return o.text->reason;
    if (o.boolean && o.boolean->failed) return o.boolean->reason;
    if (o.known && o.known->failed) return o.known->reason;
    return std::nullopt;
  }

  // A failure; `ends`: the one that ended the session, at its place.
  void Fail(const std::string& reason, bool ends = false) {
    if (ends) end_written_ = true;
    return ends ? EndValue() : FailValue(reason);
  }
  void FailValue(const std::string& reason) {
    Directive("$fail");
    out_.String(reason);
    out_.Raw("}");
  }
  // The failure that ended the session, with its cause.
  void EndValue() {
    Directive("$fail");
    out_.String(r_.end->reason);
    out_.Raw(", ");
    out_.String("$end");
    out_.Raw(": ");
    out_.String(r_.end->cause == Failure::Cause::kNoAnswer ? "no answer" : "gone");
    out_.Raw("}");
  }

  void Finite(int id, double value) {
    if (std::isfinite(value)) return out_.Number(value);
    Note(id, "a value that is not a finite number is written as 0");
    out_.Number(0);
  }

  // Object `id` in full, its lines indented by `depth`.
  void Value(int id, int depth) {
    const RecordedObject& o = Obj(id);
    switch (shapes_[static_cast<std::size_t>(id)]) {
      case Shape::kObject:
        return ObjectValue(id, depth);
      case Shape::kCollection: {
        const std::vector<Slot>& slots = slots_[static_cast<std::size_t>(id)];
        out_.Raw("[");
        for (std::size_t k = 0; k < slots.size(); ++k) {
          const Slot& slot = slots[k];
          out_.Raw(k == 0 ? "" : ",");
          out_.Newline(depth + 1);
          if (slot.kind == Slot::Kind::kObject) {
            At(id, k, slot.id, depth + 1);
          } else if (slot.kind == Slot::Kind::kFail) {
            Fail(slot.text, slot.ends);
          } else if (slot.text.empty()) {
            out_.Raw("{}");
          } else {
            Directive("name");
            out_.String(slot.text);
            out_.Raw("}");
          }
        }
        if (!slots.empty()) out_.Newline(depth);
        return out_.Raw("]");
      }
      case Shape::kCountOnly:
        Directive("$count");
        if (o.count->failed || o.count->value < 0) {
          Note(id, "Count failed; the document's collection answers it");
          out_.Raw("0}");
        } else {
          out_.Raw(std::to_string(o.count->value) + "}");
        }
        return;
      case Shape::kVariable:
        return Variable(id);
      case Shape::kText:
        return out_.String(o.text->value);
      case Shape::kNumber:
        return Finite(id, o.number->value);
      case Shape::kBoolean:
        return out_.Raw(o.boolean->value ? "true" : "false");
      case Shape::kFailedValue:
        return Fail(failed_values_[static_cast<std::size_t>(id)], ended_value_ == id);
      case Shape::kNumbers:
        out_.Raw("[");
        for (std::size_t k = 0; k < o.numbers->value.size(); ++k) {
          out_.Raw(k == 0 ? "" : ", ");
          Finite(id, o.numbers->value[k]);
        }
        return out_.Raw("]");
    }
  }

  void ObjectValue(int id, int depth) {
    const RecordedObject& o = Obj(id);
    bool first = true;
    const auto key = [&](std::string_view name) {
      out_.Raw(first ? "{" : ",");
      first = false;
      out_.Newline(depth + 1);
      out_.String(name);
      out_.Raw(": ");
    };
    if (id == 0) {
      key("$format");
      out_.String("fenwold-case/1");
      if (r_.end) {
        key("$end");
        EndValue();
      }
    }
    // $is only where taking the object as a kind failed: without it, every
    // kind that was asked answers.
    std::vector<std::string_view> kinds;
    bool any_failed = false;
    for (const auto& [kind, answer] : o.kinds) {
      // The As that ended the session is answered: the replay goes on to the
      // question after it, which the document does not hold, and ends there.
      if (answer.failed && IsEnd(id, "As " + std::string(KindName(kind)))) {
        kinds.push_back(KindName(kind));
        continue;
      }
      if (answer.failed) {
        any_failed = true;
        Note(id, "As " + std::string(KindName(kind)) +
                     " failed; the document fails it in its own words");
      } else {
        kinds.push_back(KindName(kind));
        if (answer.value != id)
          Note(id, "As " + std::string(KindName(kind)) + " answered another object");
      }
    }
    if (any_failed) {
      key("$is");
      out_.Raw("[");
      for (std::size_t k = 0; k < kinds.size(); ++k) {
        out_.Raw(k == 0 ? "" : ", ");
        out_.String(kinds[k]);
      }
      out_.Raw("]");
    }
    if (o.quit && o.quit->failed) Note(id, "Quit failed; the document's application quits");
    for (std::size_t k = 0; k < o.members.size(); ++k) {
      const auto& [member, answer] = o.members[k];
      if (member.starts_with("$")) {
        Note(id, "a member named \"" + member + "\" cannot be written: $ begins a directive");
        continue;
      }
      key(member);
      if (answer.failed)
        Fail(answer.reason, IsEnd(id, "Get " + member));
      else if (answer.value == kEmptyReference)
        out_.Raw("null");
      else
        At(id, k, answer.value, depth + 1);
    }
    if (const auto& implied = implied_names_[static_cast<std::size_t>(id)]) {
      key("name");
      out_.String(*implied);
    }
    if (first) return out_.Raw("{}");
    out_.Newline(depth);
    out_.Raw("}");
  }

  // A variable in the first unit asked that the built-in simulator knows;
  // every other unit asked must convert to the recorded value exactly.
  void Variable(int id) {
    const RecordedObject& o = Obj(id);
    if (o.known && o.known->failed) Note(id, "IsKnown failed; the document's variable answers it");
    const bool known = !(o.known && !o.known->failed && !o.known->value);
    const Unit* unit = nullptr;
    double value = 0;
    for (const auto& [text, answer] : o.values) {
      if (answer.failed) {
        Note(id,
             "GetValue " + text + " failed; the document answers it, or fails it in its own words");
        continue;
      }
      const Unit* u = FindUnit(text);
      if (u == nullptr) {
        Note(id, "GetValue " + text + ": the built-in simulator knows no unit \"" + text + "\"");
        continue;
      }
      if (unit == nullptr) {
        unit = u;
        value = answer.value;
        continue;
      }
      bool converts = u->quantity == unit->quantity;
      if (converts && known) converts = Same(ConvertValue(value, *unit, text), answer.value);
      if (converts && !known) converts = Same(answer.value, kEmptyValue);
      if (!converts)
        Note(id,
             "GetValue " + text + " does not convert from the value in " + std::string(unit->text));
    }
    if (!known && unit != nullptr && !Same(value, kEmptyValue))
      Note(id, "a variable not known gave a value other than -32767");
    Directive("$value");
    if (known)
      Finite(id, value);
    else
      out_.Raw("null");
    out_.Raw(", ");
    out_.String("$unit");
    out_.Raw(": ");
    out_.String(unit != nullptr ? unit->text : std::string_view(kPlaceholderUnit));
    out_.Raw("}");
  }

  const Recording& r_;
  std::vector<Shape> shapes_;
  std::vector<std::vector<Slot>> slots_;
  std::vector<bool> fixed_;  // a collection's number of members is its Count or its Names
  std::vector<std::size_t> after_matches_;  // past the last member found by name
  std::vector<std::optional<std::string>> implied_names_;
  std::vector<std::vector<std::string>> notes_;
  std::vector<std::string> failed_values_;  // the reason, for kFailedValue
  int ended_value_ = kEmptyReference;       // the kFailedValue that ended the session
  bool end_written_ = false;                // the session's end is in the document
  std::vector<std::optional<std::string>> pointers_;
  std::vector<std::pair<int, std::size_t>> home_;
  JsonText out_;
};

}  // namespace

RecordedDocument WriteRecordedDocument(const Recording& recording) {
  return Writer(recording).Write();
}

}  // namespace fenwold::sim
