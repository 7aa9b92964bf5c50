#ifndef FENWOLD_SIM_COM_TYPE_IDS_H_
#define FENWOLD_SIM_COM_TYPE_IDS_H_

// The DISPIDs of member names by the type of the object that answers them, so
// that a member name is looked up (GetIDsOfNames) once per type, not once per
// object. An object's type is the GUID of its type information
// (IDispatch::GetTypeInfo, then GetTypeAttr once per type information the
// server hands out). Only names are cached, never values.
//
// The server is asked for an object's type information by the caller
// (dispatch_node.cc), as one of its calls, which may leave the session over;
// a server that answers that it has none (an error, none, or a null GUID)
// is taken to have none for any object: TellsNone() is true from then on,
// and the caller caches per object without asking again. Nothing here
// fails: a server that cannot tell a type only costs the caching.

#include <windows.h>
#include <wrl/client.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fenwold::sim::com {

class TypeIds {
 public:
  // Whether the server was found to tell no types.
  bool TellsNone() const { return none_; }
  // The type that `info` (the answer to GetTypeInfo; null when the server
  // answered none) describes, or nullopt when it tells none; both nullopt
  // and a failed GetTypeInfo (NoneTold) make TellsNone() true.
  std::optional<GUID> TypeOf(ITypeInfo* info);
  void NoneTold() { none_ = true; }

  std::optional<DISPID> Find(const GUID& type, const std::string& name) const;
  void Add(const GUID& type, const std::string& name, DISPID id);

  // Which candidate path of the member table's entry `entry` objects of
  // `type` answer (its position among the candidates, or kNoCandidate when
  // they know none), once decided.
  static constexpr std::size_t kNoCandidate = static_cast<std::size_t>(-1);
  std::optional<std::size_t> FindChoice(const GUID& type, const std::string& entry) const;
  void AddChoice(const GUID& type, const std::string& entry, std::size_t candidate);

 private:
  static std::string Key(const GUID& type, const std::string& name);

  bool none_ = false;
  // The type information seen so far, by identity, with its GUID; held so
  // that an identity stays that of the same object.
  std::vector<std::pair<Microsoft::WRL::ComPtr<IUnknown>, GUID>> infos_;
  std::map<std::string, DISPID> ids_;
  std::map<std::string, std::size_t> choices_;
};

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_TYPE_IDS_H_
