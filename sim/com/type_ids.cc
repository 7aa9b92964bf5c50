/*
 * Caches lookups per type of object: TypeOf turns a type information into its GUID, remembered by
 * COM identity so that GetTypeAttr is asked once per information object, and the two maps hold
 * DISPIDs and chosen candidates under one key made of the GUID's bytes and a name. Once any step
 * of TypeOf fails, none_ stays set and every later TypeOf answers nullopt at once, without
 * touching `info`.
 */
#include "sim/com/type_ids.h"

#include <cstring>

namespace fenwold::sim::com {

using Microsoft::WRL::ComPtr;

std::optional<GUID> TypeIds::TypeOf(ITypeInfo* info) {
  ComPtr<IUnknown> identity;
  // Identity is the IUnknown that QueryInterface gives, the one pointer COM keeps the same for an
  // object; two ITypeInfo pointers to one object compare equal only through it.
  if (none_ || info == nullptr || FAILED(info->QueryInterface(IID_PPV_ARGS(&identity)))) {
    none_ = true;
    return std::nullopt;
  }
  for (const auto& [seen, guid] : infos_)
    if (seen.Get() == identity.Get()) return guid;
  TYPEATTR* attr = nullptr;
  if (FAILED(info->GetTypeAttr(&attr)) || attr == nullptr) {
    none_ = true;
    return std::nullopt;
  }
  // The GUID is copied out first: `attr` may not be read after ReleaseTypeAttr.
  const GUID guid = attr->guid;
  info->ReleaseTypeAttr(attr);
  if (guid == GUID_NULL) {
    none_ = true;
    return std::nullopt;
  }
  infos_.emplace_back(std::move(identity), guid);
  return guid;
}

// The GUID's 16 raw bytes, NULs included, then the name: the type part has a fixed length, so no
// two pairs of type and name give the same key.
std::string TypeIds::Key(const GUID& type, const std::string& name) {
  std::string key(sizeof type, '\0');
  std::memcpy(key.data(), &type, sizeof type);
  return key + name;
}

std::optional<DISPID> TypeIds::Find(const GUID& type, const std::string& name) const {
  const auto it = ids_.find(Key(type, name));
  if (it == ids_.end()) return std::nullopt;
  return it->second;
}

void TypeIds::Add(const GUID& type, const std::string& name, DISPID id) {
  // emplace leaves an entry already there as it is: the first id added for a type and name stays.
  ids_.emplace(Key(type, name), id);
}

std::optional<std::size_t> TypeIds::FindChoice(const GUID& type, const std::string& entry) const {
  const auto it = choices_.find(Key(type, entry));
  if (it == choices_.end()) return std::nullopt;
  return it->second;
}

void TypeIds::AddChoice(const GUID& type, const std::string& entry, std::size_t candidate) {
  choices_.emplace(Key(type, entry), candidate);
}

}  // namespace fenwold::sim::com
