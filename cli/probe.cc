#include "cli/probe.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/exit_status.h"
#include "cli/nearest_names.h"
#include "convert/list_operations.h"
#include "convert/messages.h"
#include "datafile/replace_file.h"
#include "sim/failure.h"
#include "sim/integer.h"
#include "sim/utf8_path.h"

namespace fenwold::cli {

namespace {

using sim::MemberPath;
using sim::Object;

// What one read of a member gave.
enum class Shape { kEmpty, kFlag, kText, kNumber, kCollection, kNumbers, kVariable, kObject };

struct Reading {
  Shape shape;
  std::string text;  // the shape, with the value where it is short
};

// What the converter expects of an entry: the object it is asked of, and the
// shape of the answer.
struct Expectation {
  std::string_view entry;
  std::string_view object;
  Shape shape;
};

constexpr std::string_view kCase = "case", kApplication = "application", kFlowsheet = "flowsheet",
                           kOperation = "column operation", kColumnFlowsheet = "column flowsheet",
                           kStage = "column stage", kSeparation = "separation stage",
                           kPumpAround = "pump-around", kCarrier = "fluid carrier",
                           kPackage = "fluid package", kStream = "stream", kFluid = "fluid",
                           kPhase = "phase";

constexpr Expectation kExpectations[] = {
    {"CaseTitle", kCase, Shape::kText},
    {"CaseValid", kCase, Shape::kFlag},
    {"Application", kCase, Shape::kObject},
    {"Flowsheet", kCase, Shape::kObject},
    {"ProgramBuild", kApplication, Shape::kNumber},
    {"FlowsheetStreamList", kFlowsheet, Shape::kCollection},
    {"FlowsheetBlockList", kFlowsheet, Shape::kCollection},
    {"Operations", kFlowsheet, Shape::kCollection},
    {"Streams", kFlowsheet, Shape::kCollection},
    {"name", kOperation, Shape::kText},
    {"IsValid", kOperation, Shape::kFlag},
    {"TypeName", kOperation, Shape::kText},
    {"VisibleTypeName", kOperation, Shape::kText},
    {"ColumnFlowsheet", kOperation, Shape::kObject},
    {"ColumnFeedList", kOperation, Shape::kCollection},
    {"ColumnProductList", kOperation, Shape::kCollection},
    {"ColumnApplication", kOperation, Shape::kObject},
    {"ColumnConverged", kOperation, Shape::kFlag},
    {"ColumnStageList", kColumnFlowsheet, Shape::kCollection},
    {"ColumnPumpAroundList", kColumnFlowsheet, Shape::kCollection},
    {"FluidCarrierList", kColumnFlowsheet, Shape::kCollection},
    {"FeedColumnStages", kColumnFlowsheet, Shape::kCollection},
    {"LiquidDrawColumnStages", kColumnFlowsheet, Shape::kCollection},
    {"VapourDrawColumnStages", kColumnFlowsheet, Shape::kCollection},
    {"SeparationStage", kStage, Shape::kObject},
    {"StageNumber", kStage, Shape::kNumber},
    {"StageIndex", kSeparation, Shape::kNumber},
    {"StageDrawList", kSeparation, Shape::kCollection},
    {"StageLiquid", kSeparation, Shape::kObject},
    {"StageVapour", kSeparation, Shape::kObject},
    {"StageLiquidFlow", kSeparation, Shape::kVariable},
    {"StageVapourFlow", kSeparation, Shape::kVariable},
    {"FeedStreams", kSeparation, Shape::kCollection},
    {"DrawStreams", kSeparation, Shape::kCollection},
    {"ExternalHeatFlow", kSeparation, Shape::kVariable},
    {"Temperature", kSeparation, Shape::kVariable},
    {"Pressure", kSeparation, Shape::kVariable},
    {"PumpAroundName", kPumpAround, Shape::kText},
    {"PumpAroundDrawStage", kPumpAround, Shape::kObject},
    {"PumpAroundReturnStage", kPumpAround, Shape::kObject},
    {"PumpAroundDrawStream", kPumpAround, Shape::kObject},
    {"PumpAroundReturnStream", kPumpAround, Shape::kObject},
    {"FluidPackage", kCarrier, Shape::kObject},
    {"Components", kPackage, Shape::kCollection},
    {"IsEnergyStream", kStream, Shape::kFlag},
    {"StreamTemperature", kStream, Shape::kVariable},
    {"StreamPressure", kStream, Shape::kVariable},
    {"StreamMolarFlow", kStream, Shape::kVariable},
    {"StreamVapourFraction", kStream, Shape::kNumber},
    {"StreamFluid", kStream, Shape::kObject},
    {"StreamComponentList", kStream, Shape::kCollection},
    {"StreamAttachedList", kStream, Shape::kCollection},
    {"UpstreamOpers", kStream, Shape::kCollection},
    {"DownstreamOpers", kStream, Shape::kCollection},
    {"FluidPhaseList", kFluid, Shape::kCollection},
    {"MolarDensity", kFluid, Shape::kVariable},
    {"MolecularWeightValue", kFluid, Shape::kNumber},
    {"MolarFractionsValue", kPhase, Shape::kNumbers},
    {"PhaseType", kPhase, Shape::kNumber},
    {"MolarEnthalpy", kPhase, Shape::kVariable},
    {"MolarEntropy", kPhase, Shape::kVariable},
    {"SurfaceTension", kPhase, Shape::kVariable},
};

const Expectation* ExpectationOf(std::string_view entry) {
  for (const Expectation& expectation : kExpectations)
    if (expectation.entry == entry) return &expectation;
  return nullptr;
}

std::string_view ShapeName(Shape shape) {
  switch (shape) {
    case Shape::kEmpty:
      return "the empty reference";
    case Shape::kFlag:
      return "a flag";
    case Shape::kText:
      return "a text";
    case Shape::kNumber:
      return "a number";
    case Shape::kCollection:
      return "a collection";
    case Shape::kNumbers:
      return "an array of numbers";
    case Shape::kVariable:
      return "a variable";
    case Shape::kObject:
      return "an object";
  }
  return "";
}

// Whether `got` serves where `expected` is asked for. A flag may come as a
// number (0 is false), and any object serves where an object is expected.
bool Serves(Shape got, Shape expected) {
  if (got == expected) return true;
  if (expected == Shape::kFlag) return got == Shape::kNumber;
  if (expected == Shape::kObject) return got == Shape::kCollection || got == Shape::kVariable;
  return false;
}

// A failure that ends the session (the simulator gone, a call unanswered
// too long, the user's stop) is no answer to the question asked: every
// handler of the probe passes it on, so that no later call is made and the
// probe ends as a conversion would (Probe). Called within a handler.
void ThrowOnIfEnded(const Failure& failure) {
  if (failure.cause() != Failure::Cause::kCall) throw;
}

// What a value is, told by asking it as each shape in turn: a value answers
// as its own shape and fails as the others, which is how the interface tells
// shapes apart. A flag and a number are told apart by the value's own type
// (`access.is_flag`), since a backend may read a whole number as a flag and a
// flag as a number. Count, IsKnown are one call of the simulator each.
Reading Read(const Object& value, const MemberAccess& access) {
  if (value.IsEmpty()) return {Shape::kEmpty, "the empty reference"};
  if (access.is_flag(value)) return {Shape::kFlag, value.Boolean() ? "flag true" : "flag false"};
  try {
    return {Shape::kText, "text \"" + value.Text() + "\""};
  } catch (const Failure& failure) {  // not a text: asked as the next shape
    ThrowOnIfEnded(failure);
  }
  try {
    std::ostringstream number;
    number << "number " << value.Number();
    return {Shape::kNumber, number.str()};
  } catch (const Failure& failure) {  // not a number
    ThrowOnIfEnded(failure);
  }
  try {
    return {Shape::kCollection, "collection of " + std::to_string(value.Count())};
  } catch (const Failure& failure) {  // not a collection
    ThrowOnIfEnded(failure);
  }
  try {
    return {Shape::kNumbers, "array of " + std::to_string(value.Numbers().size()) + " numbers"};
  } catch (const Failure& failure) {  // not an array
    ThrowOnIfEnded(failure);
  }
  try {
    return {Shape::kVariable, value.IsKnown() ? "variable, known" : "variable, not known"};
  } catch (const Failure& failure) {  // not a variable
    ThrowOnIfEnded(failure);
  }
  return {Shape::kObject, "object"};
}

// What asking for a member path gave: its value, read once; or the member the
// server does not know; or a lookup or read that failed, with its reason.
// Except where a lookup failed, also the last member looked up (the one not
// known, or the path's last), the object it was looked up on and the members
// of the path before it.
struct Asked {
  enum class Outcome { kRead, kNotKnown, kLookupFailed, kReadFailed };
  Outcome outcome;
  Object value;        // kRead
  std::string reason;  // the others
  std::string member;
  Object holder;
  MemberPath above;
};

bool IsObject(Shape shape) { return Serves(shape, Shape::kObject); }

class Prober {
 public:
  Prober(const sim::MemberMap& members, const MemberAccess& access)
      : members_(members), access_(access) {}

