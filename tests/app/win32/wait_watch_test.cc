// The Win32 user interface watching the simulator's waits only while the
// watch lives: the watch it hands the simulator reaches the Ui, and is taken
// back when the watch ends, before the Ui may.
#include "app/win32/wait_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/win32/win32_ui.h"
#include "sim/program_simulator.h"
#include "tests/support/probed_case.h"
#include "win32_test_support.h"

namespace fenwold::app::win32 {
namespace {

// A program's simulator that keeps the watch it is given, as the COM one
// hands it to the message filter.
class WatchedSimulator : public sim::ProgramSimulator {
 public:
  sim::Simulator& simulator() override { return probed_; }
  std::vector<std::string> Warnings() const override { return {}; }
  void QuitIfStarted() override {}
  void WatchWaits(std::function<bool(unsigned long)> watch) override { watch_ = std::move(watch); }
  const std::function<bool(unsigned long)>& watch() const { return watch_; }

 private:
  fenwold::testing::ProbedSimulator probed_;
  std::function<bool(unsigned long)> watch_;
};

TEST(UiWaitWatchTest, TheUiWatchesTheWaitsOnlyWhileTheWatchLives) {
  testing::Owner owner;
  Win32Ui ui(owner.window);
  WatchedSimulator simulator;
  {
    const UiWaitWatch wait_watch(simulator, ui);
    ASSERT_TRUE(simulator.watch());
    // A long wait reaches the Ui: its progress window shows, over the owner.
    ui.SetWaitCursor(true);
    EXPECT_TRUE(simulator.watch()(12'300));
    EXPECT_FALSE(IsWindowEnabled(owner.window));
    ui.SetWaitCursor(false);  // the conversion ends: the window closes
    EXPECT_TRUE(IsWindowEnabled(owner.window));
  }
  EXPECT_FALSE(simulator.watch()) << "the watch outlived it";
}

}  // namespace
}  // namespace fenwold::app::win32
