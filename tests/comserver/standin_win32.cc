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
// Started by hand it is the user's simulator: every case's Application (and
// a column operation's) is the one application object registered as
// running, and each case it opens is registered in the running object table
// under its file moniker, as a document server registers its open documents,
// so that binding the path of an open case gets that case. The table keeps
// the case open (and the server running) after its clients have released it,
// until its Close, or until Quit or the end of the server revoke it.
// Its application answers Visible as the simulator's does: false when COM
// started the server (an automation client's simulator is hidden), true when
// it was started by hand; a client may set it.
// With FENWOLD_STANDIN_LOG set to a file, it appends "opened PATH" and
// "closed PATH" there as cases open and close, "quit" as its application is
// told to quit, "hung" as a call of its FENWOLD_STANDIN_FAULT hangs,
// "answering" as the first member call of any client begins, "busy" as its
// busy time begins, "answered N" with the number of member calls (Invoke)
// as it ends, and, started by hand, "running" once its application is
// registered as running.
//
// It runs out of process (LocalServer32), like the simulator. Binding the
// path of a case document creates the case object and loads the path through
// IPersistFile; the built-in simulator opens the document and the real
// object model (real_model.h) serves it: per kind of object the members the
// real server's type library lists, under its names and in its shapes.
// GetIDsOfNames knows exactly the object's members (any letter case; one
// DISPID per name on every object, as in one type library); invoking a
// member the object lacks, or one whose answer fails, raises
// DISP_E_EXCEPTION with E_FAIL and the reason in EXCEPINFO. Flags are
// VARIANT_BOOL, Names a SAFEARRAY of BSTR, arrays of numbers a SAFEARRAY of
// doubles; a method (DuplicateFluid, GetValue, Quit) must be invoked as one.
// An object of the case handed out again while a client still holds it is
// the same COM object. Every object tells its type (GetTypeInfo: a GUID per
// type of the model, with the members of its kind as functions), so that
// clients can cache DISPIDs by type and list a type's members.
//
// A case is a case document (case-format), as the built-in simulator opens
// it. A file that begins with "SimulationCase", as the simulator's own saved
// cases do, is served from the case document after its first line: such a
// fixture is what programs send to the simulator rather than to the built-in
// one (sim/simulator_choice.h).
//
// FENWOLD_STANDIN_FAULT makes the server fail as a real one may, after N
// member calls (Invoke) have been answered:
//   busy:N:S   it rejects the calls that follow as busy for S seconds (for
//              ever when S is 0), as a simulator loading or solving a case
//              does;
//   hang:N     the next call never returns (a simulator stuck in a dialog
//              or a solver);
//   die:N      the process ends in the middle of the next call (a crash, or
//              the user ending it in Task Manager);
//   hang-open  loading the case never returns (a simulator stuck in a
//              dialog while it opens a case);
//   slow-quit:S  Quit answers only after S seconds (a simulator that takes
//              its time to end).
//
// FENWOLD_STANDIN_PROFILE=other-version serves the case as another version
// of the simulator might (real_model.h). With FENWOLD_STANDIN_TRACE set to a
// file, the calls the model made of the case document are written there, one
// a line, when the server ends.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "sim/builtin_simulator.h"
#include "sim/com/com_object.h"
#include "sim/com/com_types.h"
#include "sim/failure.h"
#include "tests/comserver/guid_type_info_win32.h"
#include "tests/comserver/real_model.h"
#include "tests/support/probed_case.h"

