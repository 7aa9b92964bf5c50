#include "cli/record.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include "datafile/replace_file.h"
#include "sim/failure.h"
#include "sim/recorded_document.h"
#include "sim/utf8_path.h"

namespace fenwold::cli {

namespace {

std::atomic<bool> recording_pending{false};

// The file that writing to `name` replaces: the name made absolute, links
// followed as the file target follows them (a link to a file that does not
// exist yet names the file it would create), and the existing part of its
// folder resolved. Two names of one file that does not exist yet, relative
// or absolute, reached directly or through links, come out equal.
std::filesystem::path FileWritten(const std::filesystem::path& name) {
  std::error_code ec;
  std::filesystem::path file = std::filesystem::absolute(name, ec);
  if (ec) return name.lexically_normal();
  // The system's own limit of hops; a longer chain is refused when written.
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(file, ec); ++hops) {
    const std::filesystem::path target = std::filesystem::read_symlink(file, ec);
    if (ec) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, ec);
  return ec ? file.lexically_normal() : resolved;
}

// Whether writing to `a` and to `b` would reach the same file: compared as
// files where both exist (hard links too), else by the file each name leads to.
bool SameFile(const std::string& a_utf8, const std::string& b_utf8) {
  const std::filesystem::path a = PathFromUtf8(a_utf8);
  const std::filesystem::path b = PathFromUtf8(b_utf8);
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  return FileWritten(a) == FileWritten(b);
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

RecordingUnderWay::RecordingUnderWay() { recording_pending = true; }
RecordingUnderWay::~RecordingUnderWay() { recording_pending = false; }
bool RecordingPending() { return recording_pending.load(); }

}  // namespace fenwold::cli
