/*
 * Ends the Windows message: saved cases go to HYSYS, recordings to the built-in simulator.
 */
#include "sim/what_opens.h"

namespace fenwold::sim {

std::string_view WhatOpensInstead() {
  return " The built-in simulator opens case documents only, such as the recordings that "
         "fenwold-convert CASE.hsc --record CASE.json writes; a case saved by HYSYS opens in "
         "HYSYS.";
}

}  // namespace fenwold::sim
