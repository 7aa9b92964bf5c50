#ifndef FENWOLD_SIM_MEMBER_MAP_H_
#define FENWOLD_SIM_MEMBER_MAP_H_

// The member table: for each member the converter asks for (a typed operation
// such as StageLiquid, or a member the converter reaches by name such as
// Flowsheet), the member path that answers it on the real simulator's
// automation server. The built-in table (sim/members.json) is compiled in; a
// table file of the same format overrides its entries one by one, so that a
// wrong entry is corrected without a new build.
//
// A table is JSON: {"format": "fenwold-members/1", "applicationClass": text,
// "members": {NAME: {"path": "A.B" | ["A.B", "C", ...], "confidence":
// "confirmed" | "likely" | "guess", "note": text}}}. A list of paths gives
// the candidates, in order: the backend takes, per type of object, the first
// one whose first member the server knows. "materialStreamsOnly": true says
// the answer is a collection of streams whose energy streams the converter
// does not ask for (material_streams.h). In an override file every key is
// optional; an entry there replaces the built-in entry whole.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fenwold::sim {

// The typed operations of the automation interface, which have no member of
// their own name on the real server.
bool IsTypedOperation(std::string_view name);
std::span<const std::string_view> TypedOperations();

// A member path on the server: its members, one Invoke each.
using MemberPath = std::vector<std::string>;

struct MemberEntry {
  std::string name;                    // as the converter asks for it
  std::vector<MemberPath> candidates;  // in order; never empty
  std::string confidence;
  std::string note;
  bool material_streams_only = false;
};

// The largest member file that is read; the built-in table is 6 KB.
inline constexpr std::uintmax_t kMaxMemberFileBytes = std::uintmax_t{1} << 20;

class MemberMap {
 public:
  // The table compiled into the program.
  static MemberMap Builtin();
  // A table from text; `source` names it in failures and in Path's reason.
  // Throws Failure (source and fault) when the text is not a member table:
  // "member table <source> is damaged at line <n>, column <n>: <cause>" when
  // it is no JSON text, the cause in plain words as for a case document
  // (json_fault.h); "member table <source>: <fault>" otherwise.
  static MemberMap FromText(std::string_view json, const std::string& source);
  // A table from a file, read as ReadRegularFile reads (regular_file.h) within
  // kMaxMemberFileBytes, in UTF-8 with or without a byte-order mark or in
  // UTF-16 with one (marked_text.h). Throws Failure naming the file when it
  // cannot be read or is not a member table.
  static MemberMap FromFile(const std::string& path);

  // The table a program uses: the built-in one, overridden by
  // fenwold-members.json in `program_folder` when that file exists, then by
  // `file` when given. Throws Failure naming a file that cannot be used.
  static MemberMap ForProgram(const std::filesystem::path& program_folder,
                              const std::optional<std::string>& file);

  // Entries (and the application class) of `overrides` replace this table's.
  void Override(const MemberMap& overrides);

  // The candidate member paths that may answer `name`, in order (at least
  // one). A name without entry is its own path, except a typed operation:
  // that throws Failure naming it and the table files.
  const std::vector<MemberPath>& Candidates(std::string_view name) const;
  // Whether the answer to `name` is seen without its energy streams.
  bool MaterialStreamsOnly(std::string_view name) const;

  // The program id of the simulator application; empty when no table set it.
  const std::string& ApplicationClass() const { return application_class_; }
  // Every entry, ordered by name.
  std::vector<MemberEntry> Entries() const;
  // What the tables this one was made of hold that is likely a mistake but
  // does no harm to the reading: a key that appears twice in one object, an
  // unknown confidence, a member the converter never asks for. Each names
  // the file and the entry.
  const std::vector<std::string>& Warnings() const { return warnings_; }
  // The tables this one was made of, for messages ("the built-in member
  // table", then each override file).
  const std::string& Sources() const { return sources_; }

 private:
  std::map<std::string, MemberEntry, std::less<>> entries_;
  // The answers of Candidates for names without entry, kept so that a
  // reference to one stays valid as long as the table.
  mutable std::map<std::string, std::vector<MemberPath>, std::less<>> own_names_;
  std::string application_class_;
  std::string sources_;
  std::vector<std::string> warnings_;
};

// "A.B.C" as its members; throws Failure when a member is empty.
MemberPath SplitMemberPath(std::string_view path);
// The members joined by ".".
std::string JoinMemberPath(const MemberPath& path);
// The candidates joined by ", ", for messages.
std::string JoinCandidates(const std::vector<MemberPath>& candidates);

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_MEMBER_MAP_H_
