#ifndef FENWOLD_TESTS_SUPPORT_SCRIPTED_UI_H_
#define FENWOLD_TESTS_SUPPORT_SCRIPTED_UI_H_

// A user interface that answers from a script and records what the command
// showed, in order. Used by tests and benchmarks to run the same conversion
// command as the window program.

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "record/ui.h"

namespace fenwold {

class ScriptedUi : public Ui {
 public:
  // One thing the command did with the user interface: the kind ("open",
  // "save", "message", "information", "warning", "error", "pick", "wait",
  // "normal") and its text (the filter, the message, the names joined by
  // "|"; empty for the cursor).
  struct Event {
    std::string kind;
    std::string text;
    bool operator==(const Event&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Event& e) {
      return out << e.kind << "(\"" << e.text << "\")";
    }
  };

  // Answers, taken in order; a dialog with no answer left returns the empty
  // text (a cancel, or OK with no entry selected).
  std::deque<std::string> open_answers;
  std::deque<std::string> save_answers;
  std::deque<std::optional<std::string>> pick_answers;

  std::vector<Event> events;

  // Every progress report, in order, as ProgressText words it. Kept apart
  // from `events`, which say what the user had to see or answer.
  std::vector<std::string> progress;
  // StopRequested answers true from the nth time it is asked on (1: the
  // first); 0: never.
  std::size_t stop_when_asked = 0;
  std::size_t stop_asked = 0;

  // The events of one kind, in order.
  std::vector<std::string> Texts(const std::string& kind) const;

  std::string OpenDialog(std::string_view filter) override;
  std::string SaveDialog(std::string_view filter) override;
  void ShowMessage(std::string_view text) override;
  void ShowInformation(std::string_view text) override;
  void ShowWarning(std::string_view text) override;
  void ShowError(std::string_view text) override;
  std::optional<std::string> Pick(const std::vector<std::string>& names) override;
  void SetWaitCursor(bool wait) override;
  void ShowProgress(const Progress& report) override;
  bool StopRequested() override;
};

}  // namespace fenwold

#endif  // FENWOLD_TESTS_SUPPORT_SCRIPTED_UI_H_
