/*
 * Loads member tables from JSON text or files into a MemberMap, merges them and answers which
 * member paths to try for a name. FromText locates any fault in the JSON text first, then parses
 * while noting keys given twice, then checks each entry. It throws Failure for faults and keeps
 * warnings for harmless oddities. FromFile removes a byte-order mark before FromText. ForProgram
 * layers the built-in table, a file beside the program and an optional file through Override, each
 * later entry replacing an earlier one whole.
 */
#include "sim/member_map.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "sim/failure.h"
#include "sim/json_fault.h"
#include "sim/marked_text.h"
#include "sim/regular_file.h"

namespace fenwold::sim {

// sim/members.json, compiled in by the build.
extern const std::string_view kBuiltinMemberTable;

namespace {

using json = nlohmann::json;

constexpr std::string_view kFormat = "fenwold-members/1";
constexpr std::string_view kBuiltinSource = "the built-in member table";

// Names that must have an entry: without one, Candidates throws rather than using the name as its
// own path. FromText never warns about an override entry with one of these names.
constexpr std::string_view kTypedOperations[] = {"CaseTitle",
                                                 "CaseValid",
                                                 "FlowsheetStreamList",
                                                 "FlowsheetBlockList",
                                                 "FluidCarrierList",
                                                 "ColumnFeedList",
                                                 "ColumnProductList",
                                                 "ColumnApplication",
                                                 "ColumnConverged",
                                                 "ColumnStageList",
                                                 "ColumnPumpAroundList",
                                                 "StageIndex",
                                                 "StageDrawList",
                                                 "StageLiquid",
                                                 "StageVapour",
                                                 "StageLiquidFlow",
                                                 "StageVapourFlow",
                                                 "PumpAroundName",
                                                 "PumpAroundDrawStage",
                                                 "PumpAroundReturnStage",
                                                 "PumpAroundDrawStream",
                                                 "PumpAroundReturnStream",
                                                 "StreamTemperature",
                                                 "StreamPressure",
                                                 "StreamMolarFlow",
                                                 "StreamVapourFraction",
                                                 "StreamFluid",
                                                 "StreamComponentList",
                                                 "StreamAttachedList",
                                                 "FluidPhaseList"};

// An unknown confidence only adds a warning; an absent one reads as empty and is accepted.
constexpr std::string_view kConfidences[] = {"confirmed", "likely", "guess"};

// Every structural fault gets the same prefix, e.g. member table "a.json": "members" must be an
// object.
[[noreturn]] void Bad(const std::string& source, const std::string& cause) {
  throw Failure("member table " + source + ": " + cause);
}

// Points into `object` and is valid only as long as it lives; null when the key is absent.
const json* Optional(const json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::string TextAt(const json& object, const char* key, const std::string& where,
                   const std::string& source) {
  const json* value = Optional(object, key);
  // An absent key reads as the empty text, so a table without "format" fails the format check.
  if (value == nullptr) return {};
  if (!value->is_string()) Bad(source, where + "\"" + key + "\" must be a text");
  return value->get<std::string>();
}

// The "path" of an entry: one path, or a non-empty list of paths.
std::vector<MemberPath> CandidatesAt(const json& entry, const std::string& where,
                                     const std::string& source) {
  const json* path = Optional(entry, "path");
  if (path == nullptr) Bad(source, where + "an entry has a \"path\"");
  std::vector<const json*> texts;
  // A single text and a list are gathered into one list, so both pass the same checks below. An
  // empty list is refused, since an entry needs at least one candidate.
  if (path->is_array()) {
    for (const json& candidate : *path) texts.push_back(&candidate);
  } else {
    texts.push_back(path);
  }
  if (texts.empty()) Bad(source, where + "\"path\" lists no candidate");
  std::vector<MemberPath> candidates;
  for (const json* text : texts) {
    if (!text->is_string()) Bad(source, where + "\"path\" must be a text or a list of texts");
    try {
      candidates.push_back(SplitMemberPath(text->get<std::string>()));
    } catch (const Failure& failure) {
      // The reason for a bad path text such as "A..B" is prefixed with the member's name.
      Bad(source, where + failure.what());
    }
  }
  return candidates;
}

}  // namespace

std::span<const std::string_view> TypedOperations() { return kTypedOperations; }

bool IsTypedOperation(std::string_view name) {
  return std::find(std::begin(kTypedOperations), std::end(kTypedOperations), name) !=
         std::end(kTypedOperations);
}

MemberPath SplitMemberPath(std::string_view path) {
  MemberPath members;
  std::size_t start = 0;
  // Splits at each dot. When no dot is left, dot - start is huge and substr takes the rest.
  // "Flowsheet.Streams" gives {"Flowsheet", "Streams"}, while "", ".A", "A." and "A..B" each meet
  // an empty member and throw.
  while (true) {
    const std::size_t dot = path.find('.', start);
    const std::string_view member = path.substr(start, dot - start);
    if (member.empty())
      throw Failure("the member path \"" + std::string(path) + "\" has an empty member");
    members.emplace_back(member);
    if (dot == std::string_view::npos) return members;
    start = dot + 1;
  }
}

std::string JoinMemberPath(const MemberPath& path) {
  std::string text;
  for (const std::string& member : path) text.append(text.empty() ? "" : ".").append(member);
  return text;
}

std::string JoinCandidates(const std::vector<MemberPath>& candidates) {
  std::string text;
  for (const MemberPath& path : candidates)
    text.append(text.empty() ? "" : ", ").append(JoinMemberPath(path));
  return text;
}

MemberMap MemberMap::Builtin() {
  return FromText(kBuiltinMemberTable, std::string(kBuiltinSource));
}

MemberMap MemberMap::FromText(std::string_view text, const std::string& source) {
  MemberMap map;
  // JSON lets a key appear twice in one object, and the parser keeps the
  // last: say so, since the first is what a reader of the file may believe.
  std::vector<std::set<std::string>> keys;
  // Keeps one set of keys per open object, innermost last, so the same key in two different
  // objects is no duplicate. Returning true keeps every parsed value.
  const auto note_duplicates = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) keys.emplace_back();
    if (event == json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
    if (event == json::parse_event_t::key && !keys.empty() &&
        !keys.back().insert(parsed.get<std::string>()).second)
      map.warnings_.push_back("member table " + source + ": the key \"" +
                              parsed.get<std::string>() +
                              "\" appears twice in one object; the last one counts");
    return true;
  };
  // A fault of the JSON text is told as for a case document: where, and what
  // was expected there.
  if (const std::optional<JsonFault> fault = FindJsonFault(text))
    throw Failure("member table " + source + " is damaged at line " + std::to_string(fault->line) +
                  ", column " + std::to_string(fault->column) + ": " + fault->cause);
  json doc;
  try {
    doc = json::parse(text, note_duplicates);
  } catch (const json::exception&) {  // not met: the text has been found sound above
    Bad(source, "it cannot be read as JSON");
  }
  if (!doc.is_object()) Bad(source, "a member table is a JSON object");
  if (TextAt(doc, "format", "", source) != kFormat)
    Bad(source, "\"format\" must be \"" + std::string(kFormat) + "\"");
  map.sources_ = source;
  map.application_class_ = TextAt(doc, "applicationClass", "", source);
  const json* members = Optional(doc, "members");
  // A table without "members" is valid and holds no entries; an override file may set only the
  // application class.
  if (members == nullptr) return map;
  if (!members->is_object()) Bad(source, "\"members\" must be an object");
  for (const auto& [name, entry] : members->items()) {
    const std::string where = "member \"" + name + "\": ";
    if (!entry.is_object()) Bad(source, where + "an entry is an object with a \"path\"");
    MemberEntry parsed{
        name, {}, TextAt(entry, "confidence", where, source), TextAt(entry, "note", where, source)};
    if (!parsed.confidence.empty() && std::find(std::begin(kConfidences), std::end(kConfidences),
                                                parsed.confidence) == std::end(kConfidences))
      map.warnings_.push_back("member table " + source + ": " + where + "the confidence \"" +
                              parsed.confidence +
                              "\" is none of \"confirmed\", \"likely\", \"guess\"");
    parsed.candidates = CandidatesAt(entry, where, source);
    if (const json* only = Optional(entry, "materialStreamsOnly")) {
      if (!only->is_boolean()) Bad(source, where + "\"materialStreamsOnly\" must be true or false");
      parsed.material_streams_only = only->get<bool>();
    }
    // The parser has already kept one value per key, so each name arrives once; std::map keeps the
    // entries ordered by name.
    map.entries_[name] = std::move(parsed);
  }
  // A name the converter never asks for (a misspelt one, say) corrects
  // nothing; the built-in table names every member the converter asks for
  // under a name of its own.
  if (source != kBuiltinSource) {
    // The built-in table is not checked against itself: Builtin calls FromText, and that call
    // would call Builtin again, endlessly.
    const MemberMap builtin = Builtin();
    for (const auto& [name, entry] : map.entries_)
      if (!IsTypedOperation(name) && !builtin.entries_.contains(name))
        map.warnings_.push_back("member table " + source + ": member \"" + name +
                                "\" is not a member the converter asks for; it changes nothing");
  }
  return map;
}

MemberMap MemberMap::FromFile(const std::string& path) {
  std::string text;
  try {
    // A read failure is thrown again with the file named: member table "p": cannot be read:
    // followed by the reason.
    text = ReadRegularFile(path, {kMaxMemberFileBytes, "member file"});
  } catch (const Failure& failure) {
    Bad("\"" + path + "\"", std::string("cannot be read: ") + failure.what());
  }
  // As Notepad may have saved it: with a byte-order mark, or as "Unicode".
  try {
    // Done before parsing, so a UTF-16 file is parsed as UTF-8 and a UTF-8 mark never reaches the
    // parser.
    text = Utf8OfMarkedText(text);
  } catch (const Failure& failure) {
    Bad("\"" + path + "\"", failure.what());
  }
  return FromText(text, "\"" + path + "\"");
}

MemberMap MemberMap::ForProgram(const std::filesystem::path& program_folder,
                                const std::optional<std::string>& file) {
  MemberMap map = Builtin();
  const std::filesystem::path beside = program_folder / "fenwold-members.json";
  std::error_code error;
  // The error_code overload answers false when the check itself fails, so a folder that cannot be
  // inspected counts as having no file beside the program.
  if (std::filesystem::exists(beside, error))
    map.Override(FromFile(reinterpret_cast<const char*>(beside.u8string().c_str())));
  if (file) map.Override(FromFile(*file));
  return map;
}

void MemberMap::Override(const MemberMap& overrides) {
  // An entry replaces the old one whole, so an override giving only "path" drops the built-in
  // confidence, note and materialStreamsOnly.
  for (const auto& [name, entry] : overrides.entries_) entries_[name] = entry;
  warnings_.insert(warnings_.end(), overrides.warnings_.begin(), overrides.warnings_.end());
  // An override without an application class keeps the current one.
  if (!overrides.application_class_.empty()) application_class_ = overrides.application_class_;
  // Sources are joined with " and ", e.g. the built-in member table and "a.json".
  sources_ += (sources_.empty() ? "" : " and ") + overrides.sources_;
}

const std::vector<MemberPath>& MemberMap::Candidates(std::string_view name) const {
  const auto it = entries_.find(name);
  if (it != entries_.end()) return it->second.candidates;
  // A typed operation has no member of that name on the server, so it is refused rather than tried
  // as its own path. The failure lists the tables read.
  if (IsTypedOperation(name))
    throw Failure("the typed operation \"" + std::string(name) + "\" has no entry in " + sources_ +
                  ": add its member path there");
  // The fallback {name} is built once and cached in own_names_, e.g. "Flowsheet" gives
  // {{"Flowsheet"}}. Later insertions into a std::map leave references to its elements valid, so
  // the returned reference stays usable.
  auto own = own_names_.find(name);
  if (own == own_names_.end())
    own = own_names_.emplace(std::string(name), std::vector<MemberPath>{{std::string(name)}}).first;
  return own->second;
}

bool MemberMap::MaterialStreamsOnly(std::string_view name) const {
  const auto it = entries_.find(name);
  // A name without an entry is seen with its energy streams.
  return it != entries_.end() && it->second.material_streams_only;
}

std::vector<MemberEntry> MemberMap::Entries() const {
  std::vector<MemberEntry> entries;
  entries.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) entries.push_back(entry);
  return entries;
}

}  // namespace fenwold::sim
