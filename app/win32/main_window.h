#ifndef FENWOLD_APP_WIN32_MAIN_WINDOW_H_
#define FENWOLD_APP_WIN32_MAIN_WINDOW_H_

// The main window frmMain: the File menu (Convert Ctrl+O, Exit Ctrl+X) and the
// Help menu (About) over a background picture, captioned "Dravik Fenwold".
// It runs the conversion command of the MainConv it is given, through the
// Win32Ui it is given; both outlive it.
//
// Load (Create) restores the placement from the registry
// (app/win32/registry_placement.h): the outer rectangle, frame and title bar
// included, in twips at one density for the whole screen, the system's dots
// per inch, both when it is read and when it is saved (screen coordinates
// span monitors of different densities; at one scale a window closed on any
// monitor opens again exactly there); a placement that lies on
// no monitor opens at the defaults, leaving the registry as it was until the
// placement is saved. Load also sets the command's CurrentCase to the no-case
// placeholder. Unload (every close: Exit, the close box, the session ending)
// closes the program's other windows, latest first, ends the Ui (a
// conversion still running ends at its next question, writing nothing), then
// saves the placement unless the window is minimized (a maximized window
// saves its maximized rectangle). Exit then asks `quit_simulator` to quit
// the simulator when a conversion opened a case in this run, and ends the
// program (WM_QUIT). The session ending (WM_ENDSESSION) closes the window as
// Exit does, before the program may be ended; during a conversion it
// unloads at once, and the simulator is quit once the conversion has ended.

#include <windows.h>

#include <functional>
#include <string_view>

#include "app/shared/placement.h"

namespace fenwold {
class MainConv;
}

namespace fenwold::app::win32 {

class Win32Ui;

// The menu commands.
inline constexpr int kMenuFileConvert = 1001;
inline constexpr int kMenuExit = 1002;
inline constexpr int kMenuHelpAbout = 1003;

class MainWindow {
 public:
  // `quit_simulator` may throw Failure (the simulator can no longer be
  // reached): Exit then ends the program quietly, as it guards nothing else.
  MainWindow(MainConv& conversion, Win32Ui& ui, std::function<void()> quit_simulator);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Makes the window (Load), not yet shown; false when it could not be made.
  // The placement is read and saved at `placement_dpi`: the system's when
  // none is given.
  bool Create(UINT placement_dpi = 0);
  HWND window() const { return window_; }

  // For the message loop: handles `message` when it is one of the menu's
  // shortcut keys.
  bool TranslateShortcut(MSG& message);

  // The program's message loop, with the menu's shortcut keys, until the
  // program ends; its exit code.
  int RunMessageLoop();

  // Shows what the session with the simulator tells the user (a case already
  // open there, a simulator left running, one that stopped answering ended)
  // in an information box: the Ui's, owned by this window, until the window
  // unloads; after that (the simulator is let go once Exit has closed the
  // window) a box of its own, but none while Windows ends the session, which
  // does not wait for a user.
  void Tell(std::string_view text);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void CreateMenus();
  void Paint();
  void Command(int id);
  void ConvertCase();
  void Exit();
  void QuitSimulator();  // as Exit does
  void EndSession();
  void Unload();
  void SavePlacement();

  MainConv& conversion_;
  Win32Ui& ui_;
  std::function<void()> quit_simulator_;
  HWND window_ = nullptr;
  HACCEL shortcuts_ = nullptr;
  HICON icon_ = nullptr;
  HICON small_icon_ = nullptr;
  Placement restored_{};                          // in twips, as read (or the defaults)
  UINT placement_dpi_ = USER_DEFAULT_SCREEN_DPI;  // read and saved at
  bool converting_ = false;
  bool unloaded_ = false;  // closed while converting: destroyed when the command returns
  bool session_ended_ = false;
};

}  // namespace fenwold::app::win32

#endif  // FENWOLD_APP_WIN32_MAIN_WINDOW_H_
