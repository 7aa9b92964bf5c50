// fenwold: the window program. One simulator (as the platform's rule makes
// it, sim/program_simulator.h) and one conversion command live as long as the
// program; the main window runs the command through the Qt user interface.
#include <QApplication>
#include <QCommandLineParser>

#include "app/qt/artwork.h"
#include "app/qt/frm_main.h"
#include "app/qt/qt_ui.h"
#include "app/shared/program.h"
#include "convert/mainconv.h"
#include "convert/messages.h"
#include "fenwold_version.h"
#include "sim/program_simulator.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setOrganizationName(fenwold::app::kOrganization);
  QApplication::setApplicationName(fenwold::app::kProgramTitle);
  QApplication::setApplicationVersion(fenwold::kVersion);
  QApplication::setWindowIcon(fenwold::app::ProgramIcon());
  // --help and --version print and end the program (with
  // QT_QPA_PLATFORM=offscreen they need no display).
  QCommandLineParser arguments;
  arguments.addHelpOption();
  arguments.addVersionOption();
  arguments.process(application);

  const auto simulator =
      fenwold::sim::MakeProgramSimulator(QCoreApplication::applicationDirPath().toStdU16String());
  fenwold::app::QtUi ui;
  fenwold::MainConv conversion(simulator->simulator(), ui);
  fenwold::app::frmMain window(conversion);
  ui.SetOwner(&window);
  window.show();
  // What the user must know about the simulator's set-up, once the window
  // shows; the program goes on.
  for (const std::string& warning : simulator->Warnings())
    ui.ShowWarning(fenwold::messages::Sentence(warning));
  return application.exec();
}
