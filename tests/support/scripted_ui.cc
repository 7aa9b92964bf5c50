/*
 * Records each dialog and message as an Event in `events`, in order, while dialogs and Pick take
 * their answers from the front of their queues. A queue that runs out gives the empty text.
 * Progress reports go to a separate list, and StopRequested counts how often it is asked.
 */
#include "tests/support/scripted_ui.h"

namespace fenwold {

namespace {

// Moves the front answer out before popping it, so the string is not copied.
std::string Next(std::deque<std::string>& answers) {
  if (answers.empty()) return {};
  std::string answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

}  // namespace

std::vector<std::string> ScriptedUi::Texts(const std::string& kind) const {
  std::vector<std::string> texts;
  for (const Event& e : events)
    if (e.kind == kind) texts.push_back(e.text);
  return texts;
}

std::string ScriptedUi::OpenDialog(std::string_view filter) {
  events.push_back({"open", std::string(filter)});
  return Next(open_answers);
}

std::string ScriptedUi::SaveDialog(std::string_view filter) {
  events.push_back({"save", std::string(filter)});
  return Next(save_answers);
}

void ScriptedUi::ShowMessage(std::string_view text) {
  events.push_back({"message", std::string(text)});
}

void ScriptedUi::ShowInformation(std::string_view text) {
  events.push_back({"information", std::string(text)});
}

void ScriptedUi::ShowWarning(std::string_view text) {
  events.push_back({"warning", std::string(text)});
}

void ScriptedUi::ShowError(std::string_view text) {
  events.push_back({"error", std::string(text)});
}

std::optional<std::string> ScriptedUi::Pick(const std::vector<std::string>& names) {
  std::string joined;
  // Names {"a", "b", "c"} give "a|b|c"; an empty list gives the empty text.
  for (const std::string& name : names) joined += (joined.empty() ? "" : "|") + name;
  events.push_back({"pick", joined});
  // Out of answers, Pick gives the empty text, not nullopt; a queued nullopt is handed back as it
  // is.
  if (pick_answers.empty()) return std::string();
  std::optional<std::string> answer = std::move(pick_answers.front());
  pick_answers.pop_front();
  return answer;
}

void ScriptedUi::SetWaitCursor(bool wait) { events.push_back({wait ? "wait" : "normal", ""}); }

void ScriptedUi::ShowProgress(const Progress& report) { progress.push_back(ProgressText(report)); }

bool ScriptedUi::StopRequested() {
  ++stop_asked;
  // With stop_when_asked 3, the first two asks give false and every ask from the third on gives
  // true.
  return stop_when_asked != 0 && stop_asked >= stop_when_asked;
}

}  // namespace fenwold
