// fenwold.exe: the window program on Windows. One simulator (as the platform's
// rule makes it, sim/program_simulator.h) and one conversion command live as
// long as the program; the main window runs the command through the Win32
// user interface.
#include <windows.h>

#include <string>

#include "app/shared/program.h"
#include "app/win32/common_controls.h"
#include "app/win32/main_window.h"
#include "app/win32/wait_watch.h"
#include "app/win32/wide.h"
#include "app/win32/win32_ui.h"
#include "convert/mainconv.h"
#include "convert/messages.h"
#include "sim/failure.h"
#include "sim/program_folder.h"
#include "sim/program_simulator.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  using namespace fenwold;
  app::win32::LoadCommonControls();
  const std::wstring title = app::win32::Wide(app::kProgramTitle);
  try {
    // Made in this order, ended in the reverse: the Ui outlives the
    // simulator, and the simulator's waits are watched by the Ui only while
    // both are there (the simulator's objects released as it ends may wait).
    app::win32::Win32Ui ui;
    // What the session with the simulator tells the user is shown by the
    // main window; the simulator tells only while it opens a case or is let
    // go, both while the window is there.
    app::win32::MainWindow* teller = nullptr;
    const auto simulator =
        sim::MakeProgramSimulator(fenwold::ProgramFolder(), [&teller](const std::string& notice) {
          if (teller != nullptr) teller->Tell(notice);
        });
    const app::win32::UiWaitWatch wait_watch(*simulator, ui);
    MainConv conversion(simulator->simulator(), ui);
    app::win32::MainWindow window(conversion, ui, [&] { simulator->QuitIfStarted(); });
    teller = &window;
    if (!window.Create()) return 1;
    ui.SetOwner(window.window());
    ShowWindow(window.window(), show);
    UpdateWindow(window.window());
    // A member table that cannot be used is said here, once the window shows;
    // the program goes on without it.
    for (const std::string& warning : simulator->Warnings())
      ui.ShowWarning(messages::Sentence(warning));
    return window.RunMessageLoop();
  } catch (const Failure& failure) {
    MessageBoxW(nullptr, app::win32::Wide(failure.what()).c_str(), title.c_str(),
                MB_OK | MB_ICONERROR);
    return 1;
  }
}
