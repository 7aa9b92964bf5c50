#ifndef FENWOLD_TESTS_COMSERVER_REAL_MODEL_PARTS_H_
#define FENWOLD_TESTS_COMSERVER_REAL_MODEL_PARTS_H_

// What the real object model's objects (real_model.cc) and the member tables
// of its kinds (real_members.cc) share: an object's state, one invocation of
// a member, and the reading of the case document behind them. Internal to
// the model.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim/case_graph.h"
#include "sim/failure.h"
#include "tests/comserver/real_model.h"

namespace fenwold::testing {

namespace real_model {

struct Context {
  sim::Object root;
  ServerProfile profile;
};

// Which items of the document's collection a collection serves: all, or the
// material or the energy streams among them.
enum class Filter { kAll, kMaterial, kEnergy };

}  // namespace real_model

struct RealObject::State {
  RealKind kind = RealKind::kCase;
  // The document value served; for an object made of another's values, the
  // other's document value.
  sim::Object doc;
  // The member that made the object of another's values; empty otherwise.
  std::string role;
  std::shared_ptr<const real_model::Context> context;
  // A collection: the kind its items are served as, and which it serves.
  RealKind item_kind = RealKind::kCollection;
  real_model::Filter filter = real_model::Filter::kAll;
  // A variable: the unit its Value answers in (empty: the document's own).
  std::string unit;
  // A column flowsheet: its column operation's document value, which holds
  // the column's converged state (ColumnConverged) where the document
  // records it.
  sim::Object column;
};

namespace real_model {

using State = RealObject::State;

// One invocation of a member.
struct Invocation {
  const State& self;
  std::string_view member;
  std::span<const RealArgument> args;
};

using Answer = RealValue (*)(const Invocation&);

struct Member {
  std::string_view name;
  bool method;
  Answer answer;
};

// The role of a stream's ComponentMolarFraction: a variable over its fluid.
inline constexpr std::string_view kFractionsRole = "ComponentMolarFraction";

// The document's own answer, as the simulator gives it: its empty value
// (-32767) included, which the converter's Object never hands on.
inline const sim::Node& Raw(const sim::Object& doc) {
  if (doc.IsEmpty()) throw Failure("object variable not set: the case document has no value here");
  return *doc.node();
}

// The members of a kind of object, in the version `profile`; a column
// flowsheet whose column's document records its converged state
// (ColumnConverged) also has CfsConverged.
std::vector<Member> KindMembers(RealKind kind, ServerProfile profile, bool converged_state);

// The document's node behind a value, for what the model decides without a
// call of the document (which members an object has, of which kind it is).
const sim::DocNode* DocOf(const sim::Object& value);
// The document object's member `name`, read without a call; null when it has
// none (or is no object).
const sim::DocNode* DocMember(const sim::Object& object, std::string_view name);

// Failures of an invocation: with `reason`; for a member the document gives
// no value for (NoValue is that as an answer).
[[noreturn]] void Fail(const Invocation& c, const std::string& reason);
[[noreturn]] void Unanswered(const Invocation& c);
RealValue NoValue(const Invocation& c);

// The first of `names` that the document object `object` has, read from it
// (a call of the document, which fails with the document's reason); Unanswered
// when it has none of them.
sim::Object DocIn(const Invocation& c, const sim::Object& object,
                  std::initializer_list<std::string_view> names);
// The same of the invoked object's own document value. An object made of
// another's values has none of the other's members.
sim::Object Doc(const Invocation& c, std::initializer_list<std::string_view> names);

// A stream is served as a material or an energy stream, an operation as a
// column operation or not, as its document value says (IsEnergyStream,
// TypeName); every other kind as it is.
RealKind Refined(RealKind kind, const sim::Object& doc);

// Objects served for a document value (the empty reference for null), of the
// invoking object's case: of `kind`; a collection of items of `item_kind`; a
// variable whose Value answers in `unit`.
std::shared_ptr<State> NewState(const State& from, RealKind kind, sim::Object doc,
                                std::string role);
RealValue Object(const State& from, RealKind kind, sim::Object doc, std::string role = {});
RealValue Collection(const State& from, RealKind item_kind, sim::Object doc,
                     Filter filter = Filter::kAll, std::string role = {});
RealValue Variable(const State& from, sim::Object doc, std::string unit,
                   RealKind kind = RealKind::kVariable);

// A document value as a plain value: a number, or a variable's value in
// `unit` (its own when empty; the empty value -32767 when it is not known), a
// text, an array of numbers.
RealValue Plain(const Invocation& c, const sim::Object& doc, std::string_view unit);
// A flag: a document boolean, or a number (not 0 is true).
RealValue Flag(const sim::Object& doc);

}  // namespace real_model

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_COMSERVER_REAL_MODEL_PARTS_H_
