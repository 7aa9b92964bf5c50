// The stand-in automation server: test equipment that serves a case document
// the way the real simulator serves a case, so that the COM backend can be
// proven end to end without the simulator.
//
//   fenwold-standin /RegServer   registers the server for .hsc files (the
//                                case class) and its application class
//   fenwold-standin -Embedding   started by COM to open a case; ends when
//                                the last object is released
//   fenwold-standin              started by hand: registers its application
//                                as running; after Quit, ends when the last
//                                object is released
//
// It runs out of process (LocalServer32), like the simulator. Binding the
// path of a case document creates the case object and loads the path through
// IPersistFile; the document is renamed by the built-in member table
// (server_document.h) and opened by the built-in simulator, so every member
// is answered under the real simulator's member names. A failure of the
// built-in simulator is raised as DISP_E_EXCEPTION with its reason in
// EXCEPINFO. An object of the case handed out again while a client still
// holds it is the same COM object. Every object tells its type (GetTypeInfo: a GUID per kind of
// object, the kind being the member, or the collection's Item, that handed it
// out), so that clients can cache DISPIDs by type; a member name has the same
// DISPID on every object. With FENWOLD_STANDIN_TRACE set to a file, the
// calls that clients made of the built-in simulator are written there, one a
// line, when the server ends.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sim/builtin_simulator.h"
#include "sim/case_graph.h"
#include "sim/com/com_object.h"
#include "sim/com/com_types.h"
#include "sim/failure.h"
#include "sim/member_map.h"
#include "tests/comserver/guid_type_info_win32.h"
#include "tests/comserver/server_document.h"
#include "tests/support/probed_case.h"

