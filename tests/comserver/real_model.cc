#include "tests/comserver/real_model.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <tuple>
#include <utility>

#include "sim/case_graph.h"
#include "sim/failure.h"
#include "sim/integer.h"
#include "tests/support/probed_case.h"

namespace fenwold::testing {

namespace {

struct Context {
  sim::Object root;
  ServerProfile profile;
};

// Which items of the document's collection a collection serves: all, or the
// material or the energy streams among them.
enum class Filter { kAll, kMaterial, kEnergy };

// The simulator's empty value: what a quantity that is not known reads.
constexpr double kEmptyValue = -32767;

}  // namespace

struct RealObject::State {
  RealKind kind = RealKind::kCase;
  // The document value served; for an object made of another's values, the
  // other's document value.
  sim::Object doc;
  // The member that made the object of another's values; empty otherwise.
  std::string role;
  std::shared_ptr<const Context> context;
  // A collection: the kind its items are served as, and which it serves.
  RealKind item_kind = RealKind::kCollection;
  Filter filter = Filter::kAll;
  // A variable: the unit its Value answers in (empty: the document's own).
  std::string unit;
};

namespace {

using State = RealObject::State;
using sim::ValueKind;

// One invocation of a member.
struct Invocation {
  const State& self;
  std::string_view member;
  std::span<const RealArgument> args;
};

using Answer = RealValue (*)(const Invocation&);

// The role of a stream's ComponentMolarFraction: a variable over its fluid.
constexpr std::string_view kFractionsRole = "ComponentMolarFraction";

struct Member {
  std::string_view name;
  bool method;
  Answer answer;
};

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

bool IsColumnTypeName(std::string_view type) {
  return type == "distillation" || type == "columnop" || type == "refluxedabsorber" ||
         type == "absorber" || type == "reboiledabsorber";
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
RealValue Object(const State& from, RealKind kind, sim::Object doc, std::string role = {}) {
  if (doc.IsEmpty()) return std::monostate{};
  return RealObject(NewState(from, kind, std::move(doc), std::move(role)));
}

RealValue Collection(const State& from, RealKind item_kind, sim::Object doc,
                     Filter filter = Filter::kAll, std::string role = {}) {
  if (doc.IsEmpty()) return std::monostate{};
  auto state = NewState(from, RealKind::kCollection, std::move(doc), std::move(role));
  state->item_kind = item_kind;
  state->filter = filter;
  return RealObject(state);
}

RealValue Variable(const State& from, sim::Object doc, std::string unit,
                   RealKind kind = RealKind::kVariable) {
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
      return doc.Number();
    case ValueKind::kVariable:
      return doc.GetValue(unit.empty() ? node->unit->text : unit);
    case ValueKind::kText:
      return doc.Text();
    case ValueKind::kNumbers:
    case ValueKind::kEmptyArray:
      return doc.Numbers();
    default:
      Fail(c, "the case document's value is not a quantity");
  }
}

// A flag: a document boolean, or a number (not 0 is true).
RealValue Flag(const sim::Object& doc) {
  const sim::DocNode* node = DocOf(doc);
  if (node != nullptr && node->kind == ValueKind::kNumber) return doc.Number() != 0;
  return doc.Boolean();
}

void NoArguments(const Invocation& c) {
  if (!c.args.empty()) Fail(c, "it takes no arguments");
}

// Members that every object of the type library begins with.
const Member kCommon[] = {
    {"Application", false,
     [](const Invocation& c) -> RealValue {
       switch (c.self.kind) {
         case RealKind::kApplication:
           return Object(c.self, RealKind::kApplication, c.self.doc);
         case RealKind::kCase:
           return Object(c.self, RealKind::kApplication, Doc(c, {"Application"}));
         case RealKind::kColumnOperation:
           return Object(c.self, RealKind::kApplication,
                         Doc(c, {"ColumnApplication", "Application"}));
         default:
           return Object(c.self, RealKind::kApplication,
                         DocIn(c, c.self.context->root, {"Application"}));
       }
     }},
    {"Parent", false, NoValue},
    {"IsValid", false,
     [](const Invocation& c) {
       return Flag(c.self.kind == RealKind::kCase ? Doc(c, {"CaseValid", "IsValid"})
                                                  : Doc(c, {"IsValid"}));
     }},
    {"name", false,
     [](const Invocation& c) -> RealValue {
       return (c.self.kind == RealKind::kPumpAround ? Doc(c, {"PumpAroundName", "name"})
                                                    : Doc(c, {"name"}))
           .Text();
     }},
    {"OpenStorage", true, NoValue},
    {"UniqueID", false, NoValue},
    {"TaggedName", false, NoValue},
    {"Moniker", false, NoValue},
    {"TypeName", false,
     [](const Invocation& c) -> RealValue {
       if (c.self.kind == RealKind::kMaterialStream) return std::string("materialstream");
       if (c.self.kind == RealKind::kEnergyStream) return std::string("energystream");
       return Doc(c, {"TypeName"}).Text();
     }},
    {"VisibleTypeName", false,
     [](const Invocation& c) -> RealValue { return Doc(c, {"VisibleTypeName"}).Text(); }},
    {"GetUserVariable", true, NoValue},
    {"CreateUserVariable", true, NoValue},
};

const Member kApplicationMembers[] = {
    {"ProgramBuild", false,
     [](const Invocation& c) { return Plain(c, Doc(c, {"ProgramBuild"}), ""); }},
    {"Quit", true,
     [](const Invocation& c) -> RealValue {
       c.self.doc.Quit();
       return std::monostate{};
     }},
};

const Member kCaseMembers[] = {
    {"Title", false,
     [](const Invocation& c) {
       return Variable(c.self, Doc(c, {"CaseTitle"}), "", RealKind::kTextVariable);
     }},
    {"Flowsheet", false,
     [](const Invocation& c) {
       return Object(c.self, RealKind::kFlowsheet, Doc(c, {"Flowsheet"}));
     }},
};

sim::Object StreamsOf(const Invocation& c) { return Doc(c, {"Streams", "FlowsheetStreamList"}); }

const Member kFlowsheetMembers[] = {
    {"Streams", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kMaterialStream, StreamsOf(c));
     }},
    {"MaterialStreams", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kMaterialStream, StreamsOf(c), Filter::kMaterial,
                         "MaterialStreams");
     }},
    {"EnergyStreams", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kEnergyStream, StreamsOf(c), Filter::kEnergy,
                         "EnergyStreams");
     }},
    {"Operations", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kOperation,
                         Doc(c, {"Operations", "FlowsheetBlockList"}));
     }},
};

