#include "cli/cli_ui.h"

#include <algorithm>

namespace fenwold::cli {

std::string CliUi::OpenDialog(std::string_view) { return case_path_; }

std::string CliUi::SaveDialog(std::string_view) {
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
  std::string lines(text);
  std::replace(lines.begin(), lines.end(), '\r', '\n');
  err_ << lines << '\n';
}

void CliUi::ShowMessage(std::string_view text) { Box(text); }
void CliUi::ShowInformation(std::string_view text) { Box(text); }
void CliUi::ShowWarning(std::string_view text) { Box(text); }
void CliUi::ShowError(std::string_view text) { Box(text); }

std::optional<std::string> CliUi::Pick(const std::vector<std::string>& names) {
  if (column_ && std::find(names.begin(), names.end(), *column_) != names.end()) return column_;
  if (column_)
    err_ << "No convertible column is named '" << *column_ << "'. The case has:\n";
  else
    err_ << "The case has several convertible columns; choose one with -c:\n";
  for (const std::string& name : names) err_ << "  " << name << '\n';
  return std::nullopt;
}

}  // namespace fenwold::cli