namespace {

using fenwold::Failure;
using fenwold::sim::com::Utf8;
using fenwold::sim::com::Wide;
using fenwold::testing::RealArgument;
using fenwold::testing::RealIdentity;
using fenwold::testing::RealObject;
using fenwold::testing::RealValue;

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

constexpr DISPID kFirstMember = 100;

DWORD main_thread = 0;
bool embedded = false;
bool application_visible = false;
bool quit_asked = false;
LONG live_objects = 0;
std::shared_ptr<fenwold::testing::ProbedCase> served_case;

void Ended() { PostThreadMessageW(main_thread, WM_QUIT, 0, 0); }

// Appends `line` to the log of FENWOLD_STANDIN_LOG, if set.
void Log(const std::string& line) {
  const char* file = std::getenv("FENWOLD_STANDIN_LOG");
  if (file == nullptr) return;
  std::ofstream out(file, std::ios::binary | std::ios::app);
  out << line << '\n';
}

// The fault of FENWOLD_STANDIN_FAULT, and how many member calls have been
// answered.
struct Fault {
  enum Kind { kNone, kBusy, kHang, kDie, kHangOpen, kSlowQuit } kind = kNone;
  long after = 0;           // member calls answered first (slow-quit: seconds)
  DWORD busy_ms = 0;        // 0: for ever
  ULONGLONG busy_from = 0;  // when the busy time began (0: not yet)
};
Fault fault;
long member_calls = 0;

Fault FaultNamed(const char* text) {
  Fault named;
  if (text == nullptr) return named;
  char kind[16] = {};
  long after = 0;
  unsigned long seconds = 0;
  const int read = std::sscanf(text, "%15[a-z-]:%ld:%lu", kind, &after, &seconds);
  const std::string name = kind;
  if (read >= 2 && after >= 0) {
    if (name == "busy") named.kind = Fault::kBusy;
    if (name == "hang") named.kind = Fault::kHang;
    if (name == "die") named.kind = Fault::kDie;
    if (name == "slow-quit") named.kind = Fault::kSlowQuit;
  }
  if (read == 1 && name == "hang-open") named.kind = Fault::kHangOpen;
  named.after = after;
  named.busy_ms = static_cast<DWORD>(seconds * 1000);
  if (named.kind == Fault::kNone)
    std::fprintf(stderr, "fenwold-standin: no such fault: %s\n", text);
  return named;
}

// The call under way never returns.
[[noreturn]] void Hang() {
  Log("hung");
  for (;;) Sleep(INFINITE);
}

// Starts the busy time, once, and logs "busy".
void BusyFromNow() {
  if (fault.busy_from != 0) return;
  fault.busy_from = GetTickCount64();
  Log("busy");
}

// Called as a member call begins: hangs or ends the server when its fault
// says so, and starts the busy time once the calls before it are answered.
void BeforeMemberCall() {
  static bool answered_one = false;
  if (!std::exchange(answered_one, true)) Log("answering");
  if (fault.kind == Fault::kSlowQuit || member_calls++ < fault.after) return;
  switch (fault.kind) {
    case Fault::kHang:
      Hang();
    case Fault::kDie:
      std::fflush(nullptr);
      ExitProcess(3);
    case Fault::kBusy:
      BusyFromNow();
      break;
    case Fault::kNone:
    case Fault::kHangOpen:
    case Fault::kSlowQuit:
      break;
  }
}

// Quit asked of the application: logged, and answered when the fault lets it.
void Quitting() {
  Log("quit");
  if (fault.kind == Fault::kSlowQuit) Sleep(static_cast<DWORD>(fault.after) * 1000);
}

// Whether member calls are rejected as busy now.
bool Busy() {
  if (fault.kind != Fault::kBusy || member_calls < fault.after) return false;
  BusyFromNow();
  return fault.busy_ms == 0 || GetTickCount64() - fault.busy_from < fault.busy_ms;
}

// The server's message filter: while the server is busy, calls of its
// objects' members are turned away (the releases and the interface queries
// COM makes are not). A simulator answers "retry later"
// (SERVERCALL_RETRYLATER), and Windows has the client's message filter
// decide when to ask again; Wine's COM takes that answer as "handled" and
// makes the call, and passes a rejection on to the client instead
// (RPC_E_CALL_REJECTED, which a client on Windows gets once its filter gives
// up), so under Wine the server rejects.
class BusyFilter final : public fenwold::sim::com::Uncounted<IMessageFilter> {
 public:
  DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO call) override {
    if (call == nullptr || call->iid != IID_IDispatch || !Busy()) return SERVERCALL_ISHANDLED;
    return UnderWine() ? SERVERCALL_REJECTED : SERVERCALL_RETRYLATER;
  }
  DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD, DWORD) override {
    return static_cast<DWORD>(-1);
  }
  DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override {
    return PENDINGMSG_WAITDEFPROCESS;
  }

 private:
  static bool UnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
  }
};

bool IsNamed(const std::string& member, std::string_view name) {
  return member.size() == name.size() &&
         std::equal(member.begin(), member.end(), name.begin(), [](char a, char b) {
           return std::towlower(static_cast<unsigned char>(a)) ==
                  std::towlower(static_cast<unsigned char>(b));
         });
}

