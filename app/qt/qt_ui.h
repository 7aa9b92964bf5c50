#ifndef FENWOLD_APP_QT_QT_UI_H_
#define FENWOLD_APP_QT_QT_UI_H_

// The conversion command's user interface in Qt widgets. Every dialog and
// message box is modal and owned by the owner window (the main window), so
// that the main window takes no input meanwhile and closes them when it
// unloads. Each is centred on the owner window.
//
// Message boxes carry the program's title and plain text, each carriage return
// of the text shown as a line break. The wait cursor is the application-wide
// override cursor, set and restored in balance however often it is asked for;
// while a dialog or box waits for the user, the normal pointer shows over it.
//
// Progress shows in a progress dialog, modal to the owner window, once the
// reading has taken about a second; its Cancel asks the conversion to stop.
// The conversion runs on this (the user-interface) thread: while the dialog
// shows (and blocks the owner), events are processed at progress reports so
// that it repaints and its Cancel works; before it shows, none are. The
// dialog closes before any other dialog or box, and when the normal pointer
// returns.

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "app/shared/progress_pacing.h"
#include "record/ui.h"

class QProgressDialog;
class QWidget;

namespace fenwold::app {

class QtUi : public Ui {
 public:
  explicit QtUi(QWidget* owner = nullptr);
  ~QtUi() override;
  void SetOwner(QWidget* owner);

  // The filter arrives as "description|pattern"; Qt is given the
  // description, which names the pattern ("HYSYS Simulation (*.hsc)").
  std::string OpenDialog(std::string_view filter) override;
  std::string SaveDialog(std::string_view filter) override;

  void ShowMessage(std::string_view text) override;
  void ShowInformation(std::string_view text) override;
  void ShowWarning(std::string_view text) override;
  void ShowError(std::string_view text) override;

  // The selection dialog with `names`: the entry confirmed with OK, or the
  // empty text when OK was pressed with none selected. The dialog has no
  // cancel; nothing is returned only when the owner closed it (the program is
  // ending), so that the conversion does not go on to a save dialog.
  std::optional<std::string> Pick(const std::vector<std::string>& names) override;

  void SetWaitCursor(bool wait) override;

  void ShowProgress(const Progress& progress) override;
  // True once Cancel of the progress dialog was pressed, until a new progress
  // dialog starts.
  bool StopRequested() override { return stop_requested_; }

 private:
  void Box(QMessageBox::Icon icon, std::string_view text);
  void EndProgress();

  QPointer<QWidget> owner_;
  bool waiting_ = false;
  QPointer<QProgressDialog> progress_;
  QElapsedTimer clock_;
  std::optional<ProgressPacing> pacing_;  // of the progress dialog shown, from its start
  bool stop_requested_ = false;
};

// Message text as Qt shows it: each carriage return (or carriage return and
// line feed) a line break.
QString DisplayText(std::string_view text);
// The description part of a "description|pattern" filter.
QString FilterDescription(std::string_view filter);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_QT_UI_H_
