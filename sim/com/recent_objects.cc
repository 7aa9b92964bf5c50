/*
 * Keeps the recent objects in a list, newest first, with a map from the IUnknown pointer to its
 * list node, so that finding, moving to the front and letting go each take constant time.
 */
#include "sim/com/recent_objects.h"

#include <utility>

namespace fenwold::sim::com {

void RecentObjects::Keep(Microsoft::WRL::ComPtr<IUnknown> identity) {
  if (capacity_ == 0 || !identity) return;
  if (const auto it = by_identity_.find(identity.Get()); it != by_identity_.end()) {
    // A kept object is moved to the front in place, so its map iterator and any type already told
    // stay valid.
    order_.splice(order_.begin(), order_, it->second);
    return;
  }
  if (by_identity_.size() == capacity_) {
    // The oldest entry leaves the map before its node is popped, while its pointer can still be
    // read.
    by_identity_.erase(order_.back().identity.Get());
    order_.pop_back();
  }
  // The key is read before the move leaves `identity` empty.
  IUnknown* key = identity.Get();
  order_.push_front(Kept{std::move(identity), std::nullopt});
  by_identity_.emplace(key, order_.begin());
}

std::optional<std::optional<GUID>> RecentObjects::TypeOf(IUnknown* identity) const {
  const auto it = by_identity_.find(identity);
  if (it == by_identity_.end()) return std::nullopt;
  return it->second->type;
}

void RecentObjects::SetType(IUnknown* identity, std::optional<GUID> type) {
  if (const auto it = by_identity_.find(identity); it != by_identity_.end())
    it->second->type = type;
}

void RecentObjects::Clear() {
  by_identity_.clear();
  order_.clear();
}

}  // namespace fenwold::sim::com
