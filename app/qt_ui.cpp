/*
 * Carries out the conversion's Ui calls with modal Qt file dialogs, message boxes and the pick
 * dialog, all parented to owner_. Each method that shows one first puts a NormalPointer on its
 * stack, so an arrow override is pushed for as long as the dialog runs and popped as the method
 * returns. SetWaitCursor and the destructor keep waiting_ in step with the one wait override they
 * push, so pushes and restores stay balanced. Text from the command goes through FromUtf8, and
 * chosen paths go back as the file system's bytes.
 */
#include "app/qt_ui.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>

#include "app/pick.h"
#include "app/program.h"
#include "app/window_frame.h"

namespace fenwold::app {

namespace {

// The normal pointer over a dialog shown while the wait cursor is on; the
// wait cursor is back when the dialog has closed.
class NormalPointer {
 public:
  // The constructor pushes only while waiting and records that, so the destructor pops exactly the
  // override it pushed.
  explicit NormalPointer(bool waiting) : pushed_(waiting) {
    if (pushed_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~NormalPointer() {
    if (pushed_) QApplication::restoreOverrideCursor();
  }
  // Copying is deleted because a copy would restore the override a second time.
  NormalPointer(const NormalPointer&) = delete;
  NormalPointer& operator=(const NormalPointer&) = delete;

 private:
  bool pushed_;
};

// The length is passed explicitly, so the view need not end in a NUL.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A chosen path as the bytes the file system knows it by.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

QString DisplayText(std::string_view text) {
  QString shown = FromUtf8(text);
  // Pairs are replaced first so each becomes one break: "a\r\nb" gives "a\nb", not "a\n\nb".
  shown.replace("\r\n", "\n");
  shown.replace('\r', '\n');
  return shown;
}

QString FilterDescription(std::string_view filter) {
  // Without a bar, find gives npos and substr keeps the whole text.
  return FromUtf8(filter.substr(0, filter.find('|')));
}

QtUi::QtUi(QWidget* owner) { SetOwner(owner); }

void QtUi::SetOwner(QWidget* owner) {
  owner_ = owner;
  // A repeated call for the same owner installs no second watch.
  if (owner != nullptr) CentreOwnedWindows(*owner);
}

QtUi::~QtUi() {
  // A wait cursor still on at destruction is popped here so the overrides balance.
  if (waiting_) QApplication::restoreOverrideCursor();
}

std::string QtUi::OpenDialog(std::string_view filter) {
  NormalPointer pointer(waiting_);
  // A cancelled dialog gives an empty QString, hence an empty path.
  return LocalPath(
      QFileDialog::getOpenFileName(owner_, QString(), QString(), FilterDescription(filter)));
}

std::string QtUi::SaveDialog(std::string_view filter) {
  NormalPointer pointer(waiting_);
  return LocalPath(
      QFileDialog::getSaveFileName(owner_, QString(), QString(), FilterDescription(filter)));
}

void QtUi::Box(QMessageBox::Icon icon, std::string_view text) {
  NormalPointer pointer(waiting_);
  QMessageBox box(icon, kProgramTitle, DisplayText(text), QMessageBox::Ok, owner_);
  box.setTextFormat(Qt::PlainText);  // a path or name with '<' is shown as it is
  box.exec();
}

void QtUi::ShowMessage(std::string_view text) { Box(QMessageBox::NoIcon, text); }
void QtUi::ShowInformation(std::string_view text) { Box(QMessageBox::Information, text); }
void QtUi::ShowWarning(std::string_view text) { Box(QMessageBox::Warning, text); }
void QtUi::ShowError(std::string_view text) { Box(QMessageBox::Critical, text); }

std::optional<std::string> QtUi::Pick(const std::vector<std::string>& names) {
  NormalPointer pointer(waiting_);
  pick dialog(owner_);
  for (const std::string& name : names) dialog.AddEntry(FromUtf8(name));
  // Any result but Accepted, such as the owner closing the dialog, gives nullopt.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.SelectedName().toStdString();
}

void QtUi::SetWaitCursor(bool wait) {
  // A repeated value does nothing, so each push has exactly one restore.
  if (wait == waiting_) return;
  waiting_ = wait;
  if (wait)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace fenwold::app