const Member kColumnFlowsheetMembers[] = {
    {"ColumnStages", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kColumnStage, Doc(c, {"ColumnStageList"}));
     }},
    {"LiquidPumpArounds", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kPumpAround, Doc(c, {"ColumnPumpAroundList"}));
     }},
    {"VapourPumpArounds", false, NoValue},
    {"FeedColumnStages", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kColumnStage, Doc(c, {"FeedColumnStages"}));
     }},
    {"LiquidDrawColumnStages", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kColumnStage, Doc(c, {"LiquidDrawColumnStages"}));
     }},
    {"VapourDrawColumnStages", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kColumnStage, Doc(c, {"VapourDrawColumnStages"}));
     }},
    // The fluid package of the column's streams: the one the document's
    // fluid carriers give.
    {"FluidPackage", false,
     [](const Invocation& c) {
       return Object(c.self, RealKind::kFluidPackage,
                     Doc(c, {"FluidCarrierList"}).Item(Integer{0}).Get("FluidPackage"));
     }},
};

const Member kCfsConverged{"CfsConverged", false,
                           [](const Invocation& c) { return Flag(Doc(c, {"CfsConverged"})); }};

const Member kColumnOperationMembers[] = {
    {"AttachedFeeds", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kMaterialStream, Doc(c, {"ColumnFeedList"}));
     }},
    {"AttachedProducts", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kMaterialStream, Doc(c, {"ColumnProductList"}));
     }},
    {"ColumnFlowsheet", false,
     [](const Invocation& c) {
       return Object(c.self, RealKind::kColumnFlowsheet, Doc(c, {"ColumnFlowsheet"}));
     }},
};

const Member kColumnStageMembers[] = {
    {"SeparationStage", false,
     [](const Invocation& c) {
       return Object(c.self, RealKind::kSeparationStage, Doc(c, {"SeparationStage"}));
     }},
    {"StageNumber", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"StageNumber"}), ""); }},
    {"StageNumberValue", false,
     [](const Invocation& c) { return Plain(c, Doc(c, {"StageNumber"}), ""); }},
    {"NetMolarLiquidFlow", false, NoValue},
    {"NetMolarVapourFlow", false, NoValue},
    {"TotalMolarLiquidFlow", false, NoValue},
    {"TotalMolarVapourFlow", false, NoValue},
    {"WaterDrawStreams", false, NoValue},
};

