#include "tests/comserver/real_model.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "sim/failure.h"
#include "tests/comserver/real_model_parts.h"
#include "tests/support/probed_case.h"

namespace fenwold::testing {

namespace real_model {

using sim::ValueKind;

namespace {

bool IsColumnTypeName(std::string_view type) {
  return type == "distillation" || type == "columnop" || type == "refluxedabsorber" ||
         type == "absorber" || type == "reboiledabsorber";
}

}  // namespace

// The document's node behind a value, for what the model decides without a
// call of the document (which members an object has, of which kind it is).
const sim::DocNode* DocOf(const sim::Object& value) {
  return dynamic_cast<const sim::DocNode*>(Unprobed(value).node());
}

// The document object's member `name`, read without a call; null when it has
// none (or is no object).
const sim::DocNode* DocMember(const sim::Object& object, std::string_view name) {
  const sim::DocNode* node = DocOf(object);
  if (node == nullptr || node->kind != ValueKind::kObject) return nullptr;
  return node->FindMember(name);
}

std::string Where(const State& self) {
  std::string where(RealKindName(self.kind));
  if (const sim::DocNode* node = DocOf(self.doc)) where += " at \"" + node->Pointer() + "\"";
  if (!self.role.empty()) where += " (" + self.role + ")";
  return where;
}

[[noreturn]] void Fail(const Invocation& c, const std::string& reason) {
  throw Failure(std::string(c.member) + " of the " + Where(c.self) + ": " + reason);
}

[[noreturn]] void Unanswered(const Invocation& c) {
  Fail(c, "the case document gives no value for it");
}

RealValue NoValue(const Invocation& c) { Unanswered(c); }

// The first of `names` that the document object `object` has, read from it
// (a call of the document, which fails with the document's reason).
sim::Object DocIn(const Invocation& c, const sim::Object& object,
                  std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names)
    if (DocMember(object, name) != nullptr) return object.Get(name);
  Unanswered(c);
}

// The same of the served object's own document value. An object made of
// another's values has none of the other's members.
sim::Object Doc(const Invocation& c, std::initializer_list<std::string_view> names) {
  if (!c.self.role.empty()) Unanswered(c);
  return DocIn(c, c.self.doc, names);
}

// A stream is served as a material or an energy stream, an operation as a
// column operation or not, as its document value says (IsEnergyStream,
// TypeName); every other kind as it is.
RealKind Refined(RealKind kind, const sim::Object& doc) {
  if (kind == RealKind::kMaterialStream || kind == RealKind::kEnergyStream) {
    const sim::DocNode* energy = DocMember(doc, "IsEnergyStream");
    return energy != nullptr && energy->kind == ValueKind::kBoolean && energy->flag
               ? RealKind::kEnergyStream
               : RealKind::kMaterialStream;
  }
  if (kind == RealKind::kOperation || kind == RealKind::kColumnOperation) {
    const sim::DocNode* type = DocMember(doc, "TypeName");
    return type != nullptr && type->kind == ValueKind::kText && IsColumnTypeName(type->text)
               ? RealKind::kColumnOperation
               : RealKind::kOperation;
  }
  return kind;
}

std::shared_ptr<State> NewState(const State& from, RealKind kind, sim::Object doc,
                                std::string role) {
  auto state = std::make_shared<State>();
  state->kind = Refined(kind, doc);
  state->doc = std::move(doc);
  state->role = std::move(role);
  state->context = from.context;
  return state;
}

// An object served for a document value (the empty reference for null).
RealValue Object(const State& from, RealKind kind, sim::Object doc, std::string role) {
  if (doc.IsEmpty()) return std::monostate{};
  return RealObject(NewState(from, kind, std::move(doc), std::move(role)));
}

RealValue Collection(const State& from, RealKind item_kind, sim::Object doc, Filter filter,
                     std::string role) {
  if (doc.IsEmpty()) return std::monostate{};
  auto state = NewState(from, RealKind::kCollection, std::move(doc), std::move(role));
  state->item_kind = item_kind;
  state->filter = filter;
  return RealObject(state);
}

RealValue Variable(const State& from, sim::Object doc, std::string unit, RealKind kind) {
  if (doc.IsEmpty()) return std::monostate{};
  auto state = NewState(from, kind, std::move(doc), {});
  state->unit = std::move(unit);
  return RealObject(state);
}

// A document value as a plain value: a number, or a variable's value in
// `unit` (its own when empty; the empty value when it is not known), a text,
// an array of numbers.
RealValue Plain(const Invocation& c, const sim::Object& doc, std::string_view unit) {
  const sim::DocNode* node = DocOf(doc);
  switch (node == nullptr ? ValueKind::kNull : node->kind) {
    case ValueKind::kNumber:
      return Raw(doc).Number();
    case ValueKind::kVariable:
      return Raw(doc).GetValue(unit.empty() ? node->unit->text : unit);
    case ValueKind::kText:
      return doc.Text();
    case ValueKind::kNumbers:
    case ValueKind::kEmptyArray:
      return Raw(doc).Numbers();
    default:
      Fail(c, "the case document's value is not a quantity");
  }
}

// A flag: a document boolean, or a number (not 0 is true).
RealValue Flag(const sim::Object& doc) {
  const sim::DocNode* node = DocOf(doc);
  if (node != nullptr && node->kind == ValueKind::kNumber) return Raw(doc).Number() != 0;
  return doc.Boolean();
}

}  // namespace real_model

