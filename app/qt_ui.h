#ifndef FENWOLD_APP_QT_UI_H_
#define FENWOLD_APP_QT_UI_H_

// The conversion command's user interface in Qt widgets. Every dialog and
// message box is modal and owned by the owner window (the main window), so
// that the main window takes no input meanwhile and closes them when it
// unloads. Each is centred on the owner window.
//
// Message boxes carry the program's title and plain text, each carriage return
// of the text shown as a line break. The wait cursor is the application-wide
// override cursor, set and restored in balance however often it is asked for;
// while a dialog or box waits for the user, the normal pointer shows over it.

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <memory>

#include "convert/ui.h"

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

 private:
  void Box(QMessageBox::Icon icon, std::string_view text);

  QPointer<QWidget> owner_;
  bool waiting_ = false;
};

// Message text as Qt shows it: each carriage return (or carriage return and
// line feed) a line break.
QString DisplayText(std::string_view text);
// The description part of a "description|pattern" filter.
QString FilterDescription(std::string_view filter);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_UI_H_
