#ifndef FENWOLD_APP_WIN32_WIN32_UI_H_
#define FENWOLD_APP_WIN32_WIN32_UI_H_

// The conversion command's user interface in plain Win32. Every dialog and
// message box is modal and owned by the owner window (the main window), so
// the main window takes no input meanwhile and closes them when it unloads.
//
// Message boxes (MessageBoxW) carry the program's title, OK only, and no icon,
// the information, the warning or the error icon; each carriage return of the
// text is a line break. File dialogs are the common Open and Save dialogs
// with the one-entry filter, the file name empty, and nothing asked beyond
// the name (the writer replaces an existing file and adds the extension
// itself). The wait cursor is the application-wide pointer (the main window
// keeps it while it is on); while a dialog or box waits for the user, the
// normal pointer shows.
//
// Progress shows in a progress window once the reading has taken about a
// second (app/shared/progress_pacing.h); its Cancel asks the conversion to
// stop. The window closes before any other dialog or box, and when the
// normal pointer returns.
//
// Once the owner unloads (EndAll), every later question is answered as the
// user cancelling it and nothing more is shown: a conversion still running
// ends at its next question, with nothing written.

#include <windows.h>

#include <chrono>
#include <memory>
#include <optional>

#include "app/shared/progress_pacing.h"
#include "record/ui.h"

namespace fenwold::app::win32 {

class ProgressWindow;

class Win32Ui : public Ui {
 public:
  explicit Win32Ui(HWND owner = nullptr);
  ~Win32Ui() override;
  void SetOwner(HWND owner) { owner_ = owner; }

  std::string OpenDialog(std::string_view filter) override;
  std::string SaveDialog(std::string_view filter) override;

  void ShowMessage(std::string_view text) override;
  void ShowInformation(std::string_view text) override;
  void ShowWarning(std::string_view text) override;
  void ShowError(std::string_view text) override;

  // The selection dialog; nothing when its owner ended it.
  std::optional<std::string> Pick(const std::vector<std::string>& names) override;

  void SetWaitCursor(bool wait) override;
  // Whether the wait cursor is on: the windows of the program show it.
  bool Waiting() const { return waiting_; }

  void ShowProgress(const Progress& progress) override;
  // True once Cancel of the progress window was pressed (or the Ui ended),
  // until a new progress window starts.
  bool StopRequested() override { return ended_ || stop_requested_; }

  // A call of the simulator has waited `waited_ms` (called while it waits,
  // at least once a second): once it has waited as long as progress waits
  // to show, the progress window says so (WaitingText), and the thread's
  // events are taken, so that its Cancel works as during the reading.
  // Returns whether to go on waiting: false once the user asked to stop.
  // After EndAll it shows nothing and waits on (the program then lets the
  // simulator go, and a conversion still running ends at its next question).
  bool Wait(unsigned long waited_ms);

  // The owner is unloading: closes the progress window; from now on nothing
  // is shown and every question is answered as cancelled.
  void EndAll();

 private:
  std::string FileDialog(std::string_view filter, bool save);
  void Box(UINT icon, std::string_view text);
  void EndProgress();
  static std::int64_t Now();

  HWND owner_;
  bool waiting_ = false;
  bool ended_ = false;
  std::optional<ProgressPacing> pacing_;  // from the first report of a reading
  std::unique_ptr<ProgressWindow> progress_;
  bool stop_requested_ = false;
  bool taking_events_ = false;  // inside the progress window's TakeEvents
};

// The filter "description|pattern" as the common dialog wants it:
// "description\0pattern\0\0".
std::wstring CommonDialogFilter(std::string_view filter);

}  // namespace fenwold::app::win32

#endif  // FENWOLD_APP_WIN32_WIN32_UI_H_
