#include "app/win32/win32_ui.h"

#include <commdlg.h>

#include "app/shared/display_text.h"
#include "app/shared/program.h"
#include "app/win32/pick_dialog.h"
#include "app/win32/progress_window.h"
#include "app/win32/wide.h"

namespace fenwold::app::win32 {

namespace {

// The longest path the wide calls take.
constexpr DWORD kPathCapacity = 32768;

// The normal pointer over a dialog shown while the wait cursor is on; the
// wait cursor is back when the dialog has closed.
class NormalPointer {
 public:
  explicit NormalPointer(bool waiting) : waiting_(waiting) {
    if (waiting_) SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  }
  ~NormalPointer() {
    if (waiting_) SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  }
  NormalPointer(const NormalPointer&) = delete;
  NormalPointer& operator=(const NormalPointer&) = delete;

 private:
  bool waiting_;
};

}  // namespace

std::wstring CommonDialogFilter(std::string_view filter) {
  const FilterParts parts = SplitFilter(filter);
  std::wstring text = Wide(parts.description);
  text += L'\0';
  text += Wide(parts.pattern);
  text += L'\0';
  text += L'\0';
  return text;
}

Win32Ui::Win32Ui(HWND owner) : owner_(owner) {}

Win32Ui::~Win32Ui() {
  EndProgress();
  if (waiting_) SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

std::int64_t Win32Ui::Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string Win32Ui::FileDialog(std::string_view filter, bool save) {
  EndProgress();
  if (ended_) return {};
  NormalPointer pointer(waiting_);
  const std::wstring filters = CommonDialogFilter(filter);
  std::wstring path(kPathCapacity, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner_;
  dialog.lpstrFilter = filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = kPathCapacity;
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                 (save ? 0 : OFN_FILEMUSTEXIST);
  const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!chosen || ended_) return {};
  path.resize(wcsnlen(path.c_str(), path.size()));
  return Utf8(path);
}

std::string Win32Ui::OpenDialog(std::string_view filter) { return FileDialog(filter, false); }
std::string Win32Ui::SaveDialog(std::string_view filter) { return FileDialog(filter, true); }

void Win32Ui::Box(UINT icon, std::string_view text) {
  EndProgress();
  if (ended_) return;
  NormalPointer pointer(waiting_);
  MessageBoxW(owner_, Wide(WithLineBreaks(text, "\r\n")).c_str(), Wide(kProgramTitle).c_str(),
              MB_OK | icon);
}

void Win32Ui::ShowMessage(std::string_view text) { Box(0, text); }
void Win32Ui::ShowInformation(std::string_view text) { Box(MB_ICONINFORMATION, text); }
void Win32Ui::ShowWarning(std::string_view text) { Box(MB_ICONWARNING, text); }
void Win32Ui::ShowError(std::string_view text) { Box(MB_ICONERROR, text); }

std::optional<std::string> Win32Ui::Pick(const std::vector<std::string>& names) {
  EndProgress();
  if (ended_) return std::nullopt;
  NormalPointer pointer(waiting_);
  return ShowPick(owner_, names);
}

void Win32Ui::SetWaitCursor(bool wait) {
  if (!wait) EndProgress();
  waiting_ = wait;
  SetCursor(LoadCursorW(nullptr, wait ? IDC_WAIT : IDC_ARROW));
}

void Win32Ui::ShowProgress(const Progress& progress) {
  if (ended_) return;
  const std::int64_t now = Now();
  if (!pacing_) {
    pacing_.emplace(now);
    stop_requested_ = false;
  }
  if (progress_ == nullptr && pacing_->ShowNow(now)) {
    progress_ = std::make_unique<ProgressWindow>(owner_);
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  }
  if (progress_ == nullptr) return;
  progress_->Update(ProgressText(progress), progress.k, progress.n);
  if (pacing_->TakeEventsNow(now)) {
    // The events may unload the owner (EndAll), which then leaves the window
    // to be closed here, once its own loop is done.
    taking_events_ = true;
    progress_->TakeEvents();
    taking_events_ = false;
    if (progress_->Cancelled()) stop_requested_ = true;
    if (ended_) EndProgress();
  }
}

bool Win32Ui::Wait(unsigned long waited_ms) {
  // Once the owner has unloaded, the program lets the simulator go: those
  // calls are waited for, and show nothing.
  if (ended_) return true;
  if (!pacing_) {  // the first report or wait of this part of the conversion
    pacing_.emplace(Now());
    stop_requested_ = false;
  }
  if (progress_ != nullptr && progress_->Cancelled()) stop_requested_ = true;
  if (stop_requested_) return false;
  if (waited_ms < static_cast<unsigned long>(kProgressDelayMs)) return true;
  if (progress_ == nullptr) {
    // A reading that follows goes on in this window.
    progress_ = std::make_unique<ProgressWindow>(owner_);
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  }
  progress_->Update(WaitingText(waited_ms), 0, 0);
  // A wait for COM dispatches no keys or clicks: they are taken here, as at
  // a progress report, so that Cancel works.
  taking_events_ = true;
  progress_->TakeEvents();
  taking_events_ = false;
  if (progress_->Cancelled()) stop_requested_ = true;
  if (ended_) {
    EndProgress();
    return false;
  }
  return !stop_requested_;
}

void Win32Ui::EndProgress() {
  pacing_.reset();
  progress_.reset();
}

void Win32Ui::EndAll() {
  ended_ = true;
  if (!taking_events_) EndProgress();
}

}  // namespace fenwold::app::win32