  // Reaches the objects probed, from the case down.
  void Reach(const Object& the_case, std::ostream& err);

  // One line per entry and candidate; the settled candidate of each entry
  // (or none) in `settled`.
  void ProbeEntries(std::ostream& out, std::map<std::string, std::string>& settled,
                    std::vector<std::string>& unsettled);

 private:
  // The value at `path` from `from`, each member checked by name first and
  // read only when the server knows it.
  Asked Ask(const Object& from, const MemberPath& path) const {
    Object value = from;
    for (std::size_t i = 0; i < path.size(); ++i) {
      const std::string& member = path[i];
      const MemberPath above(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(i));
      bool known = false;
      try {
        known = access_.knows(value, member);
      } catch (const Failure& failure) {
        ThrowOnIfEnded(failure);
        return {Asked::Outcome::kLookupFailed,
                Object(),
                "the lookup of \"" + member + "\" failed: " + failure.what(),
                {},
                Object(),
                {}};
      }
      if (!known)
        return {Asked::Outcome::kNotKnown,
                Object(),
                "the simulator knows no member \"" + member + "\" here",
                member,
                value,
                above};
      Object holder = value;
      try {
        value = access_.read(value, member);
      } catch (const Failure& failure) {
        ThrowOnIfEnded(failure);
        return {Asked::Outcome::kReadFailed, Object(), failure.what(), member, holder, above};
      }
      if (i + 1 == path.size())
        return {Asked::Outcome::kRead, value, {}, member, std::move(holder), above};
    }
    return {Asked::Outcome::kRead, value, {}, {}, Object(), {}};  // an empty path
  }

