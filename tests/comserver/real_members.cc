// The members of each kind of object, as the simulator's type library lists
// them, each with the document value that answers it.

#include <algorithm>
#include <iterator>
#include <vector>

#include "sim/failure.h"
#include "sim/integer.h"
#include "tests/comserver/real_model_parts.h"

namespace fenwold::testing::real_model {

namespace {

using sim::ValueKind;

// Members that every object of the type library begins with.
const Member kCommon[] = {
    {"Application", false,
     [](const Invocation& c) -> RealValue {
       // The application is found by kind: an application answers itself, a case reads its
       // document's Application, and a column operation prefers ColumnApplication and falls back
       // to Application. Every other kind reads Application off the context's root document, so
       // objects deep in the tree answer the case's application without their own document value
       // having the member.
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
       // A case reads CaseValid first and IsValid only when that is absent. Flag takes a document
       // boolean, or a number where any value but 0 is true.
       return Flag(c.self.kind == RealKind::kCase ? Doc(c, {"CaseValid", "IsValid"})
                                                  : Doc(c, {"IsValid"}));
     }},
    {"name", false,
     [](const Invocation& c) -> RealValue {
       // A pump-around prefers PumpAroundName. Every kind converts the found value with Text, so a
       // non-text document value fails in that call.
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
       // Both stream kinds answer a fixed text without reading the document, because Refined has
       // already served them as material or energy from their IsEnergyStream. Other kinds need a
       // TypeName in their document.
       if (c.self.kind == RealKind::kMaterialStream) return std::string("materialstream");
       if (c.self.kind == RealKind::kEnergyStream) return std::string("energystream");
       return Doc(c, {"TypeName"}).Text();
     }},
    {"VisibleTypeName", false,
     [](const Invocation& c) -> RealValue { return Doc(c, {"VisibleTypeName"}).Text(); }},
    {"GetUserVariable", true, NoValue},
    {"CreateUserVariable", true, NoValue},
};

// ProgramBuild is given an empty unit, so a variable document value is read in its own unit.
const Member kApplicationMembers[] = {
    {"ProgramBuild", false,
     [](const Invocation& c) { return Plain(c, Doc(c, {"ProgramBuild"}), ""); }},
    {"Quit", true,
     [](const Invocation& c) -> RealValue {
       // The quit goes to the document. From then on, Invoke's FailIfQuit check makes every later
       // call on any object of this document fail.
       c.self.doc.Quit();
       return std::monostate{};
     }},
};

// The case's title is served as a text variable, whose Value is the Text of the document's
// CaseTitle.
const Member kCaseMembers[] = {
    {"Title", false,
     [](const Invocation& c) {
       return Variable(c.self, Doc(c, {"CaseTitle"}), "", RealKind::kTextVariable);
     }},
    {"Flowsheet", false,
     [](const Invocation& c) {
       // Object answers the empty reference when the document value is null, so a case without a
       // flowsheet answers that rather than failing.
       return Object(c.self, RealKind::kFlowsheet, Doc(c, {"Flowsheet"}));
     }},
    // Closing the case is the server's own business (its documents): the
    // model answers nothing.
    {"Close", true, [](const Invocation&) -> RealValue { return std::monostate{}; }},
};

// A flowsheet's streams, as its document lists them. A column flowsheet's
// document may list only its fluid carriers (FluidCarrierList: the streams
// that carry its fluid package, all the built-in simulator reads of it); its
// streams are then those, so that a member read through the streams answers
// what the built-in simulator answers from the carriers.
sim::Object StreamsOf(const Invocation& c) {
  // Only a column flowsheet has FluidCarrierList as its last fallback. A plain flowsheet with
  // neither Streams nor FlowsheetStreamList leaves the member unanswered.
  if (c.self.kind == RealKind::kColumnFlowsheet)
    return Doc(c, {"Streams", "FlowsheetStreamList", "FluidCarrierList"});
  return Doc(c, {"Streams", "FlowsheetStreamList"});
}

// All three stream members serve the same document list. MaterialStreams and EnergyStreams filter
// it, and their role text becomes their identity, so the two collections over one list stay
// distinct objects.
const Member kFlowsheetMembers[] = {
    {"Streams", false,
     [](const Invocation& c) {
       // Items are requested as material streams, but NewState refines each one, so an item whose
       // document says IsEnergyStream true is served as an energy stream.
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
       // Operations are refined by TypeName: a distillation, columnop or absorber-type entry is
       // served as a column operation with its own members.
       return Collection(c.self, RealKind::kOperation,
                         Doc(c, {"Operations", "FlowsheetBlockList"}));
     }},
};

// These are added after the flowsheet members, so a column flowsheet has both sets.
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
       // The package is the FluidPackage of the first fluid carrier. This relies on the document
       // listing at least one carrier whose packages agree.
       return Object(c.self, RealKind::kFluidPackage,
                     Doc(c, {"FluidCarrierList"}).Item(Integer{0}).Get("FluidPackage"));
     }},
};

