#ifndef FENWOLD_RECORD_UI_H_
#define FENWOLD_RECORD_UI_H_

// What the conversion command needs from a user interface. The window program,
// the batch tool and the tests each implement it; the core never prints.
// Message texts use a carriage return (code 13) as line break; an
// implementation shows it as a line break of its own kind.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/progress.h"

namespace fenwold {

class Ui {
 public:
  virtual ~Ui() = default;

  // The common file dialog of the main window, as an Open or a Save dialog,
  // with its file name set to the empty text and a one-entry filter such as
  // "HYSYS Simulation (*.hsc)|*.hsc". Returns the chosen full path, or the
  // empty text when the user cancelled.
  virtual std::string OpenDialog(std::string_view filter) = 0;
  virtual std::string SaveDialog(std::string_view filter) = 0;

  // The plain modal message box: OK only, no icon, the program's title.
  virtual void ShowMessage(std::string_view text) = 0;
  // The same box with the information icon.
  virtual void ShowInformation(std::string_view text) = 0;
  // The same box with the warning icon: the conversion goes on, but the user
  // must know what it could not do.
  virtual void ShowWarning(std::string_view text) = 0;
  // The same box with the error icon: the conversion failed.
  virtual void ShowError(std::string_view text) = 0;

  // The selection dialog: shows `names` in order and returns the entry the
  // user confirmed with OK (picked from the list, or typed exactly as
  // listed), or the empty text when OK was pressed with no entry selected and
  // no listed name typed. A user interface that cannot ask (the batch tool
  // without a column named) returns nothing; the command then ends without a
  // message.
  virtual std::optional<std::string> Pick(const std::vector<std::string>& names) = 0;

  // The application-wide wait cursor (true) or the normal pointer (false).
  virtual void SetWaitCursor(bool wait) = 0;

  // Where the conversion stands while it reads the column (record/progress.h),
  // at each stage and stream. Shows nothing by default.
  virtual void ShowProgress(const Progress& /*progress*/) {}
  // Whether the user asked to stop the conversion. Asked after every progress
  // report and once more before the save dialog; true ends the conversion
  // there, with nothing written. Never by default.
  virtual bool StopRequested() { return false; }
};

}  // namespace fenwold

#endif  // FENWOLD_RECORD_UI_H_
