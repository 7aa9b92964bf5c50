/*
 * Ends the message for builds without HYSYS, naming a recording made on Windows as what opens
 * instead.
 */
#include "sim/what_opens.h"

namespace fenwold::sim {

std::string_view WhatOpensInstead() {
  return " On Linux Fenwold opens case documents only, such as the recording of a conversion "
         "made on Windows with fenwold-convert CASE.hsc --record CASE.json; a case saved by "
         "HYSYS opens only in HYSYS, on Windows.";
}

}  // namespace fenwold::sim