// The column's converged state, as its document records it on the column
// operation.
const Member kCfsConverged{"CfsConverged", false, [](const Invocation& c) {
                             // The state is read from c.self.column, the column operation's
                             // document that ColumnFlowsheet stores. KindMembers adds this member
                             // only when HasConvergedState found ColumnConverged there.
                             return Flag(DocIn(c, c.self.column, {"ColumnConverged"}));
                           }};

const Member kColumnOperationMembers[] = {
    {"AttachedFeeds", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kMaterialStream, Doc(c, {"ColumnFeedList"}));
     }},
    {"AttachedProducts", false,
     [](const Invocation& c) {
       return Collection(c.self, RealKind::kMaterialStream, Doc(c, {"ColumnProductList"}));
     }},
    // Knows its column, whose document value records the converged state.
    {"ColumnFlowsheet", false,
     [](const Invocation& c) -> RealValue {
       // The state is built by hand instead of through Object, so the column operation's document
       // can be kept on it. A null document still gives the empty reference, as Object would.
       sim::Object doc = Doc(c, {"ColumnFlowsheet"});
       if (doc.IsEmpty()) return std::monostate{};
       auto state = NewState(c.self, RealKind::kColumnFlowsheet, std::move(doc), {});
       // CfsConverged and HasConvergedState read this field. A column flowsheet reached any other
       // way has none and so lacks CfsConverged.
       state->column = c.self.doc;
       return RealObject(state);
     }},
};

// StageNumber is served twice: as a variable object, and through StageNumberValue as a plain
// value, both read from one document entry.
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

// It stands apart because KindMembers adds it under a name that depends on the server profile.
RealValue StageLiquidFlow(const Invocation& c) {
  return Variable(c.self, Doc(c, {"StageLiquidFlow"}), "kgmole/s");
}

// Each quantity appears twice: as a variable carrying its unit, and as a ...Value plain read in
// that same unit. Both forms agree whichever one a caller uses.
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