// Quit asks the server to end; it stops serving new cases at once and ends
// once its clients have released every object they hold, the one whose Quit
// they called included. Ending earlier would leave the client's releases
// arriving while the server tears its apartment down (see wmain). As the
// simulator's Quit does, it ends all the same a short while after Quit when
// a reference is never given back: a reply to a call the client stopped
// waiting for carries references the client never received (COM would
// reclaim them only when it finds the client gone, if ever under Wine).
constexpr UINT kQuitAsked = WM_APP;
constexpr ULONGLONG kQuitGraceMs = 5000;
void AskQuit() { PostThreadMessageW(main_thread, kQuitAsked, 0, 0); }

// The DISPIDs of member names: the same name, in any letter case, has the
// same DISPID on every object, like the members of one type library. Item is
// the default member.
std::vector<std::string> member_names;
std::unordered_map<std::wstring, DISPID> member_ids;

DISPID IdOf(const wchar_t* name) {
  std::wstring key(name);
  for (wchar_t& ch : key) ch = static_cast<wchar_t>(std::towlower(ch));
  if (key == L"item") return DISPID_VALUE;
  const auto [it, added] =
      member_ids.emplace(key, kFirstMember + static_cast<DISPID>(member_names.size()));
  if (added) member_names.push_back(Utf8(name));
  return it->second;
}

// The member name of a DISPID handed out; empty for one never handed out.
std::string NameOfId(DISPID id) {
  if (id == DISPID_VALUE) return "Item";
  if (id < kFirstMember || id >= kFirstMember + static_cast<DISPID>(member_names.size())) return {};
  return member_names[static_cast<std::size_t>(id - kFirstMember)];
}

// The type information of the type of `object` (none: a case not opened
// yet), one per type for the life of the server: its GUID, and the members
// its kind has, as the type library lists them.
ITypeInfo* TypeInfoOf(const std::optional<RealObject>& object) {
  static std::map<std::string, std::unique_ptr<fenwold::testing::GuidTypeInfo>> types;
  auto& info = types[object ? object->Type() : "unopened case"];
  if (!info) {
    GUID guid = kCaseClass;
    guid.Data4[6] = static_cast<BYTE>(types.size() >> 8);
    guid.Data4[7] = static_cast<BYTE>(types.size());
    guid.Data3 = 0x7e00;  // apart from the classes
    std::vector<fenwold::testing::TypeMember> members;
    if (object)
      for (const std::string& name : object->MemberNames())
        members.push_back({Wide(name), IdOf(Wide(name).c_str()), object->IsMethod(name)});
    info = std::make_unique<fenwold::testing::GuidTypeInfo>(guid, std::move(members));
  }
  return info.get();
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

// The objects handed out and still referenced, by which object of the model
// they serve: like the simulator's objects, one object of the case is one
// COM object as long as a client holds it.
class Served;
std::map<RealIdentity, Served*> live_served;

// The arguments of an Invoke, first to last: integers (a position) or texts.
std::vector<RealArgument> Arguments(const DISPPARAMS* params) {
  std::vector<RealArgument> arguments;
  if (params == nullptr) return arguments;
  if (params->cNamedArgs != 0) throw Failure("named arguments are not taken");
  for (UINT i = params->cArgs; i-- > 0;) {
    const VARIANT& arg = params->rgvarg[i];
    if ((arg.vt & ~VT_BYREF) == VT_BSTR) {
      const BSTR text = (arg.vt & VT_BYREF) != 0 ? *arg.pbstrVal : arg.bstrVal;
      arguments.emplace_back(Utf8(std::wstring_view(text, SysStringLen(text))));
      continue;
    }
    VARIANT number;
    VariantInit(&number);
    if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&arg), 0, VT_I8)))
      throw Failure("an argument is neither a text nor a whole number");
    arguments.emplace_back(static_cast<std::int64_t>(number.llVal));
  }
  return arguments;
}

