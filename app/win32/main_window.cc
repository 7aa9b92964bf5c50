#include "app/win32/main_window.h"

#include <vector>

#include "app/shared/display_text.h"
#include "app/shared/program.h"
#include "app/shared/texts.h"
#include "app/win32/about_box.h"
#include "app/win32/artwork.h"
#include "app/win32/dialog.h"
#include "app/win32/layout.h"
#include "app/win32/registry_placement.h"
#include "app/win32/wide.h"
#include "app/win32/win32_ui.h"
#include "convert/mainconv.h"
#include "sim/failure.h"

namespace fenwold::app::win32 {

namespace {

constexpr wchar_t kClassName[] = L"FenwoldMain";

BOOL CALLBACK CollectWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM lparam) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    const RECT& r = info.rcWork;
    reinterpret_cast<std::vector<PixelRect>*>(lparam)->push_back(
        {r.left, r.top, r.right - r.left, r.bottom - r.top});
  }
  return TRUE;
}

// The work area of each monitor.
std::vector<PixelRect> WorkAreas() {
  std::vector<PixelRect> areas;
  EnumDisplayMonitors(nullptr, nullptr, CollectWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

// A menu item's caption with its shortcut shown after a tab.
std::wstring MenuText(const char* caption, const wchar_t* shortcut = nullptr) {
  std::wstring text = Wide(caption);
  if (shortcut != nullptr) text += std::wstring(L"\t") + shortcut;
  return text;
}

}  // namespace

MainWindow::MainWindow(MainConv& conversion, Win32Ui& ui, std::function<void()> quit_simulator)
    : conversion_(conversion), ui_(ui), quit_simulator_(std::move(quit_simulator)) {}

MainWindow::~MainWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
  if (shortcuts_ != nullptr) DestroyAcceleratorTable(shortcuts_);
  if (icon_ != nullptr) DestroyIcon(icon_);
  if (small_icon_ != nullptr) DestroyIcon(small_icon_);
}

bool MainWindow::Create(UINT placement_dpi) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (!GetClassInfoExW(instance, kClassName, &existing)) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_HREDRAW | CS_VREDRAW;  // the picture fills the whole area
    window_class.lpfnWndProc = Procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    window_class.lpszClassName = kClassName;
    if (RegisterClassExW(&window_class) == 0) return false;
  }

  // Load: the placement in pixels at one density for the whole screen, the
  // one Unload saves it at, so that a window on a monitor of another density
  // opens again exactly where it was closed.
  placement_dpi_ = placement_dpi != 0 ? placement_dpi : DpiOf(nullptr);
  restored_ = PlacementToOpen(ReadPlacement(kMainPlacement), kMainPlacement, placement_dpi_,
                              placement_dpi_, WorkAreas());
  const PixelRect outer = PlacementPixels(restored_, placement_dpi_, placement_dpi_);
  window_ = CreateWindowExW(0, kClassName, Wide(texts::kMainCaption).c_str(), WS_OVERLAPPEDWINDOW,
                            outer.left, outer.top, outer.width, outer.height, nullptr, nullptr,
                            instance, this);
  if (window_ == nullptr) return false;
  CreateMenus();
  const UINT window_dpi = DpiOf(window_);
  icon_ = ProgramIcon(GetSystemMetricsForDpi(SM_CXICON, window_dpi));
  small_icon_ = ProgramIcon(GetSystemMetricsForDpi(SM_CXSMICON, window_dpi));
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon_));
  conversion_.CurrentCase = sim::Object();  // the no-case placeholder
  return true;
}

void MainWindow::CreateMenus() {
  HMENU mnuFile = CreatePopupMenu();
  AppendMenuW(mnuFile, MF_STRING, kMenuFileConvert,
              MenuText(texts::kMenuFileConvert, L"Ctrl+O").c_str());
  AppendMenuW(mnuFile, MF_STRING, kMenuExit, MenuText(texts::kMenuExit, L"Ctrl+X").c_str());
  HMENU mnuHelp = CreatePopupMenu();
  AppendMenuW(mnuHelp, MF_STRING, kMenuHelpAbout, MenuText(texts::kMenuHelpAbout).c_str());
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(mnuFile),
              MenuText(texts::kMenuFile).c_str());
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(mnuHelp),
              MenuText(texts::kMenuHelp).c_str());
  SetMenu(window_, bar);  // destroyed with the window

  ACCEL keys[] = {{FCONTROL | FVIRTKEY, 'O', kMenuFileConvert},
                  {FCONTROL | FVIRTKEY, 'X', kMenuExit}};
  shortcuts_ = CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
}

