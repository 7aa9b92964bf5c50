#ifndef FENWOLD_SIM_SIMULATOR_CHOICE_H_
#define FENWOLD_SIM_SIMULATOR_CHOICE_H_

// Which simulator opens a case, one rule for every program: a case document
// (a recording above all) converts with the built-in simulator wherever the
// program runs, so that a recording attached to a report converts on Windows
// as on Linux; anything else (a case the simulator saved, or a file that is
// no case document) goes to the simulator itself where there is one.

#include <string>

#include "sim/object.h"

namespace fenwold::sim {

// Whether the file at `path` is for the built-in simulator: a case document
// by its first bytes (KindOfCaseFileAt), or a path that is no readable
// regular file, which the built-in simulator reports as it reports any file
// it cannot read.
bool OpensWithBuiltin(const std::string& path);

// A simulator that opens each case with `builtin` or `real` by the rule
// above. Both must outlive it.
class ChoosingSimulator : public Simulator {
 public:
  ChoosingSimulator(Simulator& builtin, Simulator& real) : builtin_(builtin), real_(real) {}

  Object Open(const std::string& path) override;

 private:
  Simulator& builtin_;
  Simulator& real_;
};

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_SIMULATOR_CHOICE_H_
