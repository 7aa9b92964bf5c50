// fenwold: the window program. One simulator and one conversion command live
// as long as the program; the main window runs the command through the Qt
// user interface.
#include <QApplication>

#include "app/qt/artwork.h"
#include "app/qt/frm_main.h"
#include "app/qt/qt_ui.h"
#include "app/shared/program.h"
#include "convert/mainconv.h"
#include "sim/builtin_simulator.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setOrganizationName(fenwold::app::kOrganization);
  QApplication::setApplicationName(fenwold::app::kProgramTitle);
  QApplication::setWindowIcon(fenwold::app::ProgramIcon());

  fenwold::sim::BuiltinSimulator simulator;
  fenwold::app::QtUi ui;
  fenwold::MainConv conversion(simulator, ui);
  fenwold::app::frmMain window(conversion);
  ui.SetOwner(&window);
  window.show();
  return application.exec();
}