using real_model::Context;
using real_model::DocMember;
using real_model::DocOf;
using real_model::Fail;
using real_model::Invocation;
using real_model::KindMembers;
using real_model::Member;
using real_model::State;

namespace {

void NoArguments(const Invocation& c) {
  if (!c.args.empty()) Fail(c, "it takes no arguments");
}

// The real server tells a column's converged state on its column flowsheet;
// a document records it on the column operation, where the simulator told it.
bool HasConvergedState(const State& self) {
  return self.kind == RealKind::kColumnFlowsheet && self.role.empty() &&
         DocMember(self.column, "ColumnConverged") != nullptr;
}

const std::vector<Member>& MembersOf(const State& self) {
  static std::map<std::tuple<RealKind, ServerProfile, bool>, std::vector<Member>> tables;
  const auto key = std::make_tuple(self.kind, self.context->profile, HasConvergedState(self));
  auto it = tables.find(key);
  if (it == tables.end())
    it = tables.emplace(key, KindMembers(self.kind, self.context->profile, std::get<2>(key))).first;
  return it->second;
}

bool SameLetters(std::string_view a, std::string_view b) {
  const auto lower = [](char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// The member of that name, letter case aside; null when the kind has none.
const Member* Find(const State& self, std::string_view name) {
  for (const Member& member : MembersOf(self))
    if (SameLetters(member.name, name)) return &member;
  return nullptr;
}

}  // namespace

ServerProfile ProfileNamed(std::string_view name) {
  if (name.empty() || name == "current") return ServerProfile::kCurrent;
  if (name == "other-version") return ServerProfile::kOtherVersion;
  throw Failure("unknown server profile \"" + std::string(name) +
                "\" (known: current, other-version)");
}

std::string_view RealKindName(RealKind kind) {
  switch (kind) {
    case RealKind::kApplication:
      return "application";
    case RealKind::kCase:
      return "case";
    case RealKind::kFlowsheet:
      return "flowsheet";
    case RealKind::kColumnFlowsheet:
      return "column flowsheet";
    case RealKind::kOperation:
      return "operation";
    case RealKind::kColumnOperation:
      return "column operation";
    case RealKind::kColumnStage:
      return "column stage";
    case RealKind::kSeparationStage:
      return "separation stage";
    case RealKind::kPumpAround:
      return "pump-around";
    case RealKind::kMaterialStream:
      return "material stream";
    case RealKind::kEnergyStream:
      return "energy stream";
    case RealKind::kFluidPackage:
      return "fluid package";
    case RealKind::kComponent:
      return "component";
    case RealKind::kFluid:
      return "fluid";
    case RealKind::kPhase:
      return "phase";
    case RealKind::kVariable:
      return "variable";
    case RealKind::kTextVariable:
      return "text variable";
    case RealKind::kCollection:
      return "collection";
  }
  return "object";
}

RealKind RealObject::kind() const { return state_->kind; }

std::string RealObject::Type() const {
  std::string type(RealKindName(state_->kind));
  if (HasConvergedState(*state_)) type += " with CfsConverged";
  return type;
}

bool RealObject::Knows(std::string_view member) const { return Find(*state_, member) != nullptr; }

std::vector<std::string> RealObject::MemberNames() const {
  std::vector<std::string> names;
  for (const Member& member : MembersOf(*state_)) names.emplace_back(member.name);
  return names;
}

bool RealObject::IsMethod(std::string_view member) const {
  const Member* found = Find(*state_, member);
  return found != nullptr && found->method;
}

RealValue RealObject::Invoke(std::string_view member,
                             std::span<const RealArgument> arguments) const {
  const Invocation call{*state_, member, arguments};
  const Member* found = Find(*state_, member);
  if (found == nullptr)
    Fail(call, "the " + std::string(RealKindName(state_->kind)) + " has no such member");
  // Once the application has quit, every call fails, those answered without
  // a call of the document included.
  if (const sim::DocNode* node = DocOf(state_->doc)) node->graph->FailIfQuit(*node, member);
  const Invocation named{*state_, found->name, arguments};
  if (found->name != "Item" && found->name != "GetValue") NoArguments(named);
  return found->answer(named);
}

RealIdentity RealObject::Identity() const {
  const sim::Node* node = state_->doc.node();
  return {node == nullptr ? nullptr : node->Identity(),
          state_->role.empty() ? std::string(RealKindName(state_->kind)) : state_->role};
}

RealObject ServeCase(sim::Object root, ServerProfile profile) {
  auto state = std::make_shared<State>();
  state->kind = RealKind::kCase;
  state->doc = root;
  state->context = std::make_shared<const Context>(Context{std::move(root), profile});
  return RealObject(state);
}

}  // namespace fenwold::testing