bool MainWindow::TranslateShortcut(MSG& message) {
  return window_ != nullptr && TranslateAcceleratorW(window_, shortcuts_, &message) != 0;
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->window_ = window;
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return self->Handle(message, wparam, lparam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      Command(LOWORD(wparam));
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers the whole client area
    case WM_SETCURSOR:
      if (ui_.Waiting() && LOWORD(lparam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
      }
      break;
    case WM_DPICHANGED: {
      const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_CLOSE:
      Unload();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;  // nothing to ask: the window saves what it keeps as it closes
    case WM_ENDSESSION:
      if (wparam) EndSession();
      return 0;
    case WM_DESTROY:
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

void MainWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  RECT client;
  GetClientRect(window_, &client);
  PaintBackdrop(dc, client);
  EndPaint(window_, &paint);
}

void MainWindow::Command(int id) {
  switch (id) {
    case kMenuFileConvert:
      ConvertCase();
      break;
    case kMenuExit:
      Exit();
      break;
    case kMenuHelpAbout:
      ShowAbout(window_);
      break;
    default:
      break;
  }
}

void MainWindow::ConvertCase() {
  if (converting_) return;  // the window is disabled meanwhile; a shortcut may still arrive
  converting_ = true;
  conversion_.ConvertCase();
  converting_ = false;
  if (unloaded_ && window_ != nullptr) {
    DestroyWindow(window_);
    if (session_ended_) QuitSimulator();
  }
}

int MainWindow::RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TranslateShortcut(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

void MainWindow::Exit() {
  if (window_ != nullptr) SendMessageW(window_, WM_CLOSE, 0, 0);
  QuitSimulator();
  PostQuitMessage(0);
}

void MainWindow::QuitSimulator() {
  if (conversion_.HasCase() && quit_simulator_) {
    // The exit sequence guards nothing: when the simulator can no longer be
    // reached (the user closed it), quitting fails and the program ends
    // without closing it and without a message. Only the simulator's own
    // failure is expected here; anything else is a defect and is not hidden.
    try {
      quit_simulator_();
    } catch (const Failure&) {
    }
  }
}

void MainWindow::Tell(std::string_view text) {
  if (!unloaded_) {
    ui_.ShowInformation(text);
    return;
  }
  if (session_ended_) return;
  // The end of the program, announced as the window went, waits until the
  // box is closed: the box's own loop would end at once on it.
  MSG quit;
  const bool ending = PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
  MessageBoxW(nullptr, Wide(WithLineBreaks(text, "\r\n")).c_str(), Wide(kProgramTitle).c_str(),
              MB_OK | MB_ICONINFORMATION);
  if (ending) PostQuitMessage(static_cast<int>(quit.wParam));
}

void MainWindow::EndSession() {
  // The program may be ended as soon as this returns, so everything is done
  // here. A conversion under way is left to end at its next question (the
  // simulator it may be waiting for is asked nothing more meanwhile), and
  // the simulator is quit once it has, if the program still runs then.
  session_ended_ = true;
  if (converting_) {
    Unload();
    return;
  }
  Exit();
}

void MainWindow::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  ui_.EndAll();
  CloseOwnedWindows(window_);
  if (!IsIconic(window_)) SavePlacement();
  // A conversion in progress returns here first (its dialogs are closed and
  // the Ui asks nothing more); the window goes when it has.
  if (!converting_) DestroyWindow(window_);
}

void MainWindow::SavePlacement() {
  RECT outer;
  GetWindowRect(window_, &outer);
  WritePlacement(kMainPlacement, PlacementToSave({outer.left, outer.top, outer.right - outer.left,
                                                  outer.bottom - outer.top},
                                                 placement_dpi_, placement_dpi_, restored_));
}

}  // namespace fenwold::app::win32
