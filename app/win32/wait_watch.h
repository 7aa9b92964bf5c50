#ifndef FENWOLD_APP_WIN32_WAIT_WATCH_H_
#define FENWOLD_APP_WIN32_WAIT_WATCH_H_

// The Win32 user interface as the watch of the simulator's waits
// (Win32Ui::Wait through sim::ProgramSimulator::WatchWaits) for as long as
// this object lives: set when it is made, cleared when it ends. Made after
// the simulator and the Ui, it ends before either, so that no wait, not even
// one while the simulator is let go, is handed to a Ui that is gone.

namespace fenwold::sim {
class ProgramSimulator;
}

namespace fenwold::app::win32 {

class Win32Ui;

class UiWaitWatch {
 public:
  UiWaitWatch(sim::ProgramSimulator& simulator, Win32Ui& ui);
  ~UiWaitWatch();
  UiWaitWatch(const UiWaitWatch&) = delete;
  UiWaitWatch& operator=(const UiWaitWatch&) = delete;

 private:
  sim::ProgramSimulator& simulator_;
};

}  // namespace fenwold::app::win32

#endif  // FENWOLD_APP_WIN32_WAIT_WATCH_H_
