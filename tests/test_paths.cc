/*
 * Hands out the macros FENWOLD_TEST_DATA, FENWOLD_EXAMPLES and FENWOLD_CONVERT_TOOL as C strings.
 */
#include "tests/test_paths.h"

namespace fenwold::testing {

const char* TestDataFolder() { return FENWOLD_TEST_DATA; }
const char* ExamplesFolder() { return FENWOLD_EXAMPLES; }
const char* ConvertToolPath() { return FENWOLD_CONVERT_TOOL; }

}  // namespace fenwold::testing
