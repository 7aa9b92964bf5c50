#ifndef FENWOLD_CLI_NEAREST_NAMES_H_
#define FENWOLD_CLI_NEAREST_NAMES_H_

// Which of the member names an object has lie nearest to the names asked
// for: what the probe lists when an entry of the member table stays
// unsettled, so that a member a new version renamed stands first.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fenwold::cli {

// How far apart two member names are: the number of letters inserted, removed
// or replaced to make one of the other (their edit distance), letter case
// ignored; or, when smaller, that of their words each put in alphabetical
// order, so that words put in another order (LiquidMolarFlow for
// MolarLiquidFlow) count as near. A word begins at a capital letter after
// any other character, or after an underscore.
std::size_t NameDistance(std::string_view a, std::string_view b);

// `names` ordered by their distance to the nearest of `wanted`, then
// alphabetically (letter case ignored), each name once. All of `names` are
// kept; with no `wanted`, they are in alphabetical order.
std::vector<std::string> NearestFirst(std::vector<std::string> names,
                                      const std::vector<std::string>& wanted);

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_NEAREST_NAMES_H_
