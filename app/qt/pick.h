#ifndef FENWOLD_APP_QT_PICK_H_
#define FENWOLD_APP_QT_PICK_H_

// The selection dialog: the candidate column operations in the editable
// combo box `sel_list`, confirmed with `okbt`. The dialog knows nothing of the
// simulator; its only result is the selected name, written only by OK.
//
// There is no cancel: no close button or system menu, no minimize or
// maximize button (a minimize by the window manager is undone), Escape does
// nothing, and Enter does not press OK while another control has the focus
// (okbt is neither the default nor the cancel button); Enter and Space press
// OK when it has the focus. Only the owner closing it from outside (the main window unloading)
// ends it without OK; exec() then returns Rejected.

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace fenwold::app {

class pick : public QDialog {
  Q_OBJECT

 public:
  explicit pick(QWidget* parent = nullptr);

  // Adds `name` as the new last entry; the text field stays as it was
  // (empty until the user picks or types).
  void AddEntry(const QString& name);

  // The position of the selected entry: 0 for the first, -1 when none is
  // selected, also when the user has typed into the text field since (even
  // the exact text of an entry).
  int SelectedPosition() const;

  // What OK handed back (PickedName, app/shared/pick_result.h): the entry
  // at the selected position; at -1 the typed text when it is an entry's
  // name exactly, else the empty text. Empty until OK.
  const QString& SelectedName() const { return selected_name_; }

  // No cancel: Escape and a close request from the window system are ignored.
  void reject() override {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnOk();

  QGroupBox* Frame1;
  QLabel* Label1;
  QComboBox* sel_list;
  QPushButton* okbt;

  bool typed_ = false;      // typed into the text field since the last selection
  bool finishing_ = false;  // the text field is ending its editing
  QString selected_name_;
};

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_PICK_H_
