#ifndef FENWOLD_BENCH_SCRIPTED_CONVERSION_H_
#define FENWOLD_BENCH_SCRIPTED_CONVERSION_H_

// One whole conversion as the benchmarks run it: the case at `case_path`
// answers the open dialog, `output_path` the save dialog.

#include "convert/mainconv.h"
#include "sim/object.h"
#include "tests/support/scripted_ui.h"

namespace fenwold::bench {

// How the conversion ended.
inline MainConv::Outcome ConvertScripted(sim::Simulator& simulator, const char* case_path,
                                         const char* output_path) {
  ScriptedUi ui;
  ui.open_answers.push_back(case_path);
  ui.save_answers.push_back(output_path);
  MainConv command(simulator, ui);
  command.ConvertCase();
  return command.LastOutcome();
}

}  // namespace fenwold::bench

#endif  // FENWOLD_BENCH_SCRIPTED_CONVERSION_H_
