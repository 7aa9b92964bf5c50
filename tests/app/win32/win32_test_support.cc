/*
 * Keeps a list of pending hooks, each tied to a 10 ms thread timer, and the timer callback
 * searches this thread's windows for a visible, enabled dialog owned by the hook's owner. The
 * timer only fires while some message loop on the thread is pumping, which in the tests is the
 * modal loop of the dialog or box under test. Once a dialog is found, the hook is dropped and its
 * action runs. PressKey posts key messages into the queue so that loop's dialog manager handles
 * them, and TakeEvents drains the queue.
 */
#include "win32_test_support.h"

#include <utility>
#include <vector>

namespace fenwold::app::win32::testing {

namespace {

// Every hook waiting for its dialog; one at a time in practice.
struct Waiting {
  // The owner to match; null means a dialog that has no owner at all.
  HWND owner;
  std::function<void(HWND)> act;
  UINT_PTR timer;
};
// Shared by WhenShown, Tick and CancelWhenShown, and only touched on this thread.
std::vector<Waiting> waiting;

// Walks the whole owner chain, so a box owned by a dialog that the owner owns still counts as
// owned by the owner.
bool OwnedBy(HWND window, HWND owner) {
  if (owner == nullptr) return GetWindow(window, GW_OWNER) == nullptr;
  for (HWND up = GetWindow(window, GW_OWNER); up != nullptr; up = GetWindow(up, GW_OWNER))
    if (up == owner) return true;
  return false;
}

struct Search {
  HWND owner;
  HWND found = nullptr;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<Search*>(lparam);
  // Requiring an enabled window skips a dialog that is disabled behind its own modal child, so the
  // child is the one found.
  if (IsWindowVisible(window) && IsWindowEnabled(window) && ClassOf(window) == "#32770" &&
      OwnedBy(window, search->owner)) {
    search->found = window;  // the topmost such window comes first
    return FALSE;
  }
  return TRUE;
}

// A tick with no matching dialog simply returns, and the same timer looks again on the next tick.
void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
  for (auto it = waiting.begin(); it != waiting.end(); ++it) {
    if (it->timer != timer) continue;
    Search search{it->owner};
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) return;
    KillTimer(nullptr, timer);
    // The action is moved out and the entry erased before it runs, because the action may call
    // WhenShown and push_back could then invalidate `it`.
    const std::function<void(HWND)> act = std::move(it->act);
    waiting.erase(it);
    act(search.found);
    return;
  }
}

}  // namespace

void WhenShown(HWND owner, std::function<void(HWND)> act) {
  // With no window, SetTimer picks its own id, and that id is how Tick finds the matching entry.
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, Tick);
  waiting.push_back({owner, std::move(act), timer});
}

void CancelWhenShown() {
  for (const Waiting& w : waiting) KillTimer(nullptr, w.timer);
  waiting.clear();
}

void PressKey(HWND window, UINT key) {
  PostMessageW(window, WM_KEYDOWN, key, 1);
  // Bit 30 marks the key as down before this message and bit 31 marks it as being released, as a
  // real key-up has.
  PostMessageW(window, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
}

void TakeEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace fenwold::app::win32::testing