  // Under an entry that did not settle, a line each (begun with a line
  // break) for the objects its candidates looked their last member up on
  // (the entry's object, or one below it): the members its type has,
  // nearest to those names first.
  void ListMembers(std::ostream& out, std::string_view label,
                   const std::vector<Asked>& answers) const {
    // By the path from the entry's object, in the order first met.
    std::vector<std::pair<std::string, std::vector<std::string>>> wanted;
    std::vector<Object> holders;
    for (const Asked& asked : answers) {
      if (asked.holder.IsEmpty()) continue;  // the lookup failed: nothing to go by
      const std::string above = sim::JoinMemberPath(asked.above);
      auto group = std::find_if(wanted.begin(), wanted.end(),
                                [&](const auto& known) { return known.first == above; });
      if (group == wanted.end()) {
        wanted.emplace_back(above, std::vector<std::string>{});
        holders.push_back(asked.holder);
        group = wanted.end() - 1;
      }
      group->second.push_back(asked.member);
    }
    for (std::size_t k = 0; k < wanted.size(); ++k) {
      const std::string object = wanted[k].first.empty()
                                     ? "the " + std::string(label)
                                     : wanted[k].first + " of the " + std::string(label);
      out << "\n  members of " << object;
      try {
        const std::vector<std::string> names = access_.members(holders[k]);
        if (names.empty()) {
          out << ": not told (the simulator gives no type information for it)";
          continue;
        }
        out << ", nearest first:";
        const char* separator = " ";
        for (const std::string& name : NearestFirst(names, wanted[k].second)) {
          out << separator << name;
          separator = ", ";
        }
      } catch (const Failure& failure) {
        ThrowOnIfEnded(failure);
        out << ": not told (" << failure.what() << ")";
      }
    }
  }

