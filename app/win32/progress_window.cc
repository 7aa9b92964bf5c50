/*
 * Shows a modeless progress box with a line of text, a bar and a Cancel button, and disables its
 * owner while the box is up. The constructor makes and builds the box. Update sets its text and
 * bar, and TakeEvents drains pending messages so that the box repaints and Cancel is seen during
 * long work. The procedure marks the box cancelled on Cancel, Escape, a close or the owner's end
 * request, but never destroys it. The destructor enables the owner again before it destroys the
 * box.
 */
#include "app/win32/progress_window.h"

#include <commctrl.h>

#include "app/shared/program.h"
#include "app/shared/progress_pacing.h"
#include "app/shared/texts.h"
#include "app/win32/dialog.h"
#include "app/win32/layout.h"
#include "app/win32/wide.h"

namespace fenwold::app::win32 {

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

// Sizes in pixels at 96 dots per inch, scaled to the window's.
constexpr int kMargin = 11;
constexpr int kGap = 7;
constexpr int kBarHeight = 15;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

}  // namespace

ProgressWindow::ProgressWindow(HWND owner)
    : owner_(owner), owner_was_enabled_(owner != nullptr && IsWindowEnabled(owner)) {
  window_ = CreateModeless(owner, kStyle, kExStyle, Wide(kProgramTitle), Procedure, this);
  // Without a window, Update and TakeEvents do nothing to the box, and the owner is left enabled.
  if (window_ == nullptr) return;
  Build();
  if (owner_was_enabled_) EnableWindow(owner_, FALSE);
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
}

ProgressWindow::~ProgressWindow() {
  // The owner first, so that the window system activates it, not another
  // program's window, when the progress window goes.
  if (owner_was_enabled_) EnableWindow(owner_, TRUE);
  if (window_ != nullptr) DestroyWindow(window_);
  DeleteObject(font_);
}

void ProgressWindow::Build() {
  const UINT dpi = DpiOf(owner_);
  // MulDiv rounds: 11 at 144 dpi is 16.5, so 17 pixels.
  const auto px = [dpi](int at96) { return MulDiv(at96, static_cast<int>(dpi), 96); };
  font_ = CreateLayoutFont(dpi);
  // The font must be selected into a device context to measure it; the old object is put back
  // before the context is released.
  HDC dc = GetDC(window_);
  HGDIOBJ old = SelectObject(dc, font_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(window_, dc);

  const int width = metrics.tmAveCharWidth * kProgressTextWidth;
  const int line = metrics.tmHeight;
  int y = px(kMargin);
  AddControl(window_, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, kProgressTextId,
             {px(kMargin), y, px(kMargin) + width, y + line}, font_);
  y += line + px(kGap);
  AddControl(window_, PROGRESS_CLASSW, nullptr, 0, kProgressBarId,
             {px(kMargin), y, px(kMargin) + width, y + px(kBarHeight)}, font_);
  y += px(kBarHeight) + px(kGap);
  // The button is aligned to the right edge of the text and the bar.
  const int button_left = px(kMargin) + width - px(kButtonWidth);
  AddControl(window_, L"BUTTON", Wide(texts::kCancel).c_str(), BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL,
             {button_left, y, button_left + px(kButtonWidth), y + px(kButtonHeight)}, font_);
  y += px(kButtonHeight) + px(kMargin);
  // The client area is the text width plus a margin on each side, and as tall as y after the
  // bottom margin.
  const SIZE outer = OuterSizeOfClient({width + 2 * px(kMargin), y}, kStyle, kExStyle, dpi);
  if (owner_ != nullptr) CentreOn(window_, owner_, outer);
  SetFocus(GetDlgItem(window_, IDCANCEL));
}

void ProgressWindow::Update(const std::string& text, int k, int n) {
  if (window_ == nullptr) return;
  SetDlgItemTextW(window_, kProgressTextId, Wide(text).c_str());
  HWND bar = GetDlgItem(window_, kProgressBarId);
  // The bar runs from 0 to n and stands at k: k = 3 and n = 12 show a quarter.
  SendMessageW(bar, PBM_SETRANGE32, 0, n);
  SendMessageW(bar, PBM_SETPOS, k, 0);
}

void ProgressWindow::TakeEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // The quit message is posted again so the main loop ends as well, and draining stops here.
    if (message.message == WM_QUIT) {
      // The program is ending: the message loop must see it too.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    // This gives the box Tab, Enter and Escape; Escape arrives as IDCANCEL.
    if (window_ != nullptr && IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

INT_PTR CALLBACK ProgressWindow::Procedure(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
  ProgressWindow* self = DialogState<ProgressWindow>(window, message, lparam);
  switch (message) {
    case WM_INITDIALOG:
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) self->cancelled_ = true;
      return TRUE;
    case kEndFromOwner:
    case WM_CLOSE:
      self->cancelled_ = true;
      // The answer CloseOwnedWindows looks for; the box stays until the destructor destroys it.
      SetWindowLongPtrW(window, DWLP_MSGRESULT, kEndedByOwner);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace fenwold::app::win32
