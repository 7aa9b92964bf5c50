/*
 * Builds the status texts that a user interface shows while a conversion reads the column or waits
 * for the simulator.
 */
#include "record/progress.h"

namespace fenwold {

std::string ProgressText(const Progress& progress) {
  return "Reading " + std::string(progress.step) + ": " + std::string(progress.item) + " " +
         std::to_string(progress.k) + " of " + std::to_string(progress.n);
}

std::string WaitingText(unsigned long waited_ms) {
  // Integer division drops the fraction, so 2999 ms shows as 2 s.
  return "Waiting for the simulator: " + std::to_string(waited_ms / 1000) + " s";
}

}  // namespace fenwold