RealValue StageLiquidFlow(const Invocation& c) {
  return Variable(c.self, Doc(c, {"StageLiquidFlow"}), "kgmole/s");
}

const Member kSeparationStageMembers[] = {
    {"Temperature", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"Temperature"}), "C"); }},
    {"TemperatureValue", false,
     [](const Invocation& c) { return Plain(c, Doc(c, {"Temperature"}), "C"); }},
    {"Pressure", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"Pressure"}), "kPa"); }},
    {"PressureValue", false,
     [](const Invocation& c) { return Plain(c, Doc(c, {"Pressure"}), "kPa"); }},
    {"ExternalHeatFlow", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"ExternalHeatFlow"}), "kJ/s"); }},
    {"ExternalHeatFlowValue", false,
     [](const Invocation& c) { return Plain(c, Doc(c, {"ExternalHeatFlow"}), "kJ/s"); }},
    {"FeedStreams", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kMaterialStream, Doc(c, {"FeedStreams"}));
     }},
    {"DrawStreams", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kMaterialStream, Doc(c, {"DrawStreams"}));
     }},
    {"Liquid", false,
     [](const Invocation& c) { return Object(c.self, RealKind::kFluid, Doc(c, {"StageLiquid"})); }},
    {"Vapour", false,
     [](const Invocation& c) { return Object(c.self, RealKind::kFluid, Doc(c, {"StageVapour"})); }},
    {"HeavyLiquid", false, NoValue},
    {"MolarVapourFlow", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"StageVapourFlow"}), "kgmole/s"); }},
    // The position from the top, 0 first.
    {"IFaceStageNumber", false,
     [](const Invocation& c) { return Plain(c, Doc(c, {"StageIndex"}), ""); }},
};

const Member kPumpAroundMembers[] = {
    {"DrawStage", false,
     [](const Invocation& c) {
       return Object(c.self, RealKind::kSeparationStage, Doc(c, {"PumpAroundDrawStage"}));
     }},
    {"ReturnStage", false,
     [](const Invocation& c) {
       return Object(c.self, RealKind::kSeparationStage, Doc(c, {"PumpAroundReturnStage"}));
     }},
    {"DrawStream", false,
     [](const Invocation& c) {
       return Object(c.self, RealKind::kMaterialStream, Doc(c, {"PumpAroundDrawStream"}));
     }},
    {"ReturnStream", false,
     [](const Invocation& c) {
       return Object(c.self, RealKind::kMaterialStream, Doc(c, {"PumpAroundReturnStream"}));
     }},
    {"DrawStreamVar", false, NoValue},
    {"ReturnStreamVar", false, NoValue},
};

// What material and energy streams share.
const Member kStreamMembers[] = {
    {"IsEnergyStream", false, [](const Invocation& c) { return Flag(Doc(c, {"IsEnergyStream"})); }},
    {"AttachedOpers", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kOperation, Doc(c, {"StreamAttachedList"}));
     }},
    {"UpstreamOpers", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kOperation, Doc(c, {"UpstreamOpers"}));
     }},
    {"DownstreamOpers", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kOperation, Doc(c, {"DownstreamOpers"}));
     }},
};

const Member kMaterialStreamMembers[] = {
    {"Temperature", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"StreamTemperature"}), "C"); }},
    {"TemperatureValue", false,
     [](const Invocation& c) { return Plain(c, Doc(c, {"StreamTemperature"}), "C"); }},
    {"Pressure", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"StreamPressure"}), "kPa"); }},
    {"PressureValue", false,
     [](const Invocation& c) { return Plain(c, Doc(c, {"StreamPressure"}), "kPa"); }},
    {"MolarFlow", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"StreamMolarFlow"}), "kgmole/s"); }},
    {"MolarFlowValue", false,
     [](const Invocation& c) { return Plain(c, Doc(c, {"StreamMolarFlow"}), "kgmole/s"); }},
    // Unlike the other ...Value members it raises where the value is not
    // known.
    {"VapourFractionValue", false,
     [](const Invocation& c) -> RealValue {
       const sim::Object doc = Doc(c, {"StreamVapourFraction"});
       const sim::DocNode* node = DocOf(doc);
       if (node != nullptr && node->kind == ValueKind::kVariable) {
         if (!doc.IsKnown()) Fail(c, "the vapour fraction is not known");
         return node->number;
       }
       return doc.Number();
     }},
    {"DuplicateFluid", true,
     [](const Invocation& c) { return Object(c.self, RealKind::kFluid, Doc(c, {"StreamFluid"})); }},
    // The stream's fluid package, whose components are the stream's.
    {"FluidPackage", false,
     [](const Invocation& c) {
       if (!c.self.role.empty()) Unanswered(c);
       return Object(c.self, RealKind::kFluidPackage, c.self.doc, "FluidPackage");
     }},
    // A variable of the fractions of the stream's fluid, read when its Value
    // is; the public interface of its type lists no OffsetNames.
    {"ComponentMolarFraction", false,
     [](const Invocation& c) {
       auto state = NewState(c.self, RealKind::kVariable, Doc(c, {"StreamFluid"}),
                             std::string(kFractionsRole));
       return RealValue(RealObject(state));
     }},
};

