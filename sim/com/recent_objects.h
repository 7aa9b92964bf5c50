#ifndef FENWOLD_SIM_COM_RECENT_OBJECTS_H_
#define FENWOLD_SIM_COM_RECENT_OBJECTS_H_

// The objects the server handed out most recently, kept referenced: at most
// `capacity` of them, the one handed out longest ago let go first.
//
// A conversion walks the same paths from the case down again and again. While
// an object is kept, the server's answer naming it again comes back to the
// same proxy: no proxy is set up for it and none released afterwards, each a
// call to the server of its own, and a server that keeps its objects hands out
// the same one. Its type, once asked, is known by its identity (the proxy's
// IUnknown, valid while it is kept) without asking the server again.
//
// Only references and types are kept, never a value: every member is still
// asked for afresh. Clear lets go of every object: before the server is told
// to quit, when another case is opened, and when the program ends.

#include <windows.h>
#include <wrl/client.h>

#include <cstddef>
#include <list>
#include <optional>
#include <unordered_map>

namespace fenwold::sim::com {

class RecentObjects {
 public:
  static constexpr std::size_t kCapacity = 4096;

  explicit RecentObjects(std::size_t capacity = kCapacity) : capacity_(capacity) {}

  // `identity` was handed out now: kept as the most recent object.
  void Keep(Microsoft::WRL::ComPtr<IUnknown> identity);

  // The type told for the kept object `identity`: the outer nullopt when it is
  // not kept or its type was not asked yet; the inner one when the server
  // tells no type.
  std::optional<std::optional<GUID>> TypeOf(IUnknown* identity) const;
  // Remembers the type told for `identity` while it is kept.
  void SetType(IUnknown* identity, std::optional<GUID> type);

  void Clear();

 private:
  struct Kept {
    Microsoft::WRL::ComPtr<IUnknown> identity;
    std::optional<std::optional<GUID>> type;
  };

  std::size_t capacity_;
  std::list<Kept> order_;  // the most recent first
  std::unordered_map<IUnknown*, std::list<Kept>::iterator> by_identity_;
};

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_RECENT_OBJECTS_H_