namespace {

using fenwold::Failure;
using fenwold::sim::Object;
using fenwold::sim::com::Utf8;
using fenwold::sim::com::Wide;

// {6C1E0F9A-3B52-4D7E-9A61-2F4C8B0D5E11}
const CLSID kCaseClass = {
    0x6c1e0f9a, 0x3b52, 0x4d7e, {0x9a, 0x61, 0x2f, 0x4c, 0x8b, 0x0d, 0x5e, 0x11}};
// {6C1E0F9A-3B52-4D7E-9A61-2F4C8B0D5E12}
const CLSID kApplicationClass = {
    0x6c1e0f9a, 0x3b52, 0x4d7e, {0x9a, 0x61, 0x2f, 0x4c, 0x8b, 0x0d, 0x5e, 0x12}};
constexpr const wchar_t* kCaseClassText = L"{6C1E0F9A-3B52-4D7E-9A61-2F4C8B0D5E11}";
constexpr const wchar_t* kApplicationClassText = L"{6C1E0F9A-3B52-4D7E-9A61-2F4C8B0D5E12}";
constexpr const wchar_t* kCaseProgId = L"Fenwold.StandIn.Case";
constexpr const wchar_t* kApplicationProgId = L"Fenwold.StandIn.Application";

enum : DISPID { kCount = 1, kNames, kGetValue, kIsKnown, kQuit, kFirstMember = 100 };

DWORD main_thread = 0;
bool embedded = false;
bool quit_asked = false;
LONG live_objects = 0;
std::shared_ptr<fenwold::testing::ProbedCase> served_case;

// Positions in the served case's trace of calls the server made for itself
// (to tell which members an object has), left out of the call log.
std::vector<std::size_t> own_calls;

std::size_t Traced() { return served_case ? served_case->Trace().size() : 0; }
void OwnCallsSince(std::size_t first) {
  for (std::size_t i = first; i < Traced(); ++i) own_calls.push_back(i);
}

void Ended() { PostThreadMessageW(main_thread, WM_QUIT, 0, 0); }

// Quit asks the server to end; it stops serving new cases at once and ends
// once its clients have released every object they hold, the one whose Quit
// they called included. Ending earlier would leave the client's releases
// arriving while the server tears its apartment down (see wmain).
constexpr UINT kQuitAsked = WM_APP;
void AskQuit() { PostThreadMessageW(main_thread, kQuitAsked, 0, 0); }

// The DISPIDs of member names: the same name has the same DISPID on every
// object, like the members of one type library.
std::vector<std::wstring> member_names;
std::unordered_map<std::wstring, DISPID> member_ids;

DISPID IdOf(const std::wstring& name) {
  static const std::unordered_map<std::wstring, DISPID> fixed = {
      {L"Item", DISPID_VALUE},  {L"Count", kCount},     {L"Names", kNames},
      {L"GetValue", kGetValue}, {L"IsKnown", kIsKnown}, {L"Quit", kQuit}};
  if (const auto it = fixed.find(name); it != fixed.end()) return it->second;
  const auto [it, added] = member_ids.emplace(name, kFirstMember + member_names.size());
  if (added) member_names.push_back(name);
  return it->second;
}

// The type information of a kind of object, one per kind for the life of the
// server.
ITypeInfo* TypeOfKind(const std::string& kind) {
  static std::map<std::string, std::unique_ptr<fenwold::testing::GuidTypeInfo>> types;
  auto& type = types[kind];
  if (!type) {
    GUID guid = kCaseClass;
    guid.Data4[6] = static_cast<BYTE>(types.size() >> 8);
    guid.Data4[7] = static_cast<BYTE>(types.size());
    guid.Data3 = 0x7e00;  // apart from the classes
    type = std::make_unique<fenwold::testing::GuidTypeInfo>(guid);
  }
  return type.get();
}

HRESULT Raise(EXCEPINFO* info, const std::string& reason) {
  if (info != nullptr) {
    *info = EXCEPINFO{};
    info->scode = E_FAIL;
    info->bstrDescription = SysAllocString(Wide(reason).c_str());
    info->bstrSource = SysAllocString(L"Fenwold stand-in server");
  }
  return DISP_E_EXCEPTION;
}

// The objects handed out and still referenced, by the identity of what they
// serve: like the simulator's objects, one object of the case is one COM
// object as long as a client holds it.
class Served;
std::unordered_map<const void*, Served*> live_served;

class Served : public fenwold::sim::com::Counted<IDispatch> {
 public:
  Served(Object value, std::string kind) : value_(std::move(value)), kind_(std::move(kind)) {
    InterlockedIncrement(&live_objects);
  }
  ~Served() override {
    if (!value_.IsEmpty()) {
      const auto it = live_served.find(value_.node()->Identity());
      if (it != live_served.end() && it->second == this) live_served.erase(it);
    }
    if (InterlockedDecrement(&live_objects) == 0 && (embedded || quit_asked)) Ended();
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    if (index != 0) return DISP_E_BADINDEX;
    *info = TypeOfKind(kind_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    for (UINT i = 0; i < count; ++i) ids[i] = i == 0 ? IdOf(names[0]) : DISPID_UNKNOWN;
    if (count != 1 || !Knows(ids[0], names[0])) {
      ids[0] = DISPID_UNKNOWN;
      return DISP_E_UNKNOWNNAME;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* info, UINT*) override {
    try {
      VARIANT answer;
      VariantInit(&answer);
      Answer(id, params, answer);
      if (result != nullptr)
        *result = answer;
      else
        VariantClear(&answer);
      return S_OK;
    } catch (const Failure& failure) {
      return Raise(info, failure.what());
    }
  }

 protected:
  Object value_;

 private:
  void Answer(DISPID id, const DISPPARAMS* params, VARIANT& answer);

  // Whether this object has the member: as a type library would say, a
  // member that exists but fails when asked is known.
  bool Knows(DISPID id, const wchar_t* name) const {
    if (id < kFirstMember || value_.IsEmpty()) return true;
    const std::size_t first = Traced();
    bool known = true;
    try {
      value_.Get(Utf8(name));
    } catch (const Failure& failure) {
      const std::string reason = failure.what();
      known = reason.find("has no member") == std::string::npos &&
              reason.find("is not an object") == std::string::npos;
    }
    OwnCallsSince(first);
    return known;
  }

  std::string kind_;
};

VARIANT Argument(const DISPPARAMS* params, VARTYPE type) {
  if (params == nullptr || params->cArgs != 1) throw Failure("one argument expected");
  VARIANT converted;
  VariantInit(&converted);
  if (FAILED(VariantChangeType(&converted, &params->rgvarg[0], 0, type)))
    throw Failure("an argument of another type expected");
  return converted;
}

// `value` as the server hands it out: texts, numbers, booleans and arrays of
// numbers as values, everything else as an object of its own. Objects are of
// the type `kind`, but every variable is of one type, as the simulator's
// variables are.
void Hand(const Object& value, const std::string& kind, VARIANT& answer) {
  const auto* node =
      dynamic_cast<const fenwold::sim::DocNode*>(fenwold::testing::Unprobed(value).node());
  if (node == nullptr) {  // the empty reference
    answer.vt = VT_DISPATCH;
    answer.pdispVal = nullptr;
    return;
  }
  using fenwold::sim::ValueKind;
  switch (node->kind) {
    case ValueKind::kText:
      answer.bstrVal = SysAllocString(Wide(value.Text()).c_str());
      answer.vt = VT_BSTR;
      return;
    case ValueKind::kNumber:
      answer.dblVal = value.Number();
      answer.vt = VT_R8;
      return;
    case ValueKind::kBoolean:
      answer.boolVal = value.Boolean() ? VARIANT_TRUE : VARIANT_FALSE;
      answer.vt = VT_BOOL;
      return;
    case ValueKind::kNumbers: {
      const std::vector<double> numbers = value.Numbers();
      SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, static_cast<ULONG>(numbers.size()));
      void* data = nullptr;
      SafeArrayAccessData(array, &data);
      std::copy(numbers.begin(), numbers.end(), static_cast<double*>(data));
      SafeArrayUnaccessData(array);
      answer.vt = VT_ARRAY | VT_R8;
      answer.parray = array;
      return;
    }
    default:
      break;
  }
  answer.vt = VT_DISPATCH;
  const void* identity = node->Identity();
  if (const auto it = live_served.find(identity); it != live_served.end()) {
    it->second->AddRef();
    answer.pdispVal = it->second;
    return;
  }
  auto* served = new Served(value, node->kind == ValueKind::kVariable ? "variable" : kind);
  live_served.emplace(identity, served);
  answer.pdispVal = served;
}

void Served::Answer(DISPID id, const DISPPARAMS* params, VARIANT& answer) {
  switch (id) {
    case DISPID_VALUE: {
      VARIANT name = Argument(params, VT_BSTR);
      const bool by_name = params->rgvarg[0].vt == VT_BSTR;
      if (by_name) {
        const std::string text = Utf8(name.bstrVal);
        VariantClear(&name);
        return Hand(value_.Item(text), kind_ + ".Item", answer);
      }
      VariantClear(&name);
      VARIANT position = Argument(params, VT_I2);
      return Hand(value_.Item(fenwold::Integer{position.iVal}), kind_ + ".Item", answer);
    }
    case kCount:
      answer.vt = VT_I4;
      answer.lVal = static_cast<LONG>(value_.Count());
      return;
    case kNames: {
      const std::vector<std::string> names = value_.Names();
      SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(names.size()));
      for (LONG i = 0; i < static_cast<LONG>(names.size()); ++i)
        SafeArrayPutElement(array, &i, fenwold::sim::com::Bstr(names[i]).get());
      answer.vt = VT_ARRAY | VT_BSTR;
      answer.parray = array;
      return;
    }
    case kGetValue: {
      VARIANT unit = Argument(params, VT_BSTR);
      const std::string text = Utf8(unit.bstrVal);
      VariantClear(&unit);
      answer.vt = VT_R8;
      answer.dblVal = value_.GetValue(text);
      return;
    }
    case kIsKnown:
      answer.vt = VT_BOOL;
      answer.boolVal = value_.IsKnown() ? VARIANT_TRUE : VARIANT_FALSE;
      return;
    case kQuit:
      value_.Quit();
      AskQuit();
      return;
    default: {
      if (id < kFirstMember || id >= kFirstMember + static_cast<DISPID>(member_names.size()))
        throw Failure("no such member");
      const std::string member = Utf8(member_names[id - kFirstMember]);
      return Hand(value_.Get(member), member, answer);
    }
  }
}

// The case object: created empty by the class factory, loaded through
// IPersistFile by the file moniker.
class CaseObject final : public Served, public IPersistFile {
 public:
  CaseObject() : Served(Object(), "case") {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IPersistFile || iid == IID_IPersist) {
      *out = static_cast<IPersistFile*>(this);
      AddRef();
      return S_OK;
    }
    return Served::QueryInterface(iid, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return Served::AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return Served::Release(); }
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override {
    *clsid = kCaseClass;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE IsDirty() override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(LPCOLESTR file, DWORD) override {
    try {
      const std::string path = Utf8(file);
      std::ifstream in(std::filesystem::path(file), std::ios::binary);
      if (!in) throw Failure("case document \"" + path + "\": cannot be read");
      std::ostringstream text;
      text << in.rdbuf();
      served_case = std::make_shared<fenwold::testing::ProbedCase>(
          fenwold::sim::OpenCaseText(fenwold::testing::ServerDocument(
                                         text.str(), path, fenwold::sim::MemberMap::Builtin()),
                                     path)
              ->Root());
      if (std::getenv("FENWOLD_STANDIN_TRACE") != nullptr) served_case->SetTrace(true);
      value_ = served_case->Root();
      return S_OK;
    } catch (const Failure& failure) {
      std::fprintf(stderr, "fenwold-standin: %s\n", failure.what());
      return STG_E_FILENOTFOUND;
    }
  }
  HRESULT STDMETHODCALLTYPE Save(LPCOLESTR, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SaveCompleted(LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }
};

class Factory final : public fenwold::sim::com::Uncounted<IClassFactory> {
 public:
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    auto* object = new CaseObject;
    const HRESULT hr = object->QueryInterface(iid, out);
    object->Release();
    return hr;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

bool SetKey(const std::wstring& key, const std::wstring& value) {
  HKEY handle = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle,
                      nullptr) != ERROR_SUCCESS)
    return false;
  const LONG status =
      RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(handle);
  return status == ERROR_SUCCESS;
}

int Register() {
  wchar_t exe[MAX_PATH];
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  const std::wstring case_class = kCaseClassText;
  const std::wstring application_class = kApplicationClassText;
  const bool ok = SetKey(L".hsc", kCaseProgId) &&
                  SetKey(std::wstring(kCaseProgId) + L"\\CLSID", case_class) &&
                  SetKey(L"CLSID\\" + case_class, kCaseProgId) &&
                  SetKey(L"CLSID\\" + case_class + L"\\LocalServer32", exe) &&
                  SetKey(std::wstring(kApplicationProgId) + L"\\CLSID", application_class) &&
                  SetKey(L"CLSID\\" + application_class, kApplicationProgId);
  if (!ok) std::fprintf(stderr, "fenwold-standin: cannot write the registry\n");
  return ok ? 0 : 1;
}

void WriteTrace() {
  const char* file = std::getenv("FENWOLD_STANDIN_TRACE");
  if (file == nullptr || !served_case) return;
  std::ofstream out(file, std::ios::binary);
  const std::vector<fenwold::testing::Call>& calls = served_case->Trace();
  std::size_t own = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (own < own_calls.size() && own_calls[own] == i) {
      ++own;
      continue;
    }
    out << calls[i].ToString() << '\n';
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc > 1 && std::wstring(argv[1]) == L"/RegServer") return Register();
  embedded = argc > 1 &&
             (std::wstring(argv[1]) == L"-Embedding" || std::wstring(argv[1]) == L"/Embedding");
  main_thread = GetCurrentThreadId();
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  static Factory factory;
  DWORD class_cookie = 0;
  // Started by COM, a server serves the one case it was started for, so that
  // tools running side by side never share (and quit) one server.
  if (FAILED(CoRegisterClassObject(kCaseClass, &factory, CLSCTX_LOCAL_SERVER,
                                   embedded ? REGCLS_SINGLEUSE : REGCLS_MULTIPLEUSE,
                                   &class_cookie)))
    return 1;
  // Started by hand: the application is registered as running, as the
  // simulator's is when a user starts it.
  DWORD active_cookie = 0;
  Served* application = nullptr;
  if (!embedded) {
    application = new CaseObject;
    RegisterActiveObject(application, kApplicationClass, ACTIVEOBJECT_STRONG, &active_cookie);
  }
  // No new case is served from here on; started by hand, the application is
  // no longer registered as running and the server's own reference to it is
  // given up.
  const auto stop_serving = [&] {
    if (class_cookie != 0) CoRevokeClassObject(std::exchange(class_cookie, 0));
    if (application != nullptr) {
      RevokeActiveObject(active_cookie, nullptr);
      std::exchange(application, nullptr)->Release();
    }
  };
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.hwnd == nullptr && message.message == kQuitAsked) {
      quit_asked = true;
      stop_serving();
      if (live_objects == 0) break;
      continue;
    }
    DispatchMessageW(&message);
  }
  stop_serving();
  WriteTrace();
  // The server ends without CoUninitialize, and without destroying its
  // statics: a client may still send a late release (of a type's ITypeInfo,
  // say) while it ends. CoUninitialize would unregister the interfaces of the
  // stubs and wait for the calls on them still under way, and Wine's wait can
  // miss a call that ends just then (it marks the interface as going before
  // it makes the event it waits on, and a call ending in between signals
  // nothing), so the server would never end. Ending the process closes every
  // connection at once; a late release then fails at the client, which takes
  // the reference as released.
  std::fflush(nullptr);
  ExitProcess(0);
}
