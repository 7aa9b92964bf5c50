#ifndef FENWOLD_CLI_RECORD_H_
#define FENWOLD_CLI_RECORD_H_

// --record of the batch tool: the conversion's simulator answers written as
// a case document (sim/recorded_document.h) that converts the same anywhere.

#include <optional>
#include <ostream>
#include <string>

#include "cli/exit_status.h"
#include "sim/recording.h"

namespace fenwold::cli {

// Why the recording may not be written to `record` (it is the case file or
// the column data file, or a link to either), or nothing.
std::optional<std::string> RecordPathProblem(const std::string& record,
                                             const std::string& case_path,
                                             const std::string& output);

// Writes the recording of the case `recorder` opened to `record`, atomically.
// Returns `status`, or kExitNotRecorded when the recording could not be
// written; says on `err` when nothing was recorded, when writing failed, and
// where the document may answer otherwise than the simulator did.
int WriteRecording(const sim::RecordingSimulator& recorder, const std::string& record, int status,
                   std::ostream& err);

// Marks, while it lives, that a conversion is being recorded and its
// recording is not written yet: where the tool ends outside the conversion
// (a call of the simulator that the system could not stop, main_win32.cc),
// it says that no recording was written and exits with kExitNotRecorded.
// Safe to ask from any thread.
class RecordingUnderWay {
 public:
  RecordingUnderWay();
  ~RecordingUnderWay();
  RecordingUnderWay(const RecordingUnderWay&) = delete;
  RecordingUnderWay& operator=(const RecordingUnderWay&) = delete;
};
bool RecordingPending();

// What the tool says when it ends with a recording pending.
inline constexpr const char* kNoRecordingAtEnd =
    "No recording was written: the tool ended before the conversion did.";

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_RECORD_H_