class Served : public fenwold::sim::com::Counted<IDispatch> {
 public:
  explicit Served(std::optional<RealObject> object) : object_(std::move(object)) {
    InterlockedIncrement(&live_objects);
  }
  ~Served() override {
    if (object_) {
      const auto it = live_served.find(object_->Identity());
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
    *info = TypeInfoOf(object_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    const bool visible = count == 1 && IsApplication() && IsNamed(Utf8(names[0]), "Visible");
    if (!visible && (count != 1 || !object_ || !object_->Knows(Utf8(names[0]))))
      return DISP_E_UNKNOWNNAME;
    ids[0] = IdOf(names[0]);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* info, UINT*) override {
    const std::string member = NameOfId(id);
    if (member.empty()) return DISP_E_MEMBERNOTFOUND;
    BeforeMemberCall();
    if (IsApplication() && IsNamed(member, "Visible")) return Visible(flags, params, result);
    try {
      if (!object_) throw Failure("no case is open in this server");
      // As the real server: a member the object lacks raises, with E_FAIL.
      if (!object_->Knows(member))
        throw Failure("the " + std::string(RealKindName(object_->kind())) + " has no member \"" +
                      member + "\"");
      // A method must be invoked as one (a client reading it as a property
      // does not call it); a property is read as a property or, as late-bound
      // clients call it with arguments, as a method. Nothing is written.
      const WORD wanted =
          object_->IsMethod(member) ? DISPATCH_METHOD : DISPATCH_METHOD | DISPATCH_PROPERTYGET;
      if ((flags & wanted) == 0) return DISP_E_MEMBERNOTFOUND;
      const std::vector<RealArgument> arguments = Arguments(params);
      const bool quit =
          object_->kind() == fenwold::testing::RealKind::kApplication && IsNamed(member, "Quit");
      if (quit) Quitting();
      const RealValue value = object_->Invoke(member, arguments);
      if (quit) AskQuit();
      VARIANT answer;
      VariantInit(&answer);
      Hand(value, answer);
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
  virtual bool IsApplication() const {
    return object_ && object_->kind() == fenwold::testing::RealKind::kApplication;
  }

  std::optional<RealObject> object_;

 private:
  static void Hand(const RealValue& value, VARIANT& answer);

  // The application's Visible: read, or set by a property put.
  static HRESULT Visible(WORD flags, DISPPARAMS* params, VARIANT* result) {
    if ((flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0) {
      if (params == nullptr || params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
      VARIANT shown;
      VariantInit(&shown);
      if (FAILED(VariantChangeType(&shown, &params->rgvarg[0], 0, VT_BOOL)))
        return DISP_E_TYPEMISMATCH;
      application_visible = shown.boolVal != VARIANT_FALSE;
      return S_OK;
    }
    if ((flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) == 0) return DISP_E_MEMBERNOTFOUND;
    if (result != nullptr) {
      VariantInit(result);
      result->vt = VT_BOOL;
      result->boolVal = application_visible ? VARIANT_TRUE : VARIANT_FALSE;
    }
    return S_OK;
  }
};

// The application registered as running when the server was started by
// hand: one COM object, whichever case it is reached from. It answers as the
// application of the case it was last reached from; Quit it answers before
// any case has been opened too.
class ApplicationObject final : public Served {
 public:
  ApplicationObject() : Served(std::nullopt) {}

  void Serve(const RealObject& application) { object_ = application; }

  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    if (!object_ && count == 1 && IsNamed(Utf8(names[0]), "Quit")) {
      ids[0] = IdOf(names[0]);
      return S_OK;
    }
    return Served::GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* info,
                                   UINT* bad) override {
    if (!object_ && IsNamed(NameOfId(id), "Quit")) {
      if ((flags & DISPATCH_METHOD) == 0) return DISP_E_MEMBERNOTFOUND;
      Quitting();
      AskQuit();
      if (result != nullptr) VariantInit(result);
      return S_OK;
    }
    return Served::Invoke(id, iid, locale, flags, params, result, info, bad);
  }

 protected:
  // Before any case is opened too.
  bool IsApplication() const override { return true; }
};

ApplicationObject* hand_application = nullptr;

// Started by hand, `application` is handed out as the one application
// object; false otherwise.
bool HandApplication(const RealObject& application, VARIANT& answer) {
  if (hand_application == nullptr) return false;
  hand_application->Serve(application);
  hand_application->AddRef();
  answer.pdispVal = hand_application;
  return true;
}

SAFEARRAY* ArrayOf(const std::vector<double>& numbers) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, static_cast<ULONG>(numbers.size()));
  if (array == nullptr) throw Failure("out of memory");
  void* data = nullptr;
  SafeArrayAccessData(array, &data);
  std::copy(numbers.begin(), numbers.end(), static_cast<double*>(data));
  SafeArrayUnaccessData(array);
  return array;
}

SAFEARRAY* ArrayOf(const std::vector<std::string>& texts) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(texts.size()));
  if (array == nullptr) throw Failure("out of memory");
  for (LONG i = 0; i < static_cast<LONG>(texts.size()); ++i)
    SafeArrayPutElement(array, &i, fenwold::sim::com::Bstr(texts[i]).get());
  return array;
}

// `value` as the server hands it out: objects as IDispatch, one COM object
// per object of the model while it is held.
void Served::Hand(const RealValue& value, VARIANT& answer) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          answer.vt = VT_DISPATCH;
          answer.pdispVal = nullptr;
        } else if constexpr (std::is_same_v<T, std::string>) {
          answer.vt = VT_BSTR;
          answer.bstrVal = SysAllocString(Wide(v).c_str());
        } else if constexpr (std::is_same_v<T, double>) {
          answer.vt = VT_R8;
          answer.dblVal = v;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          answer.vt = VT_I4;
          answer.lVal = v;
        } else if constexpr (std::is_same_v<T, bool>) {
          answer.vt = VT_BOOL;
          answer.boolVal = v ? VARIANT_TRUE : VARIANT_FALSE;
        } else if constexpr (std::is_same_v<T, std::vector<double>>) {
          answer.vt = VT_ARRAY | VT_R8;
          answer.parray = ArrayOf(v);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
          answer.vt = VT_ARRAY | VT_BSTR;
          answer.parray = ArrayOf(v);
        } else {
          answer.vt = VT_DISPATCH;
          if (v.kind() == fenwold::testing::RealKind::kApplication && HandApplication(v, answer))
            return;
          const RealIdentity identity = v.Identity();
          if (const auto it = live_served.find(identity); it != live_served.end()) {
            it->second->AddRef();
            answer.pdispVal = it->second;
            return;
          }
          auto* served = new Served(v);
          live_served.emplace(identity, served);
          answer.pdispVal = served;
        }
      },
      value);
}