  // The object the first candidate of `entry` that gives one gives, from the
  // object labelled `from`, kept under `label`; otherwise why none did.
  Object Follow(std::string_view from, std::string_view entry, std::string_view label) {
    const auto source = objects_.find(std::string(from));
    if (source == objects_.end()) {
      unreached_[std::string(label)] = "the " + std::string(from) + " was not reached";
      return Object();
    }
    std::string reasons;
    for (const MemberPath& path : members_.Candidates(entry)) {
      const Asked asked = Ask(source->second, path);
      std::string reason = asked.reason;
      if (asked.outcome == Asked::Outcome::kRead) {
        const Reading reading = Read(asked.value, access_);
        if (IsObject(reading.shape)) return Keep(label, asked.value);
        reason = reading.text;
      }
      reasons.append(reasons.empty() ? "" : "; ").append(sim::JoinMemberPath(path) + ": " + reason);
    }
    unreached_[std::string(label)] = std::string(entry) + " gave no object (" + reasons + ")";
    return Object();
  }

  // The collection kept under `from`; null, with `label` noted as not
  // reached, when it was not reached.
  const Object* Reached(std::string_view from, std::string_view label) {
    const auto source = objects_.find(std::string(from));
    if (source != objects_.end()) return &source->second;
    unreached_[std::string(label)] = "the " + std::string(from) + " were not reached";
    return nullptr;
  }

  // Item(0) of the collection kept under `from`, kept under `label`.
  Object First(std::string_view from, std::string_view label) {
    const Object* source = Reached(from, label);
    if (source == nullptr) return Object();
    try {
      if (source->Count() > 0) return Keep(label, source->Item(Integer{0}));
      unreached_[std::string(label)] = "there are no " + std::string(from);
    } catch (const Failure& failure) {
      ThrowOnIfEnded(failure);
      unreached_[std::string(label)] = failure.what();
    }
    return Object();
  }

  // The first stream of the collection kept under `from` that is a material
  // stream (IsEnergyStream false), kept under `label`: the stream entries,
  // and those of its fluid and phase, are asked of a stream that has a fluid.
  // A stream whose kind cannot be told stops the search, saying why.
  Object FirstMaterial(std::string_view from, std::string_view label) {
    const Object* source = Reached(from, label);
    if (source == nullptr) return Object();
    try {
      const Integer count = ToInteger(source->Count(), "the number of " + std::string(from));
      for (Integer i = 0; i < count; ++i) {
        Object stream = source->Item(i);
        std::string reason;
        const std::optional<bool> energy = IsEnergy(stream, reason);
        if (energy == false) return Keep(label, stream);
        if (!energy) {
          unreached_[std::string(label)] =
              "whether the item at position " + std::to_string(i) + " of the " + std::string(from) +
              " is an energy stream could not be told (" + reason + ")";
          return Object();
        }
      }
      unreached_[std::string(label)] = "there is no material stream among the " + std::string(from);
    } catch (const Failure& failure) {
      ThrowOnIfEnded(failure);
      unreached_[std::string(label)] = failure.what();
    }
    return Object();
  }

