#ifndef FENWOLD_SIM_WHAT_OPENS_H_
#define FENWOLD_SIM_WHAT_OPENS_H_

// What a user can open in place of a file that is no case, as the last
// sentence of the message that says so (it begins with a blank). It differs
// by platform: only HYSYS opens its own saved cases, and HYSYS runs only on
// Windows; the built-in simulator opens the recordings of conversions.

#include <string_view>

namespace fenwold::sim {

std::string_view WhatOpensInstead();

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_WHAT_OPENS_H_
