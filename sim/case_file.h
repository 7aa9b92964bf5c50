#ifndef FENWOLD_SIM_CASE_FILE_H_
#define FENWOLD_SIM_CASE_FILE_H_

// Reading a case document file into memory, whole, for the built-in
// simulator. The one place where the file system is asked for a case.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fenwold::sim {

// The largest case document that is opened: 24 MiB, three times the largest
// column met so far (1,000 stages and 101 components make 7.5 MB). Opening
// takes up to about 75 times a document's size in memory (a document of
// nothing but empty objects; a column's takes about 30 times), so the limit
// keeps that under 2 GB (1.8 GB measured).
inline constexpr std::uintmax_t kMaxCaseDocumentBytes = std::uintmax_t{24} << 20;

// What a file given as a case is, told by its first bytes: a case document
// (its first character after blanks opens a JSON object, or it is blank: the
// built-in simulator opens it, also when the text has a byte-order mark or is
// UTF-16, to say how to save it again), a case saved by the simulator (it
// begins with "SimulationCase"), or neither.
enum class CaseFileKind { kCaseDocument, kSimulatorCase, kNeither };
CaseFileKind KindOfCaseFile(std::string_view head);
// The kind of the file at `path` by its first bytes; nullopt when it is no
// regular file or cannot be read.
std::optional<CaseFileKind> KindOfCaseFileAt(const std::string& path);

// Returns every byte of the file at `path`, as ReadRegularFile reads it
// (regular_file.h), within kMaxCaseDocumentBytes. Throws
// Failure("there is no file "<path>"") when nothing has that name,
// Failure("case document "<path>": cannot be read: <reason>"), and, naming
// the path, says what the bytes are when they cannot be a case document (the
// file is empty, is text with a byte-order mark, text in UTF-16, a case saved
// by the simulator itself, or another text or binary file), with what the user
// can open instead.
std::string ReadCaseFile(const std::string& path);

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_CASE_FILE_H_
