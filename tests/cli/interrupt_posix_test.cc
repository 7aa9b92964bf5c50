// The batch tool interrupted by a signal: the conversion ends with nothing
// written and the interrupted status, and the signals are answered as before
// once the watch ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "cli/interrupt.h"
#include "tests/cli/tool_run.h"

namespace fenwold::cli {
namespace {

using ::testing::HasSubstr;

void (*HandlerOf(int signal))(int) {
  struct sigaction now = {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

TEST_F(ConvertToolTest, ASignalEndsTheConversionWithNothingWritten) {
  const std::string path = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    void (*before)(int) = HandlerOf(signal);
    {
      const InterruptWatch watch;
      EXPECT_FALSE(Interrupted());
      std::raise(signal);
      EXPECT_TRUE(Interrupted()) << signal;
      const ToolRun run = Tool({path});
      EXPECT_EQ(run.status, kExitInterrupted) << signal;
      EXPECT_THAT(run.err, HasSubstr("The conversion was stopped. Nothing was written.")) << signal;
      EXPECT_FALSE(std::filesystem::exists(folder / "small.trn")) << signal;
    }
    EXPECT_EQ(HandlerOf(signal), before) << "the handler before the watch is not back";
  }
  // Without a watch nothing asks the tool to stop.
  EXPECT_EQ(Tool({path}).status, kExitSaved);
}

}  // namespace
}  // namespace fenwold::cli