const Member kEnergyStreamMembers[] = {
    {"HeatFlow", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"HeatFlow"}), "kJ/s"); }},
    {"HeatFlowValue", false,
     [](const Invocation& c) { return Plain(c, Doc(c, {"HeatFlow"}), "kJ/s"); }},
};

const Member kFluidPackageMembers[] = {
    {"Components", false,
     [](const Invocation& c) {
       // Made for a stream: the stream's own list of components.
       const sim::Object doc = c.self.role.empty() ? Doc(c, {"Components"})
                                                   : DocIn(c, c.self.doc, {"StreamComponentList"});
       return Collection(c.self, RealKind::kComponent, doc);
     }},
};

// What fluids and their phases share.
const Member kFluidMembers[] = {
    {"MolarFractionsValue", false,
     [](const Invocation& c) -> RealValue { return Doc(c, {"MolarFractionsValue"}).Numbers(); }},
    {"MolarEnthalpy", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"MolarEnthalpy"}), ""); }},
    {"MolarEntropy", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"MolarEntropy"}), ""); }},
    {"MolarDensity", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"MolarDensity"}), ""); }},
    {"MolecularWeightValue", false,
     [](const Invocation& c) { return Plain(c, Doc(c, {"MolecularWeightValue"}), ""); }},
};

const Member kFluidOnlyMembers[] = {
    {"FluidPhases", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kPhase, Doc(c, {"FluidPhaseList"}));
     }},
    {"VapourPhase", false, NoValue},
    {"LightLiquidPhase", false, NoValue},
    {"HeavyLiquidPhase", false, NoValue},
};

const Member kPhaseMembers[] = {
    {"PhaseType", false, [](const Invocation& c) { return Plain(c, Doc(c, {"PhaseType"}), ""); }},
    {"SurfaceTension", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"SurfaceTension"}), ""); }},
};

const Member kVariableMembers[] = {
    {"Value", false,
     [](const Invocation& c) {
       if (c.self.role == kFractionsRole)
         return Plain(c, DocIn(c, c.self.doc, {"MolarFractionsValue"}), "");
       return Plain(c, c.self.doc, c.self.unit);
     }},
    {"GetValue", true,
     [](const Invocation& c) -> RealValue {
       const std::string* unit =
           c.args.size() == 1 ? std::get_if<std::string>(&c.args[0]) : nullptr;
       if (unit == nullptr) Fail(c, "it takes one argument, a unit text");
       return c.self.doc.GetValue(*unit);
     }},
    {"IsKnown", false, [](const Invocation& c) -> RealValue { return c.self.doc.IsKnown(); }},
};

const Member kTextVariableMembers[] = {
    {"Value", false, [](const Invocation& c) -> RealValue { return c.self.doc.Text(); }},
};

// The document items a collection serves: all of its document collection's,
// or those of one kind of stream.
std::vector<sim::Object> Items(const State& self) {
  const Integer count = ToInteger(self.doc.Count(), "Count");
  std::vector<sim::Object> items;
  for (Integer i = 0; i < count; ++i) {
    sim::Object item = self.doc.Item(i);
    const bool energy = Refined(RealKind::kMaterialStream, item) == RealKind::kEnergyStream;
    if (energy == (self.filter == Filter::kEnergy)) items.push_back(std::move(item));
  }
  return items;
}

std::string NameOf(const sim::Object& item) {
  const sim::DocNode* name = DocMember(item, "name");
  if (name == nullptr) return {};
  if (name->kind == ValueKind::kFail) throw Failure(std::string(name->text));
  return std::string(name->text);
}

