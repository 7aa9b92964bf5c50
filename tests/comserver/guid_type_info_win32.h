#ifndef FENWOLD_TESTS_COMSERVER_GUID_TYPE_INFO_WIN32_H_
#define FENWOLD_TESTS_COMSERVER_GUID_TYPE_INFO_WIN32_H_

// Type information that tells which type it describes and the names of its
// members: GetTypeAttr answers a TYPEATTR of a dispatch interface with the
// GUID given and a function per member, GetFuncDesc each function (its
// DISPID; a property read, or a method), GetDocumentation and GetNames each
// member's name; every other question is not implemented. Enough for a
// client that keys what it caches by the type's GUID, and for one that lists
// a type's members. It lives as long as the program (reference counts are
// ignored), so that a server can hand out one per type, as a type library
// does. Counts the GetTypeAttr calls it answered.

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "sim/com/com_object.h"

namespace fenwold::testing {

// A member the type information lists.
struct TypeMember {
  std::wstring name;
  DISPID id;
  bool method = false;
};

class GuidTypeInfo final : public sim::com::Uncounted<ITypeInfo> {
 public:
  explicit GuidTypeInfo(const GUID& guid, std::vector<TypeMember> members = {})
      : members_(std::move(members)) {
    attr_.cFuncs = static_cast<WORD>(members_.size());
    for (const TypeMember& member : members_) {
      FUNCDESC function{};
      function.memid = member.id;
      function.funckind = FUNC_DISPATCH;
      function.invkind = member.method ? INVOKE_FUNC : INVOKE_PROPERTYGET;
      function.callconv = CC_STDCALL;
      function.elemdescFunc.tdesc.vt = VT_VARIANT;
      functions_.push_back(function);
    }
    attr_.guid = guid;
    attr_.lcid = LOCALE_NEUTRAL;
    attr_.memidConstructor = MEMBERID_NIL;
    attr_.memidDestructor = MEMBERID_NIL;
    attr_.typekind = TKIND_DISPATCH;
    attr_.cbSizeVft = 7 * sizeof(void*);
    attr_.cbAlignment = alignof(void*);
    attr_.wTypeFlags = TYPEFLAG_FDISPATCHABLE;
    attr_.tdescAlias.vt = VT_EMPTY;
  }

  long attr_calls = 0;

  HRESULT STDMETHODCALLTYPE GetTypeAttr(TYPEATTR** attr) override {
    ++attr_calls;
    *attr = &attr_;
    return S_OK;
  }
  void STDMETHODCALLTYPE ReleaseTypeAttr(TYPEATTR*) override {}

  HRESULT STDMETHODCALLTYPE GetTypeComp(ITypeComp**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetFuncDesc(UINT index, FUNCDESC** function) override {
    if (index >= functions_.size()) return TYPE_E_ELEMENTNOTFOUND;
    *function = &functions_[index];
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetVarDesc(UINT, VARDESC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetNames(MEMBERID id, BSTR* names, UINT most, UINT* count) override {
    *count = 0;
    const TypeMember* member = Find(id);
    if (member == nullptr) return TYPE_E_ELEMENTNOTFOUND;
    if (most > 0) {
      names[0] = SysAllocString(member->name.c_str());
      *count = 1;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetRefTypeOfImplType(UINT, HREFTYPE*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetImplTypeFlags(UINT, INT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(LPOLESTR*, UINT, MEMBERID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(PVOID, MEMBERID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetDocumentation(MEMBERID id, BSTR* name, BSTR* text, DWORD* context,
                                             BSTR* help_file) override {
    const TypeMember* member = Find(id);
    if (member == nullptr) return TYPE_E_ELEMENTNOTFOUND;
    if (name != nullptr) *name = SysAllocString(member->name.c_str());
    if (text != nullptr) *text = nullptr;
    if (context != nullptr) *context = 0;
    if (help_file != nullptr) *help_file = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetRefTypeInfo(HREFTYPE, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE AddressOfMember(MEMBERID, INVOKEKIND, PVOID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID, PVOID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMops(MEMBERID, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetContainingTypeLib(ITypeLib**, UINT*) override { return E_NOTIMPL; }
  void STDMETHODCALLTYPE ReleaseFuncDesc(FUNCDESC*) override {}
  void STDMETHODCALLTYPE ReleaseVarDesc(VARDESC*) override {}

 private:
  const TypeMember* Find(MEMBERID id) const {
    for (const TypeMember& member : members_)
      if (member.id == id) return &member;
    return nullptr;
  }

  TYPEATTR attr_{};
  std::vector<TypeMember> members_;
  std::vector<FUNCDESC> functions_;
};

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_COMSERVER_GUID_TYPE_INFO_WIN32_H_