// Draw and return stages are served as separation stages, and draw and return streams as material
// streams. Refinement can still make an energy stream of one.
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
       // The document names this list StreamAttachedList, not the member's own name.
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
       // A variable document value must be known. A known one answers its stored number directly,
       // not through GetValue, so no unit conversion happens. Any other kind is read with Number.
       const sim::Object doc = Doc(c, {"StreamVapourFraction"});
       const sim::DocNode* node = DocOf(doc);
       if (node != nullptr && node->kind == ValueKind::kVariable) {
         // Plain would answer the empty value here; this member fails instead.
         if (!doc.IsKnown()) Fail(c, "the vapour fraction is not known");
         return node->number;
       }
       return Raw(doc).Number();
     }},
    {"DuplicateFluid", true,
     [](const Invocation& c) { return Object(c.self, RealKind::kFluid, Doc(c, {"StreamFluid"})); }},
    // The stream's fluid package: the one its document gives (a fluid
    // carrier's), or else one whose components are the stream's.
    {"FluidPackage", false,
     [](const Invocation& c) {
       // A stream served with a role is made from another object's values, so it has no fluid
       // package to offer.
       if (!c.self.role.empty()) Unanswered(c);
       // DocMember checks for the entry without a document call. When it is missing, the package
       // is served over the stream's own document with the role FluidPackage. Its Components then
       // read the stream's StreamComponentList.
       if (DocMember(c.self.doc, "FluidPackage") != nullptr)
         return Object(c.self, RealKind::kFluidPackage, Doc(c, {"FluidPackage"}));
       return Object(c.self, RealKind::kFluidPackage, c.self.doc, "FluidPackage");
     }},
    // A variable of the fractions of the stream's fluid, read when its Value
    // is; the public interface of its type lists no OffsetNames.
    {"ComponentMolarFraction", false,
     [](const Invocation& c) {
       // The variable sits over the stream's fluid, with kFractionsRole. Because the role is set,
       // Doc refuses its members, and Value reads MolarFractionsValue through DocIn.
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
       // A package served over a stream's document (non-empty role) lists that stream's
       // components. A document package lists its own Components.
       return Collection(c.self, RealKind::kComponent, doc);
     }},
};

// What fluids and their phases share.
const Member kFluidMembers[] = {
    {"MolarFractionsValue", false,
     [](const Invocation& c) -> RealValue {
       // The fractions come back as an array of numbers, one for each component.
       return Raw(Doc(c, {"MolarFractionsValue"})).Numbers();
     }},
    {"MolarEnthalpy", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"MolarEnthalpy"}), ""); }},
    {"MolarEntropy", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"MolarEntropy"}), ""); }},
    {"MolarDensity", false,
     [](const Invocation& c) { return Variable(c.self, Doc(c, {"MolarDensity"}), ""); }},
    {"MolecularWeightValue", false,
     [](const Invocation& c) { return Plain(c, Doc(c, {"MolecularWeightValue"}), ""); }},
};

// These come after the members fluids share with phases, and only fluids get them.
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
       // A fractions variable reads the fluid's fraction array, not a variable value.
       if (c.self.role == kFractionsRole)
         return Plain(c, DocIn(c, c.self.doc, {"MolarFractionsValue"}), "");
       // An empty unit, as Title and StageNumber give, makes Plain read the variable in its own
       // unit.
       return Plain(c, c.self.doc, c.self.unit);
     }},
    {"GetValue", true,
     [](const Invocation& c) -> RealValue {
       // GetValue needs exactly one text argument. Invoke exempts it and Item from the no-argument
       // check, so this is its only argument check.
       const std::string* unit =
           c.args.size() == 1 ? std::get_if<std::string>(&c.args[0]) : nullptr;
       if (unit == nullptr) Fail(c, "it takes one argument, a unit text");
       return Raw(c.self.doc).GetValue(*unit);
     }},
    {"IsKnown", false, [](const Invocation& c) -> RealValue { return c.self.doc.IsKnown(); }},
};

const Member kTextVariableMembers[] = {
    {"Value", false, [](const Invocation& c) -> RealValue { return c.self.doc.Text(); }},
};

// The document items a collection serves: all of its document collection's,
// or those of one kind of stream.
std::vector<sim::Object> Items(const State& self) {
  // Items serves only filtered collections. Count, Item and Names go straight to the document when
  // the filter is kAll.
  const Integer count = ToInteger(self.doc.Count(), "Count");
  std::vector<sim::Object> items;
  for (Integer i = 0; i < count; ++i) {
    sim::Object item = self.doc.Item(i);
    // Energy-ness is decided without a document call, as Refined decides it. For example, in a
    // list of three streams where only the second says IsEnergyStream true, MaterialStreams holds
    // the first and third and EnergyStreams holds the second.
    const bool energy = Refined(RealKind::kMaterialStream, item) == RealKind::kEnergyStream;
    if (energy == (self.filter == Filter::kEnergy)) items.push_back(std::move(item));
  }
  return items;
}

