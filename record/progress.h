#ifndef FENWOLD_RECORD_PROGRESS_H_
#define FENWOLD_RECORD_PROGRESS_H_

// Where a conversion stands while it reads the column: which step, and which
// item of how many ("Reading the stage profiles: stage 3 of 40"). Reports are
// made between simulator calls, at stage and stream granularity; making one
// never adds, removes or reorders a call of the simulator.

#include <functional>
#include <string>
#include <string_view>

#include "sim/integer.h"

namespace fenwold {

struct Progress {
  std::string_view step;  // what is being read, e.g. "the stage profiles"
  std::string_view item;  // what is counted, e.g. "stage"
  int k = 0;              // the item about to be read, from 1
  int n = 0;              // the number of items of the step
};

// "Reading <step>: <item> <k> of <n>".
std::string ProgressText(const Progress& progress);

// "Waiting for the simulator: <s> s": what a window shows while a call of the
// simulator has gone unanswered (or been turned away as busy) for
// `waited_ms`, in whole seconds.
std::string WaitingText(unsigned long waited_ms);

// What a reader is handed to say where it stands: `item` `k` (from 1) of `n`,
// before it reads that item. It asks the simulator nothing; it may throw to
// stop the reader there. An empty function is never called.
using ReportProgress = std::function<void(std::string_view item, Integer k, Integer n)>;

}  // namespace fenwold

#endif  // FENWOLD_RECORD_PROGRESS_H_
