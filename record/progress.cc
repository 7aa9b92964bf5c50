#include "record/progress.h"

namespace fenwold {

std::string ProgressText(const Progress& progress) {
  return "Reading " + std::string(progress.step) + ": " + std::string(progress.item) + " " +
         std::to_string(progress.k) + " of " + std::to_string(progress.n);
}

}  // namespace fenwold
