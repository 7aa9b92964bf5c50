/*
 * Lists an object's member names without invoking any member: TypeMemberNames takes the first type
 * information, and AddMembers walks it depth first, taking the names of unrestricted functions,
 * then variables, then recursing into each interface it implements or derives from. `names` keeps
 * the order first seen with each name once; `seen` keeps a type with a GUID from being walked
 * twice. Any failing question throws through Check and leaves the list unfinished.
 */
#include "sim/com/type_members.h"

#include <wrl/client.h>

#include <algorithm>

#include "sim/com/com_error.h"
#include "sim/com/com_types.h"

namespace fenwold::sim::com {

namespace {

using Microsoft::WRL::ComPtr;

// What one type information lists, and what it is made of, added to `names`.
// `seen` holds the types already walked, so that a type reached twice (an
// interface both a class and its base list) is walked once.
void AddMembers(ITypeInfo* info, std::vector<std::string>& names, std::vector<GUID>& seen) {
  TYPEATTR* attr = nullptr;
  Check(info->GetTypeAttr(&attr), "the type information");
  // A copy, so that the counts and GUID can be read after the attributes are released.
  const TYPEATTR copy = *attr;
  info->ReleaseTypeAttr(attr);
  // IUnknown and IDispatch are skipped whole: their own calls are never listed, whatever their
  // flags.
  if (copy.guid == IID_IUnknown || copy.guid == IID_IDispatch) return;
  // A type without a GUID is not recorded, so it is walked each time it is reached.
  if (copy.guid != GUID_NULL) {
    if (std::find(seen.begin(), seen.end(), copy.guid) != seen.end()) return;
    seen.push_back(copy.guid);
  }
  const auto add = [&](MEMBERID id) {
    Bstr name;
    Check(info->GetDocumentation(id, name.Receive(), nullptr, nullptr, nullptr),
          "the name of a member in the type information");
    // A member without a name adds nothing.
    if (name.get() == nullptr) return;
    std::string utf8 = Utf8(std::wstring_view(name.get(), SysStringLen(name.get())));
    // A property with both a get and a put has two functions with one id and one name: it is
    // listed once.
    if (std::find(names.begin(), names.end(), utf8) == names.end())
      names.push_back(std::move(utf8));
  };
  for (UINT i = 0; i < copy.cFuncs; ++i) {
    FUNCDESC* function = nullptr;
    Check(info->GetFuncDesc(i, &function), "a function of the type information");
    const MEMBERID id = function->memid;
    // The flags are read before the description is released.
    const bool restricted = (function->wFuncFlags & FUNCFLAG_FRESTRICTED) != 0;
    info->ReleaseFuncDesc(function);
    if (!restricted) add(id);
  }
  for (UINT i = 0; i < copy.cVars; ++i) {
    VARDESC* variable = nullptr;
    Check(info->GetVarDesc(i, &variable), "a variable of the type information");
    const MEMBERID id = variable->memid;
    const bool restricted = (variable->wVarFlags & VARFLAG_FRESTRICTED) != 0;
    info->ReleaseVarDesc(variable);
    if (!restricted) add(id);
  }
  // Each implemented or base interface, in turn: for a dispatch interface this is the chain up to
  // IDispatch, where the walk stops.
  for (UINT i = 0; i < copy.cImplTypes; ++i) {
    HREFTYPE reference = 0;
    ComPtr<ITypeInfo> base;
    Check(info->GetRefTypeOfImplType(i, &reference), "an interface of the type information");
    Check(info->GetRefTypeInfo(reference, &base), "an interface of the type information");
    AddMembers(base.Get(), names, seen);
  }
}

}  // namespace

std::vector<std::string> TypeMemberNames(IDispatch* dispatch) {
  UINT count = 0;
  Check(dispatch->GetTypeInfoCount(&count), "the count of type information");
  // No type information is not a failure: the object lists nothing.
  if (count == 0) return {};
  ComPtr<ITypeInfo> info;
  Check(dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info), "the type information");
  std::vector<std::string> names;
  std::vector<GUID> seen;
  AddMembers(info.Get(), names, seen);
  return names;
}

}  // namespace fenwold::sim::com
