#ifndef FENWOLD_SIM_CASE_FILE_H_
#define FENWOLD_SIM_CASE_FILE_H_

// Reading a case document file into memory, whole, for the built-in
// simulator. The one place where the file system is asked for a case.

#include <cstdint>
#include <string>

namespace fenwold::sim {

// The largest case document that is opened: 64 MiB, about eight times the
// largest column met so far (1,000 stages and 101 components make 7.5 MB).
// Parsing takes up to about thirty times a document's size in memory, so the
// limit keeps that within what a desktop has.
inline constexpr std::uintmax_t kMaxCaseDocumentBytes = std::uintmax_t{64} << 20;

// Returns every byte of the file at `path`. Refuses, before reading anything,
// a path that is not a regular file (a folder, a device, a FIFO, which could
// block or never end) and a file above kMaxCaseDocumentBytes. Throws
// Failure("case document "<path>": <reason>").
std::string ReadCaseFile(const std::string& path);

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_CASE_FILE_H_
