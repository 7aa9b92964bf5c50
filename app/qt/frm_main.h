#ifndef FENWOLD_APP_QT_FRM_MAIN_H_
#define FENWOLD_APP_QT_FRM_MAIN_H_

// The main window: the File menu (Convert, View Column File, Exit) and the
// Help menu (About) over a background picture. It runs the conversion command of the MainConv
// it is given, which lives as long as the window.
//
// Ctrl+O (Convert) and Ctrl+X (Exit) work in every window of the program
// (the profile view usually covers the main window), except while a modal
// dialog is open: the main window then takes no input.
//
// Load (construction) restores the placement from the settings and sets the
// command's CurrentCase to the no-case placeholder (the placement as
// app/qt/window_placement.h keeps it, under the "Main" keys). Unload (every
// close, by Exit or by the close box) closes the program's other windows,
// latest first, then saves the placement unless the window is minimized. Exit also asks the
// simulator application of a case opened in this run to quit, then ends the
// program.

#include <QMainWindow>

#include "app/qt/window_placement.h"

class QAction;
class QMenu;

namespace fenwold {
class MainConv;
}

namespace fenwold::app {

class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmMain(MainConv& conversion, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CloseOtherWindows();

  void ConvertCase();
  void ViewColumnFile();
  void About();
  void Exit();

  MainConv& conversion_;

  QMenu* mnuFile = nullptr;
  QAction* mnuFileConvert = nullptr;
  QAction* mnuFileView = nullptr;
  QAction* mnuExit = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuHelpAbout = nullptr;

  WindowPlacement placement_{*this, kMainPlacement};
};

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_FRM_MAIN_H_
