#include "cli/standard_output.h"

namespace fenwold::cli {

// POSIX streams have no text mode: their bytes pass as they are.
void StandardOutputAsBytes() {}

}  // namespace fenwold::cli
