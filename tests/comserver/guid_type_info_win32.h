#ifndef FENWOLD_TESTS_COMSERVER_GUID_TYPE_INFO_WIN32_H_
#define FENWOLD_TESTS_COMSERVER_GUID_TYPE_INFO_WIN32_H_

// Type information that tells only which type it describes: GetTypeAttr
// answers a TYPEATTR of a dispatch interface with the GUID given; every other
// question is not implemented. Enough for a client that keys what it caches
// by the type's GUID. It lives as long as the program (reference counts are
// ignored), so that a server can hand out one per type, as a type library
// does. Counts the GetTypeAttr calls it answered.

#include <windows.h>

#include "sim/com/com_object.h"

namespace fenwold::testing {

class GuidTypeInfo final : public sim::com::Uncounted<ITypeInfo> {
 public:
  explicit GuidTypeInfo(const GUID& guid) {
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
  HRESULT STDMETHODCALLTYPE GetFuncDesc(UINT, FUNCDESC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetVarDesc(UINT, VARDESC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetNames(MEMBERID, BSTR*, UINT, UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetRefTypeOfImplType(UINT, HREFTYPE*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetImplTypeFlags(UINT, INT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(LPOLESTR*, UINT, MEMBERID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(PVOID, MEMBERID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetDocumentation(MEMBERID, BSTR*, BSTR*, DWORD*, BSTR*) override {
    return E_NOTIMPL;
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
  TYPEATTR attr_{};
};

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_COMSERVER_GUID_TYPE_INFO_WIN32_H_
