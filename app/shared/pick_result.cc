/*
 * An in-range position picks its entry; otherwise typed text is returned only on an exact match.
 * Entries {"A","B"}, position -1: typed "B" gives "B", "b" gives "".
 */
#include "app/shared/pick_result.h"

#include <algorithm>

namespace fenwold::app {

std::string PickedName(const std::vector<std::string>& entries, int position,
                       std::string_view typed) {
  if (position >= 0 && static_cast<std::size_t>(position) < entries.size())
    return entries[static_cast<std::size_t>(position)];
  if (std::find(entries.begin(), entries.end(), typed) != entries.end()) return std::string(typed);
  return {};
}

}  // namespace fenwold::app
