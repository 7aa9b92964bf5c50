#ifndef FENWOLD_TESTS_SIM_CASE_TEST_UTIL_H_
#define FENWOLD_TESTS_SIM_CASE_TEST_UTIL_H_

// Helpers for tests of the built-in simulator: open a small inline case
// document, and catch the reason of a failing call.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sim/builtin_simulator.h"
#include "sim/failure.h"

namespace fenwold::sim::testing {

// Opens `json` as a case document named "test.hsc".
inline std::shared_ptr<BuiltinCase> OpenDoc(std::string_view json) {
  return OpenCaseText(json, "test.hsc");
}

// The reason of the Failure that `call` throws, or "(no failure)".
inline std::string FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "(no failure)";
}

}  // namespace fenwold::sim::testing

#endif  // FENWOLD_TESTS_SIM_CASE_TEST_UTIL_H_
