#include "cli/record.h"

#include <filesystem>
#include <system_error>

#include "datafile/replace_file.h"
#include "sim/failure.h"
#include "sim/recorded_document.h"
#include "sim/utf8_path.h"

namespace fenwold::cli {

namespace {

// Whether `a` and `b` name the same file: compared as files where both
// exist (links followed), else by their names with what exists resolved.
bool SameFile(const std::string& a_utf8, const std::string& b_utf8) {
  const std::filesystem::path a = PathFromUtf8(a_utf8);
  const std::filesystem::path b = PathFromUtf8(b_utf8);
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  std::error_code ec_a, ec_b;
  const auto ca = std::filesystem::weakly_canonical(a, ec_a);
  const auto cb = std::filesystem::weakly_canonical(b, ec_b);
  return !ec_a && !ec_b && ca == cb;
}

}  // namespace

std::optional<std::string> RecordPathProblem(const std::string& record,
                                             const std::string& case_path,
                                             const std::string& output) {
  if (SameFile(record, case_path))
    return "The recording would replace the case file " + case_path + "; choose another file.";
  if (SameFile(record, output))
    return "The recording would replace the column data file " + output + "; choose another file.";
  return std::nullopt;
}

int WriteRecording(const sim::RecordingSimulator& recorder, const std::string& record, int status,
                   std::ostream& err) {
  const std::shared_ptr<const sim::Recording> recording = recorder.LastRecording();
  if (!recording) {
    err << "No recording was written: the simulator opened no case.\n";
    return status;
  }
  const sim::RecordedDocument document = sim::WriteRecordedDocument(*recording);
  try {
    ReplaceFile(record, document.text);
  } catch (const Failure& failure) {
    err << "The recording was not written: " << failure.what() << '\n';
    return kExitNotRecorded;
  }
  if (!document.inexact.empty()) {
    err << "The recording may answer otherwise than the simulator did:\n";
    for (const std::string& place : document.inexact) err << "  " << place << '\n';
  }
  return status;
}

}  // namespace fenwold::cli