// The case object: created empty by the class factory, loaded through
// IPersistFile by the file moniker.
class CaseObject;

// The cases open in a server started by hand, by their registrations in the
// running object table.
std::map<CaseObject*, DWORD> open_cases;

class CaseObject final : public Served, public IPersistFile {
 public:
  CaseObject() : Served(std::nullopt) {}

  // Started by hand, the case is closed (and let go by the running object
  // table) once its Close returned.
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* info,
                                   UINT* bad) override {
    const HRESULT hr = Served::Invoke(id, iid, locale, flags, params, result, info, bad);
    if (hr == S_OK && IsNamed(NameOfId(id), "Close")) Closed();
    return hr;
  }

  // Revokes the case's registration as an open document, if it has one.
  void Closed() {
    Log("closed " + path_);
    const auto it = open_cases.find(this);
    if (it == open_cases.end()) return;
    const DWORD cookie = it->second;
    open_cases.erase(it);
    IRunningObjectTable* table = nullptr;
    if (SUCCEEDED(GetRunningObjectTable(0, &table))) {
      table->Revoke(cookie);  // releases the table's reference: the last, maybe
      table->Release();
    }
  }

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
    if (fault.kind == Fault::kHangOpen) Hang();
    try {
      const std::string path = Utf8(file);
      std::ifstream in(std::filesystem::path(file), std::ios::binary);
      if (!in) throw Failure("case document \"" + path + "\": cannot be read");
      std::ostringstream read;
      read << in.rdbuf();
      std::string text = read.str();
      // A saved-case fixture: the case document after the mark's line.
      if (text.starts_with("SimulationCase")) {
        const std::size_t end = text.find('\n');
        text.erase(0, end == std::string::npos ? text.size() : end + 1);
      }
      const char* profile = std::getenv("FENWOLD_STANDIN_PROFILE");
      const fenwold::testing::ServerProfile served_as =
          fenwold::testing::ProfileNamed(profile == nullptr ? "" : profile);
      served_case = std::make_shared<fenwold::testing::ProbedCase>(
          fenwold::sim::OpenCaseText(text, path)->Root());
      if (std::getenv("FENWOLD_STANDIN_TRACE") != nullptr) served_case->SetTrace(true);
      object_ = fenwold::testing::ServeCase(served_case->Root(), served_as);
      path_ = path;
      Log("opened " + path_);
      if (!embedded) RegisterOpen(file);
      return S_OK;
    } catch (const Failure& failure) {
      std::fprintf(stderr, "fenwold-standin: %s\n", failure.what());
      return STG_E_FILENOTFOUND;
    }
  }
  HRESULT STDMETHODCALLTYPE Save(LPCOLESTR, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SaveCompleted(LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }

 private:
  // Registers the case as an open document under the file moniker of `file`,
  // held by the table until it is revoked.
  void RegisterOpen(LPCOLESTR file) {
    IRunningObjectTable* table = nullptr;
    IMoniker* moniker = nullptr;
    DWORD cookie = 0;
    if (SUCCEEDED(GetRunningObjectTable(0, &table)) &&
        SUCCEEDED(CreateFileMoniker(file, &moniker)) &&
        SUCCEEDED(table->Register(ROTFLAGS_REGISTRATIONKEEPSALIVE, static_cast<IPersistFile*>(this),
                                  moniker, &cookie)))
      open_cases[this] = cookie;
    else
      std::fprintf(stderr, "fenwold-standin: the case cannot be registered as open\n");
    if (moniker != nullptr) moniker->Release();
    if (table != nullptr) table->Release();
  }

  std::string path_;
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
                  SetKey(L"CLSID\\" + application_class, kApplicationProgId) &&
                  SetKey(L"CLSID\\" + application_class + L"\\LocalServer32", exe);
  if (!ok) std::fprintf(stderr, "fenwold-standin: cannot write the registry\n");
  return ok ? 0 : 1;
}