const Member kCollectionMembers[] = {
    {"Count", false,
     [](const Invocation& c) -> RealValue {
       if (c.self.filter == Filter::kAll) return static_cast<std::int32_t>(c.self.doc.Count());
       return static_cast<std::int32_t>(Items(c.self).size());
     }},
    // By 0-based position or by name (the first item of that name).
    {"Item", false,
     [](const Invocation& c) -> RealValue {
       if (c.args.size() != 1) Fail(c, "it takes one argument, a position or a name");
       const State& self = c.self;
       if (const auto* name = std::get_if<std::string>(&c.args[0])) {
         if (self.filter == Filter::kAll) return Object(self, self.item_kind, self.doc.Item(*name));
         for (const sim::Object& item : Items(self))
           if (NameOf(item) == *name) return Object(self, self.item_kind, item);
         Fail(c, "no item is named \"" + *name + "\"");
       }
       const std::int64_t position = std::get<std::int64_t>(c.args[0]);
       if (self.filter == Filter::kAll)
         return Object(self, self.item_kind, self.doc.Item(ToInteger(position, "Item")));
       const std::vector<sim::Object> items = Items(self);
       if (position < 0 || position >= static_cast<std::int64_t>(items.size()))
         Fail(c, "position " + std::to_string(position) + " is outside 0 to " +
                     std::to_string(static_cast<std::int64_t>(items.size()) - 1));
       return Object(self, self.item_kind, items[static_cast<std::size_t>(position)]);
     }},
    {"Names", false,
     [](const Invocation& c) -> RealValue {
       if (c.self.filter == Filter::kAll) return c.self.doc.Names();
       std::vector<std::string> names;
       for (const sim::Object& item : Items(c.self)) names.push_back(NameOf(item));
       return names;
     }},
};

bool HasConvergedState(const State& self) {
  return self.kind == RealKind::kColumnFlowsheet && self.role.empty() &&
         DocMember(self.doc, "CfsConverged") != nullptr;
}

std::vector<Member> BuildMembers(RealKind kind, ServerProfile profile, bool converged_state) {
  std::vector<Member> members(std::begin(kCommon), std::end(kCommon));
  const auto add = [&](std::span<const Member> more) {
    members.insert(members.end(), more.begin(), more.end());
  };
  const bool other = profile == ServerProfile::kOtherVersion;
  switch (kind) {
    case RealKind::kApplication:
      add(kApplicationMembers);
      break;
    case RealKind::kCase:
      add(kCaseMembers);
      break;
    case RealKind::kColumnFlowsheet:
      add(kFlowsheetMembers);
      add(kColumnFlowsheetMembers);
      if (converged_state) members.push_back(kCfsConverged);
      // Another version's column flowsheet has no list of its material
      // streams (its Streams are there).
      if (other)
        std::erase_if(members, [](const Member& m) { return m.name == "MaterialStreams"; });
      break;
    case RealKind::kFlowsheet:
      add(kFlowsheetMembers);
      break;
    case RealKind::kOperation:
      break;
    case RealKind::kColumnOperation:
      add(kColumnOperationMembers);
      break;
    case RealKind::kColumnStage:
      add(kColumnStageMembers);
      break;
    case RealKind::kSeparationStage:
      add(kSeparationStageMembers);
      // Another version names the stage's molar liquid flow otherwise.
      members.push_back({other ? "LiquidMolarFlow" : "MolarLiquidFlow", false, StageLiquidFlow});
      break;
    case RealKind::kPumpAround:
      add(kPumpAroundMembers);
      break;
    case RealKind::kMaterialStream:
      add(kStreamMembers);
      add(kMaterialStreamMembers);
      break;
    case RealKind::kEnergyStream:
      add(kStreamMembers);
      add(kEnergyStreamMembers);
      break;
    case RealKind::kFluidPackage:
      add(kFluidPackageMembers);
      break;
    case RealKind::kComponent:
      break;
    case RealKind::kFluid:
      add(kFluidMembers);
      add(kFluidOnlyMembers);
      break;
    case RealKind::kPhase:
      add(kFluidMembers);
      add(kPhaseMembers);
      break;
    case RealKind::kVariable:
      add(kVariableMembers);
      break;
    case RealKind::kTextVariable:
      add(kTextVariableMembers);
      break;
    case RealKind::kCollection:
      add(kCollectionMembers);
      break;
  }
  return members;
}

const std::vector<Member>& MembersOf(const State& self) {
  static std::map<std::tuple<RealKind, ServerProfile, bool>, std::vector<Member>> tables;
  const auto key = std::make_tuple(self.kind, self.context->profile, HasConvergedState(self));
  auto it = tables.find(key);
  if (it == tables.end())
    it =
        tables.emplace(key, BuildMembers(self.kind, self.context->profile, std::get<2>(key))).first;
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
