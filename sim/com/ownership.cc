/*
 * Turns what was found about a session into what the program ends of the simulator.
 */
#include "sim/com/ownership.h"

namespace fenwold::sim::com {

Ending WhatToEnd(const Found& found) {
  // The checks are in order: an open case outranks every later finding, and a hidden new process
  // outranks nothing.
  if (found.case_was_open) return {};
  if (found.users_application) return {.close_case = true};
  if (found.new_server_process && found.application_hidden) return {.quit_application = true};
  return {.close_case = true, .say_left_running = true};
}

}  // namespace fenwold::sim::com
