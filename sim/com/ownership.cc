#include "sim/com/ownership.h"

namespace fenwold::sim::com {

Ending WhatToEnd(const Found& found) {
  if (found.case_was_open) return {};
  if (!found.application_was_running || !found.same_application)
    return {.close_case = false, .quit_application = true};
  return {.close_case = true, .quit_application = false};
}

}  // namespace fenwold::sim::com