void WriteTrace() {
  const char* file = std::getenv("FENWOLD_STANDIN_TRACE");
  if (file == nullptr || !served_case) return;
  std::ofstream out(file, std::ios::binary);
  for (const fenwold::testing::Call& call : served_case->Trace()) out << call.ToString() << '\n';
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc > 1 && std::wstring(argv[1]) == L"/RegServer") return Register();
  embedded = argc > 1 &&
             (std::wstring(argv[1]) == L"-Embedding" || std::wstring(argv[1]) == L"/Embedding");
  application_visible = !embedded;
  main_thread = GetCurrentThreadId();
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  fault = FaultNamed(std::getenv("FENWOLD_STANDIN_FAULT"));
  static BusyFilter busy_filter;
  if (fault.kind == Fault::kBusy) CoRegisterMessageFilter(&busy_filter, nullptr);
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
  if (!embedded) {
    hand_application = new ApplicationObject;
    RegisterActiveObject(static_cast<IDispatch*>(hand_application), kApplicationClass,
                         ACTIVEOBJECT_STRONG, &active_cookie);
    Log("running");
  }
  // No new case is served from here on; started by hand, the cases still
  // open are closed, the application is no longer registered as running and
  // the server's own reference to it is given up.
  const auto stop_serving = [&] {
    if (class_cookie != 0) CoRevokeClassObject(std::exchange(class_cookie, 0));
    while (!open_cases.empty()) open_cases.begin()->first->Closed();
    if (hand_application != nullptr) {
      RevokeActiveObject(active_cookie, nullptr);
      std::exchange(hand_application, nullptr)->Release();
    }
  };
  MSG message;
  ULONGLONG quit_at = 0;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.hwnd == nullptr && message.message == kQuitAsked) {
      quit_asked = true;
      quit_at = GetTickCount64();
      stop_serving();
      if (live_objects == 0) break;
      // Woken twice a second to see whether the grace after Quit is over.
      SetTimer(nullptr, 0, 500, nullptr);
      continue;
    }
    if (quit_asked && GetTickCount64() - quit_at > kQuitGraceMs) {
      Log("quit with " + std::to_string(live_objects) + " objects still held");
      break;
    }
    DispatchMessageW(&message);
  }
  stop_serving();
  WriteTrace();
  Log("answered " + std::to_string(member_calls));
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
