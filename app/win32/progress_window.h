#ifndef FENWOLD_APP_WIN32_PROGRESS_WINDOW_H_
#define FENWOLD_APP_WIN32_PROGRESS_WINDOW_H_

// The progress window: which part of the column is being read ("Reading the
// stage profiles: stage 3 of 40"), a bar, and Cancel. It is modal to its
// owner: the owner is disabled while it lives and enabled again when it ends.
// Its caption is the program's title; it is centred on the owner and wide
// enough for every report, so it keeps its size and place as the text
// changes. Cancel (clicked, or Space while it has the focus), Escape, and a
// close request from outside (the owner unloading) all ask the conversion to
// stop; Enter does not, so that a key pressed by habit during a long reading
// does not throw it away.
//
// It is made and updated on the user-interface thread, which the conversion
// keeps busy: it repaints, and Cancel is seen, only when TakeEvents runs.

#include <windows.h>

#include <string>

namespace fenwold::app::win32 {

inline constexpr int kProgressTextId = 301;
inline constexpr int kProgressBarId = 302;

class ProgressWindow {
 public:
  explicit ProgressWindow(HWND owner);
  ~ProgressWindow();
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  // Shows `text` (UTF-8) and the bar at `k` of `n`.
  void Update(const std::string& text, int k, int n);

  // Handles every message waiting on this thread, as the message loop would
  // (the window's keys through the dialog manager).
  void TakeEvents();

  // Whether the user asked to stop.
  bool Cancelled() const { return cancelled_; }

  HWND window() const { return window_; }

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Build();

  HWND owner_;
  bool owner_was_enabled_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  bool cancelled_ = false;
};

}  // namespace fenwold::app::win32

#endif  // FENWOLD_APP_WIN32_PROGRESS_WINDOW_H_
