#include "app/qt/frm_main.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPainter>

#include "app/qt/artwork.h"
#include "app/qt/frm_about.h"
#include "app/qt/profile_view.h"
#include "app/shared/program.h"
#include "app/shared/texts.h"
#include "convert/mainconv.h"
#include "sim/failure.h"

namespace fenwold::app {

namespace {

// The client area: the background picture and nothing else.
class Backdrop : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintBackdrop(painter, rect(), palette());
  }
};

}  // namespace

frmMain::frmMain(MainConv& conversion, QWidget* parent)
    : QMainWindow(parent), conversion_(conversion) {
  setObjectName("frmMain");
  setWindowTitle(texts::kMainCaption);
  setWindowIcon(ProgramIcon());
  setCentralWidget(new Backdrop(this));

  CreateActions();
  CreateMenus();
  placement_.Restore();
  conversion_.CurrentCase = sim::Object();  // the no-case placeholder
}

void frmMain::CreateActions() {
  mnuFileConvert = new QAction(texts::kMenuFileConvert, this);
  mnuFileConvert->setObjectName("mnuFileConvert");
  mnuFileConvert->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuFileConvert->setShortcutContext(Qt::ApplicationShortcut);
  connect(mnuFileConvert, &QAction::triggered, this, &frmMain::ConvertCase);

  mnuFileView = new QAction("&View Column File...", this);
  mnuFileView->setObjectName("mnuFileView");
  connect(mnuFileView, &QAction::triggered, this, &frmMain::ViewColumnFile);

  mnuExit = new QAction(texts::kMenuExit, this);
  mnuExit->setObjectName("mnuExit");
  mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  mnuExit->setShortcutContext(Qt::ApplicationShortcut);
  connect(mnuExit, &QAction::triggered, this, &frmMain::Exit);

  mnuHelpAbout = new QAction(texts::kMenuHelpAbout, this);
  mnuHelpAbout->setObjectName("mnuHelpAbout");
  connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::About);
}

void frmMain::CreateMenus() {
  mnuFile = menuBar()->addMenu(texts::kMenuFile);
  mnuFile->setObjectName("mnuFile");
  mnuFile->addAction(mnuFileConvert);
  mnuFile->addAction(mnuFileView);
  mnuFile->addAction(mnuExit);

  mnuHelp = menuBar()->addMenu(texts::kMenuHelp);
  mnuHelp->setObjectName("mnuHelp");
  mnuHelp->addAction(mnuHelpAbout);
}

// Unload.
void frmMain::closeEvent(QCloseEvent* event) {
  CloseOtherWindows();
  placement_.Save();
  event->accept();
}

// The program's other windows are the main window's own top-level children
// (About box, selection dialog, message boxes, file dialogs), in the order
// they were created, so the latest is closed first. A dialog is ended as
// rejected: the selection dialog refuses every other way of closing.
void frmMain::CloseOtherWindows() {
  const QList<QWidget*> windows = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    QWidget* window = *it;
    if (!window->isWindow() || !window->isVisible()) continue;
    if (auto* dialog = qobject_cast<QDialog*>(window))
      dialog->done(QDialog::Rejected);
    else
      window->close();
  }
}

// After "File saved", the profiles of the file just written are offered in a
// box that waits for nobody.
void frmMain::ConvertCase() {
  conversion_.ConvertCase();
  if (!conversion_.LastSavedPath().empty())
    OfferProfileView(this, QString::fromStdString(conversion_.LastSavedPath()));
}

void frmMain::ViewColumnFile() { app::ViewColumnFile(this); }

void frmMain::About() {
  frmAbout about(this);
  about.exec();
}

void frmMain::Exit() {
  close();
  if (conversion_.HasCase()) {
    // The exit sequence guards nothing: when the simulator can no longer be
    // reached (the user closed it), Quit fails and the program ends without
    // closing it and without a message. Only the simulator's own failure is
    // expected here; anything else is a defect and is not hidden.
    try {
      conversion_.CurrentCase.Get("Application").Quit();
    } catch (const Failure&) {
    }
  }
  QCoreApplication::exit(0);
}

}  // namespace fenwold::app