std::string NameOf(const sim::Object& item) {
  // The name is read without a document call. An item with no name gives the empty text, and a
  // failing document value raises its own reason.
  const sim::DocNode* name = DocMember(item, "name");
  if (name == nullptr) return {};
  if (name->kind == ValueKind::kFail) throw Failure(std::string(name->text));
  return std::string(name->text);
}

const Member kCollectionMembers[] = {
    {"Count", false,
     [](const Invocation& c) -> RealValue {
       // A document count is narrowed to 32 bits, as the server's Count answers.
       if (c.self.filter == Filter::kAll) return static_cast<std::int32_t>(c.self.doc.Count());
       return static_cast<std::int32_t>(Items(c.self).size());
     }},
    // By 0-based position or by name (the first item of that name).
    {"Item", false,
     [](const Invocation& c) -> RealValue {
       // Exactly one argument is taken. A text is looked up as a name; anything else is read as a
       // 64-bit position.
       if (c.args.size() != 1) Fail(c, "it takes one argument, a position or a name");
       const State& self = c.self;
       if (const auto* name = std::get_if<std::string>(&c.args[0])) {
         // Unfiltered lookups by name are left to the document. Filtered ones answer the first
         // item whose NameOf matches.
         if (self.filter == Filter::kAll) return Object(self, self.item_kind, self.doc.Item(*name));
         for (const sim::Object& item : Items(self))
           if (NameOf(item) == *name) return Object(self, self.item_kind, item);
         Fail(c, "no item is named \"" + *name + "\"");
       }
       const std::int64_t position = std::get<std::int64_t>(c.args[0]);
       if (self.filter == Filter::kAll)
         return Object(self, self.item_kind, self.doc.Item(ToInteger(position, "Item")));
       const std::vector<sim::Object> items = Items(self);
       // For example, with two filtered items, position 2 fails as "outside 0 to 1". An empty
       // filtered list reports "outside 0 to -1".
       if (position < 0 || position >= static_cast<std::int64_t>(items.size()))
         Fail(c, "position " + std::to_string(position) + " is outside 0 to " +
                     std::to_string(static_cast<std::int64_t>(items.size()) - 1));
       return Object(self, self.item_kind, items[static_cast<std::size_t>(position)]);
     }},
    {"Names", false,
     [](const Invocation& c) -> RealValue {
       // A filtered collection lists NameOf for each of its items, so an item without a name gives
       // an empty text in its place.
       if (c.self.filter == Filter::kAll) return c.self.doc.Names();
       std::vector<std::string> names;
       for (const sim::Object& item : Items(c.self)) names.push_back(NameOf(item));
       return names;
     }},
};

}  // namespace

// MembersOf caches the result per kind, profile and converged-state flag. Find returns the first
// match, letter case aside, so the order of entries here decides which one answers.
std::vector<Member> KindMembers(RealKind kind, ServerProfile profile, bool converged_state) {
  // Every kind starts with the common members; the members special to each kind follow.
  std::vector<Member> members(std::begin(kCommon), std::end(kCommon));
  const auto add = [&](std::span<const Member> more) {
    members.insert(members.end(), more.begin(), more.end());
  };
  // Only the kOtherVersion profile changes any table. It drops MaterialStreams below and renames
  // the stage's liquid flow.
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
    // An operation that is not a column operation has only the common members.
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
    // Components have only the common members, so their name and TypeName come from the document.
    case RealKind::kComponent:
      break;
    // Fluids and phases share kFluidMembers. Only fluids have phase lists, and only phases have
    // PhaseType and SurfaceTension.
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
  // The vector is returned by value. MembersOf keeps it in its static table, so Find's pointers
  // into it stay valid.
  return members;
}

}  // namespace fenwold::testing::real_model
