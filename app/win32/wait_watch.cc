#include "app/win32/wait_watch.h"

#include "app/win32/win32_ui.h"
#include "sim/program_simulator.h"

namespace fenwold::app::win32 {

UiWaitWatch::UiWaitWatch(sim::ProgramSimulator& simulator, Win32Ui& ui) : simulator_(simulator) {
  // A wait for the simulator shows in the progress window, whose Cancel
  // stops it.
  simulator_.WatchWaits([&ui](unsigned long waited_ms) { return ui.Wait(waited_ms); });
}

UiWaitWatch::~UiWaitWatch() { simulator_.WatchWaits({}); }

}  // namespace fenwold::app::win32
