#include "app/qt/qt_ui.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QProgressDialog>

#include "app/qt/pick.h"
#include "app/qt/window_frame.h"
#include "app/shared/display_text.h"
#include "app/shared/program.h"
#include "app/shared/texts.h"

namespace fenwold::app {

namespace {

// The normal pointer over a dialog shown while the wait cursor is on; the
// wait cursor is back when the dialog has closed.
class NormalPointer {
 public:
  explicit NormalPointer(bool waiting) : pushed_(waiting) {
    if (pushed_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~NormalPointer() {
    if (pushed_) QApplication::restoreOverrideCursor();
  }
  NormalPointer(const NormalPointer&) = delete;
  NormalPointer& operator=(const NormalPointer&) = delete;

 private:
  bool pushed_;
};

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A chosen path as the bytes the file system knows it by.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

QString DisplayText(std::string_view text) { return FromUtf8(WithLineBreaks(text, "\n")); }

QString FilterDescription(std::string_view filter) {
  return FromUtf8(SplitFilter(filter).description);
}

QtUi::QtUi(QWidget* owner) { SetOwner(owner); }

void QtUi::SetOwner(QWidget* owner) {
  owner_ = owner;
  if (owner != nullptr) CentreOwnedWindows(*owner);
}

QtUi::~QtUi() {
  EndProgress();
  if (waiting_) QApplication::restoreOverrideCursor();
}

std::string QtUi::OpenDialog(std::string_view filter) {
  EndProgress();
  NormalPointer pointer(waiting_);
  return LocalPath(
      QFileDialog::getOpenFileName(owner_, QString(), QString(), FilterDescription(filter)));
}

std::string QtUi::SaveDialog(std::string_view filter) {
  EndProgress();
  NormalPointer pointer(waiting_);
  return LocalPath(
      QFileDialog::getSaveFileName(owner_, QString(), QString(), FilterDescription(filter)));
}

void QtUi::Box(QMessageBox::Icon icon, std::string_view text) {
  EndProgress();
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
  EndProgress();
  NormalPointer pointer(waiting_);
  pick dialog(owner_);
  for (const std::string& name : names) dialog.AddEntry(FromUtf8(name));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.SelectedName().toStdString();
}

void QtUi::SetWaitCursor(bool wait) {
  if (!wait) EndProgress();
  if (wait == waiting_) return;
  waiting_ = wait;
  if (wait)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void QtUi::ShowProgress(const Progress& progress) {
  if (progress_ == nullptr) {
    stop_requested_ = false;
    progress_ = new QProgressDialog(owner_);
    progress_->setWindowTitle(kProgramTitle);
    progress_->setCancelButtonText(texts::kCancel);
    progress_->setWindowModality(Qt::WindowModal);
    // One dialog for every step: it neither resets nor closes at the end of
    // a step's range.
    progress_->setAutoReset(false);
    progress_->setAutoClose(false);
    // The dialog shows itself once the reading has taken the delay (sooner
    // when Qt reckons it will take longer).
    progress_->setMinimumDuration(static_cast<int>(kProgressDelayMs));
    // Wide enough for every report, so that the dialog keeps its size, and
    // its place over the owner, as the text changes.
    progress_->setMinimumWidth(progress_->fontMetrics().averageCharWidth() * kProgressTextWidth);
    QObject::connect(progress_, &QProgressDialog::canceled, progress_,
                     [this] { stop_requested_ = true; });
    clock_.start();
    pacing_.emplace(clock_.elapsed());
  }
  progress_->setLabelText(FromUtf8(ProgressText(progress)));
  progress_->setRange(0, progress.n);
  // k from 1: the bar never falls back to its minimum, which would restart
  // the dialog's wait before showing.
  // The dialog shows itself here once the reading has taken the delay.
  progress_->setValue(progress.k);
  // Until then no event is taken, so that a short conversion runs as it
  // would without the dialog; once it shows, it blocks the owner.
  if (progress_->isVisible() && pacing_->TakeEventsNow(clock_.elapsed()))
    QCoreApplication::processEvents();
}

void QtUi::EndProgress() { delete progress_; }

}  // namespace fenwold::app
