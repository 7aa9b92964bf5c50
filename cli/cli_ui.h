#ifndef FENWOLD_CLI_CLI_UI_H_
#define FENWOLD_CLI_CLI_UI_H_

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "record/ui.h"

namespace fenwold::cli {

// The dialogs answered from the command line; every message box written to
// `err` as its text, line breaks as newlines, one box after the other.
// Progress, when asked for, is one line of `err` rewritten in place.
class CliUi : public Ui {
 public:
  CliUi(std::string case_path, std::string output_path, std::optional<std::string> column,
        std::ostream& err)
      : case_path_(std::move(case_path)),
        output_path_(std::move(output_path)),
        column_(std::move(column)),
        err_(err) {}

  std::string OpenDialog(std::string_view filter) override;
  // The output path; but when -c named a column and the column about to be
  // saved (as `saved_column` tells) has another name, says so, answers as a
  // cancel, and WrongColumn() is true from then on.
  std::string SaveDialog(std::string_view filter) override;
  void ShowMessage(std::string_view text) override;
  void ShowInformation(std::string_view text) override;
  void ShowWarning(std::string_view text) override;
  void ShowError(std::string_view text) override;
  // The column given with -c when it is among the candidates. Without -c, or
  // with a name that is no candidate, lists the candidates and chooses none.
  std::optional<std::string> Pick(const std::vector<std::string>& names) override;
  void SetWaitCursor(bool) override {}
  // Asked to stop from outside (interrupt.h).
  bool StopRequested() override;

  // Shows progress (for a terminal only: a file or pipe reader would get a
  // line of carriage returns): one line, rewritten in place with a carriage
  // return at most ten times a second, and cleared before anything else is
  // written to `err`. Off by default.
  void SetProgressLine(bool on) { progress_line_ = on; }
  void ShowProgress(const Progress& progress) override;
  // Clears the progress line, when one is shown.
  void ClearProgress();

  void SetSavedColumn(std::function<std::string()> saved_column) {
    saved_column_ = std::move(saved_column);
  }
  bool WrongColumn() const { return wrong_column_; }

 private:
  void Box(std::string_view text);

  std::string case_path_;
  std::string output_path_;
  std::optional<std::string> column_;
  std::ostream& err_;
  std::function<std::string()> saved_column_;
  bool wrong_column_ = false;
  bool progress_line_ = false;
  std::size_t progress_width_ = 0;  // characters of the progress line shown
  std::chrono::steady_clock::time_point next_progress_{};
};

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_CLI_UI_H_
