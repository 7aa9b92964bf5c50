/*
 * Answers the conversion's dialogs from the command-line choices and writes every message to the
 * error stream. One progress line is kept on that stream, and each message clears it first.
 * ShowProgress and ClearProgress share `progress_width_`, the number of characters currently on
 * that line. SaveDialog compares the column about to be saved with -c and remembers a mismatch for
 * WrongColumn.
 */
#include "cli/cli_ui.h"

#include <algorithm>

#include "cli/interrupt.h"

namespace fenwold::cli {

namespace {

// Progress is redrawn at most once per 100 ms, that is, ten times a second.
constexpr std::chrono::milliseconds kProgressInterval{100};

}  // namespace

// The case path from the command line answers every open dialog, whatever the filter.
std::string CliUi::OpenDialog(std::string_view) { return case_path_; }

bool CliUi::StopRequested() { return Interrupted(); }

std::string CliUi::SaveDialog(std::string_view) {
  ClearProgress();
  // Without -c or without the callback, no comparison is made and the output path is the answer.
  if (column_ && saved_column_) {
    const std::string saved = saved_column_();
    if (saved != *column_) {
      err_ << "The column converted is '" << saved << "', not '" << *column_
           << "' as -c asks: nothing was saved.\n";
      wrong_column_ = true;
      return {};
    }
  }
  return output_path_;
}

void CliUi::Box(std::string_view text) {
  ClearProgress();
  std::string lines(text);
  // Each carriage return becomes a newline, so a CR LF break becomes two newlines: an empty line
  // between the two parts.
  std::replace(lines.begin(), lines.end(), '\r', '\n');
  err_ << lines << '\n';
}

void CliUi::ShowMessage(std::string_view text) { Box(text); }
void CliUi::ShowInformation(std::string_view text) { Box(text); }
void CliUi::ShowWarning(std::string_view text) { Box(text); }
void CliUi::ShowError(std::string_view text) { Box(text); }

std::optional<std::string> CliUi::Pick(const std::vector<std::string>& names) {
  ClearProgress();
  // -c wins only when its name is among the candidates. A name that matches none falls through to
  // the listing, and nullopt is returned.
  if (column_ && std::find(names.begin(), names.end(), *column_) != names.end()) return column_;
  if (column_)
    err_ << "No convertible column is named '" << *column_ << "'. The case has:\n";
  else
    err_ << "The case has several convertible columns; choose one with -c:\n";
  for (const std::string& name : names) err_ << "  " << name << '\n';
  return std::nullopt;
}

void CliUi::ShowProgress(const Progress& progress) {
  if (!progress_line_) return;
  const auto now = std::chrono::steady_clock::now();
  if (now < next_progress_) return;
  next_progress_ = now + kProgressInterval;
  std::string line = '\r' + ProgressText(progress);
  // The width leaves out the leading carriage return. For example, "\rStage 3 of 12" gives 13.
  const std::size_t width = line.size() - 1;
  // Blanks over what is left of a longer line before it.
  if (width < progress_width_) line.append(progress_width_ - width, ' ');
  err_ << line << std::flush;
  progress_width_ = width;
}

void CliUi::ClearProgress() {
  // With nothing shown, nothing is written, so a file or pipe (progress off) never gets the
  // blanks.
  if (progress_width_ == 0) return;
  err_ << '\r' + std::string(progress_width_, ' ') + '\r' << std::flush;
  progress_width_ = 0;
}

}  // namespace fenwold::cli
