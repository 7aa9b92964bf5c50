#ifndef FENWOLD_SIM_COM_TYPE_IDS_H_
#define FENWOLD_SIM_COM_TYPE_IDS_H_

// The DISPIDs of member names by the type of the object that answers them, so
// that a member name is looked up (GetIDsOfNames) once per type, not once per
// object. An object's type is the GUID of its type information
// (IDispatch::GetTypeInfo, then GetTypeAttr once per type information the
// server hands out). Only names are cached, never values.
//
// A server that gives no type information for an object (an error, none, or
// a null GUID) is taken to give none for any: TypeOf answers nullopt from then
// on without asking again, and the caller caches per object. Nothing here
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
  // The type of `dispatch`, or nullopt when the server tells none.
  std::optional<GUID> TypeOf(IDispatch* dispatch);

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