  // Whether `stream` is an energy stream, as the first candidate of
  // IsEnergyStream that answers a flag (or a number, 0 being false) says;
  // nullopt, with the answers of the candidates in `reason`, when none does.
  std::optional<bool> IsEnergy(const Object& stream, std::string& reason) const {
    for (const MemberPath& path : members_.Candidates("IsEnergyStream")) {
      const Asked asked = Ask(stream, path);
      std::string answer = asked.reason;
      if (asked.outcome == Asked::Outcome::kRead) {
        const Reading reading = Read(asked.value, access_);
        if (reading.shape == Shape::kFlag) return asked.value.Boolean();
        if (reading.shape == Shape::kNumber) return asked.value.Number() != 0;
        answer = reading.text;
      }
      reason.append(reason.empty() ? "" : "; ").append(sim::JoinMemberPath(path) + ": " + answer);
    }
    return std::nullopt;
  }

  Object Keep(std::string_view label, Object object) {
    if (!object.IsEmpty()) objects_[std::string(label)] = object;
    return object;
  }

  const sim::MemberMap& members_;
  const MemberAccess& access_;
  std::map<std::string, Object, std::less<>> objects_;
  std::map<std::string, std::string, std::less<>> unreached_;
};

void Prober::Reach(const Object& the_case, std::ostream& err) {
  Keep(kCase, the_case);
  Follow(kCase, "Application", kApplication);
  Follow(kCase, "Flowsheet", kFlowsheet);
  Follow(kFlowsheet, "Operations", "operations");
  try {
    const std::vector<ConvertibleOperation> columns = ListConvertibleOperations(the_case);
    if (columns.empty()) {
      unreached_[std::string(kOperation)] = "the case has no convertible column";
    } else if (const auto operations = objects_.find("operations"); operations != objects_.end()) {
      Keep(kOperation, operations->second.Item(columns.front().name));
      err << "Probing on the column '" << columns.front().name << "'.\n";
    }
  } catch (const Failure& failure) {
    ThrowOnIfEnded(failure);
    unreached_[std::string(kOperation)] = failure.what();
  }
  Follow(kOperation, "ColumnFlowsheet", kColumnFlowsheet);
  Follow(kColumnFlowsheet, "ColumnStageList", "column stages");
  First("column stages", kStage);
  Follow(kStage, "SeparationStage", kSeparation);
  Follow(kColumnFlowsheet, "ColumnPumpAroundList", "pump-arounds");
  First("pump-arounds", kPumpAround);
  Follow(kColumnFlowsheet, "FluidCarrierList", "fluid carriers");
  First("fluid carriers", kCarrier);
  Follow(kCarrier, "FluidPackage", kPackage);
  // A product rather than a feed (a column's feeds are often energy streams
  // first), and the first that is a material stream: an energy stream has no
  // fluid.
  Follow(kOperation, "ColumnProductList", "products");
  FirstMaterial("products", kStream);
  Follow(kStream, "StreamFluid", kFluid);
  Follow(kFluid, "FluidPhaseList", "phases");
  First("phases", kPhase);
}

void Prober::ProbeEntries(std::ostream& out, std::map<std::string, std::string>& settled,
                          std::vector<std::string>& unsettled) {
  out << "member\tcandidate\tobject\tknown\tread\n";
  for (const sim::MemberEntry& entry : members_.Entries()) {
    const Expectation* expected = ExpectationOf(entry.name);
    if (expected == nullptr) continue;  // warned of when the table was read
    const std::string object_label(expected->object);
    const auto object = objects_.find(object_label);
    std::optional<std::string> chosen;
    std::vector<Asked> answers;
    for (const MemberPath& path : entry.candidates) {
      const std::string candidate = sim::JoinMemberPath(path);
      out << entry.name << '\t' << candidate << '\t' << object_label << '\t';
      if (object == objects_.end()) {
        out << "-\tnot reached: " << unreached_[object_label] << '\n';
        continue;
      }
      const Asked& asked = answers.emplace_back(Ask(object->second, path));
      switch (asked.outcome) {
        case Asked::Outcome::kRead: {
          const Reading reading = Read(asked.value, access_);
          out << "known\t" << reading.text << '\n';
          if (!chosen && Serves(reading.shape, expected->shape)) chosen = candidate;
          break;
        }
        case Asked::Outcome::kNotKnown:
          out << "not known\t-\n";
          break;
        // Whether the server knows the path is not told: not said either way.
        case Asked::Outcome::kLookupFailed:
          out << "not told\t" << asked.reason << '\n';
          break;
        case Asked::Outcome::kReadFailed:
          out << "known\tfailed: " << asked.reason << '\n';
          break;
      }
    }
    if (chosen) {
      settled[entry.name] = *chosen;
    } else {
      unsettled.push_back(entry.name + ": no candidate answered as " +
                          std::string(ShapeName(expected->shape)) + " on the " + object_label +
                          " (" + sim::JoinCandidates(entry.candidates) + ")");
      std::ostringstream listed;
      ListMembers(listed, object_label, answers);
      unsettled.back() += listed.str();
    }
  }
}

// Writes the member file: `settled`, with the table's application class.
// Throws Failure when FILE exists and is no member file, or cannot be written.
void WriteMap(const std::string& file, const sim::MemberMap& members,
              const std::map<std::string, std::string>& settled) {
  const std::filesystem::path path = PathFromUtf8(file);
  std::error_code error;
  if (std::filesystem::exists(path, error)) {
    try {
      sim::MemberMap::FromFile(file);
    } catch (const Failure& failure) {
      throw Failure("\"" + file + "\" exists and is not a member file, so it is not replaced (" +
                    failure.what() + ")");
    }
  }
  nlohmann::ordered_json map = {{"format", "fenwold-members/1"},
                                {"applicationClass", members.ApplicationClass()},
                                {"members", nlohmann::ordered_json::object()}};
  // An entry replaces the table's whole: what the table says beyond the
  // path is kept.
  for (const auto& [entry, candidate] : settled) {
    nlohmann::ordered_json& written = map["members"][entry];
    written = {{"path", candidate},
               {"confidence", "confirmed"},
               {"note", "answered in the expected shape when probed"}};
    if (members.MaterialStreamsOnly(entry)) written["materialStreamsOnly"] = true;
  }
  // A file that was there is replaced whole or not at all.
  ReplaceFile(file, map.dump(2) + "\n");
}

}  // namespace

int Probe(const sim::Object& the_case, const sim::MemberMap& members, const MemberAccess& access,
          const std::optional<std::string>& write_map, std::ostream& out, std::ostream& err) {
  Prober prober(members, access);
  std::map<std::string, std::string> settled;
  std::vector<std::string> unsettled;
  try {
    prober.Reach(the_case, err);
    prober.ProbeEntries(out, settled, unsettled);
  } catch (const Failure& failure) {
    // A failure that ended the session (ThrowOnIfEnded): the answers so far
    // are no report of the simulator's members, and FILE is neither written
    // nor replaced.
    if (failure.cause() == Failure::Cause::kCall) throw;
    out << std::flush;
    if (failure.cause() == Failure::Cause::kStopped) {
      err << messages::kStopped << '\n';
      return kExitInterrupted;
    }
    err << (failure.cause() == Failure::Cause::kNoAnswer ? messages::kNoAnswer
                                                         : messages::kSimulatorGone)
        << '\n'
        << messages::Sentence(failure.what()) << '\n';
    return kExitEnded;
  }
  out << "\nsettled\n";
  for (const auto& [entry, candidate] : settled) out << entry << '\t' << candidate << '\n';
  if (!unsettled.empty()) {
    out << "\nnot settled\n";
    for (const std::string& line : unsettled) out << line << '\n';
  }
  if (!write_map) return kExitSaved;
  try {
    WriteMap(*write_map, members, settled);
  } catch (const Failure& failure) {
    err << "The member file was not written: " << failure.what() << '\n';
    return kExitEnded;
  }
  err << "Member file written: " << *write_map << " (" << settled.size() << " entries settled, "
      << unsettled.size() << " not)\n";
  return kExitSaved;
}

}  // namespace fenwold::cli
