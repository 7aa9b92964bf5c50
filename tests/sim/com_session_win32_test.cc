// The COM session across conversions, in process against cases that a test
// hands out for each open: a simulator that ended since the last conversion
// only starts a new session, and the server process a session started is
// known by its program's file name.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/com/com_error.h"
#include "sim/com/com_object.h"
#include "sim/com/com_simulator.h"
#include "sim/com/message_filter.h"
#include "sim/com/started_server.h"
#include "sim/failure.h"
#include "sim/member_map.h"

namespace fenwold::sim::com {
namespace {

// A case whose Close answers `close` (S_OK: closed).
class Case final : public Uncounted<IDispatch> {
 public:
  explicit Case(HRESULT close) : close_(close) {}

  int closes = 0;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID,
                                          DISPID* ids) override {
    if (std::wstring(names[0]) != L"Close") return DISP_E_UNKNOWNNAME;
    ids[0] = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result,
                                   EXCEPINFO* info, UINT*) override {
    ++closes;
    if (result != nullptr) VariantInit(result);
    if (close_ == DISP_E_EXCEPTION && info != nullptr) {
      *info = EXCEPINFO{};
      info->scode = E_FAIL;
      info->bstrDescription = SysAllocString(L"the case has unsaved changes");
    }
    return close_;
  }

 private:
  HRESULT close_;
};

const void* Identity(Case& object) { return static_cast<IUnknown*>(&object); }

class ComSession : public ::testing::Test {
 protected:
  void SetUp() override {
    Check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "initialising COM");
  }
  void TearDown() override { CoUninitialize(); }
};

// The second conversion after the first case's Close answered as given: a
// simulator found gone is let go and the case opens anew; any other failure
// to close still fails the open.
TEST_F(ComSession, ASimulatorThatEndedBetweenConversionsOnlyStartsANewSession) {
  const struct {
    const char* situation;
    HRESULT close;
    bool opens;
  } cases[] = {
      {"closed", S_OK, true},
      {"the server died", RPC_E_SERVER_DIED, true},
      {"the server is unavailable", HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE), true},
      {"disconnected", RPC_E_DISCONNECTED, true},
      {"the case refused to close", DISP_E_EXCEPTION, false},
  };
  const std::string path =
      (std::filesystem::temp_directory_path() / "fenwold-session.hsc").string();
  std::ofstream(path, std::ios::binary) << "SimulationCase";  // a case is only opened where it is
  for (const auto& c : cases) {
    Case first(c.close);
    Case second(S_OK);
    std::vector<Case*> handed{&first, &second};
    std::size_t opens = 0;
    ComSimulator simulator(MemberMap::Builtin(), {}, [&](const std::wstring&, IDispatch** out) {
      *out = handed.at(opens++);
      return S_OK;
    });
    const Object earlier = simulator.Open(path);
    EXPECT_EQ(earlier.node()->Identity(), Identity(first)) << c.situation;
    if (c.opens) {
      Object later;
      try {
        later = simulator.Open(path);
      } catch (const Failure& failure) {
        ADD_FAILURE() << c.situation << ": " << failure.what();
      }
      EXPECT_EQ(later.IsEmpty() ? nullptr : later.node()->Identity(), Identity(second))
          << c.situation;
    } else {
      EXPECT_THROW(simulator.Open(path), Failure) << c.situation;
    }
    EXPECT_EQ(first.closes, 1) << c.situation;
  }
}

// An object of the simulator whose members answer as given, in the order
// given (DISPIDs 1, 2, ...), and count the calls of each.
class Answering final : public Uncounted<IDispatch> {
 public:
  using Answer = std::function<void(VARIANT& result)>;
  explicit Answering(std::vector<std::pair<std::wstring, Answer>> members)
      : members_(std::move(members)) {}

  std::map<std::wstring, int> calls;
  // The member turned away as busy while `busy` is true.
  std::wstring refused;
  bool busy = false;
  // What the member `failing` answers instead of its answer (S_OK: none).
  std::wstring failing;
  HRESULT failure = S_OK;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID,
                                          DISPID* ids) override {
    for (std::size_t i = 0; i < members_.size(); ++i)
      if (members_[i].first == names[0]) {
        ids[0] = static_cast<DISPID>(i + 1);
        return S_OK;
      }
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result,
                                   EXCEPINFO*, UINT*) override {
    if (id < 1 || static_cast<std::size_t>(id) > members_.size()) return DISP_E_MEMBERNOTFOUND;
    const auto& [name, answer] = members_[static_cast<std::size_t>(id - 1)];
    if (busy && name == refused) return RPC_E_CALL_REJECTED;
    ++calls[name];
    if (name == failing && failure != S_OK) return failure;
    VARIANT ignored;
    VARIANT& out = result != nullptr ? *result : ignored;
    VariantInit(&out);
    answer(out);
    return S_OK;
  }

 private:
  std::vector<std::pair<std::wstring, Answer>> members_;
};

void Nothing(VARIANT&) {}

// The user's simulator of a version whose application the running object
// table does not show under the member table's class, started by hand, so
// that the open started no server process: even where its application
// answers that it is hidden, nothing proves that this program started it.
// The case is closed, the simulator left running, and that said once.
TEST_F(ComSession, ASimulatorNotKnownToBeStartedIsLeftRunningWithTheCaseClosed) {
  for (const bool hidden : {false, true}) {
    Answering application({{L"Visible",
                            [&](VARIANT& r) {
                              r.vt = VT_BOOL;
                              r.boolVal = hidden ? VARIANT_FALSE : VARIANT_TRUE;
                            }},
                           {L"Quit", Nothing}});
    Answering the_case({{L"Application",
                         [&](VARIANT& r) {
                           r.vt = VT_DISPATCH;
                           r.pdispVal = &application;
                         }},
                        {L"Close", Nothing}});
    std::vector<std::string> told;
    // The member table's class, HYSYS.Application, is not registered here.
    ComSimulator simulator(
        MemberMap::Builtin(), [&](const std::string& notice) { told.push_back(notice); },
        [&](const std::wstring&, IDispatch** out) {
          *out = &the_case;
          return S_OK;
        });
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "fenwold-left-running.hsc";
    std::ofstream(path) << "a case the stand-in object answers for";
    simulator.Open(path.string());
    simulator.LetGo();
    EXPECT_EQ(the_case.calls[L"Close"], 1) << "hidden: " << hidden;
    EXPECT_EQ(application.calls[L"Quit"], 0) << "hidden: " << hidden;
    EXPECT_EQ(told, std::vector<std::string>{std::string(kLeftRunning)}) << "hidden: " << hidden;
  }
}

// The user's simulator, known by nothing as the user's, whose case answers
// Application and Close: the case is closed as the simulator is let go.
class LetGoSession : public ComSession {
 protected:
  Answering application{{{L"Visible",
                          [](VARIANT& r) {
                            r.vt = VT_BOOL;
                            r.boolVal = VARIANT_TRUE;
                          }},
                         {L"Quit", Nothing}}};
  Answering the_case{{{L"Application",
                       [this](VARIANT& r) {
                         r.vt = VT_DISPATCH;
                         r.pdispVal = &application;
                       }},
                      {L"Close", Nothing},
                      {L"Title", Nothing}}};
  std::vector<std::string> told;
  ComSimulator simulator{MemberMap::Builtin(),
                         [this](const std::string& notice) { told.push_back(notice); },
                         [this](const std::wstring&, IDispatch** out) {
                           *out = &the_case;
                           return S_OK;
                         }};

  Object OpenCase() {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "fenwold-let-go.hsc";
    std::ofstream(path) << "a case the stand-in object answers for";
    return simulator.Open(path.string());
  }
};

// A call the user stopped while the simulator turned it away as busy is no
// sign that the simulator does not answer: once the watch is gone, the case
// is let go as after any conversion (closed), not abandoned.
TEST_F(LetGoSession, AStopInABusyWaitStillClosesTheCase) {
  const Object opened = OpenCase();
  the_case.refused = L"Title";
  the_case.busy = true;
  SetWaitWatch([](unsigned long) { return false; });
  try {
    opened.Get("Title");
    ADD_FAILURE() << "a call turned away was answered";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.cause(), Failure::Cause::kStopped);
  }
  SetWaitWatch({});
  EXPECT_NO_THROW(simulator.LetGo());
  EXPECT_EQ(the_case.calls[L"Close"], 1);
  EXPECT_EQ(application.calls[L"Quit"], 0);
}

// What LetGo makes of a Close that fails: a simulator found gone has nothing
// left to end, and nothing is said of it; a case that refuses to close
// leaves a session that could not be ended.
TEST_F(LetGoSession, ASimulatorThatEndsAsItIsLetGoLeavesNothingToEnd) {
  const struct {
    const char* situation;
    HRESULT close;
    bool fails;
  } cases[] = {
      {"closed", S_OK, false},
      {"the server died", RPC_E_SERVER_DIED, false},
      {"disconnected", RPC_E_DISCONNECTED, false},
      {"the case refused to close", E_FAIL, true},
  };
  for (const auto& c : cases) {
    ComSimulator one(MemberMap::Builtin(), {}, [this](const std::wstring&, IDispatch** out) {
      *out = &the_case;
      return S_OK;
    });
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "fenwold-let-go.hsc";
    std::ofstream(path) << "a case the stand-in object answers for";
    one.Open(path.string());
    the_case.failing = L"Close";
    the_case.failure = c.close;
    bool failed = false;
    try {
      one.LetGo();
    } catch (const Failure&) {
      failed = true;
    }
    EXPECT_EQ(failed, c.fails) << c.situation;
  }
}

// A case that is not there is said to be missing, as the built-in simulator
// says it, before the simulator is asked anything (it would start only to
// say so in words of its own).
TEST_F(ComSession, ACaseThatIsNotThereIsSaidToBeMissingFirst) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "fenwold-no-such-case.hsc").string();
  std::filesystem::remove(path);
  int binds = 0;
  ComSimulator simulator(MemberMap::Builtin(), {}, [&](const std::wstring&, IDispatch**) {
    ++binds;
    return E_NOTIMPL;
  });
  try {
    simulator.Open(path);
    ADD_FAILURE() << "a missing case was opened";
  } catch (const Failure& failure) {
    EXPECT_EQ(std::string(failure.what()), "there is no file \"" + path + "\"");
  }
  EXPECT_EQ(binds, 0);
}

TEST(ComStartedServer, TheServersProgramIsTheFileNameOfItsCommand) {
  const struct {
    const wchar_t* command;
    const wchar_t* file;
  } cases[] = {
      {LR"("C:\Program Files\Sim Tech\Sim.exe" /automation)", L"Sim.exe"},
      {LR"(C:\Program Files\Sim Tech\SIM.EXE -Embedding)", L"SIM.EXE"},
      {LR"(C:\Sim\sim.exe)", L"sim.exe"},
      {LR"(  "Z:\tmp\fenwold-standin.exe")", L"fenwold-standin.exe"},
      {L"server /automation", L"server"},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(ServerFileName(c.command), c.file) << c.command;
}

TEST(ComStartedServer, OnlyTheOneNewProcessIsTaken) {
  const struct {
    const char* situation;
    std::vector<DWORD> before, after;
    std::optional<DWORD> taken;
  } cases[] = {
      {"none was running", {}, {40}, 40},
      {"the user's ran before", {12}, {12, 40}, 40},
      {"none started", {12}, {12}, std::nullopt},
      {"two started: neither is known to be ours", {}, {40, 44}, std::nullopt},
      {"the user's ended meanwhile", {12}, {40}, 40},
  };
  for (const auto& c : cases) EXPECT_EQ(NewProcess(c.before, c.after), c.taken) << c.situation;
}

TEST_F(ComSession, TheServersProgramIsFoundFromItsApplicationClass) {
  // A class of its own, served by a program with spaces in its path.
  const std::wstring clsid = L"{6C1E0F9A-3B52-4D7E-9A61-2F4C8B0D5E7E}";
  const std::wstring prog_id = L"Fenwold.Test.StartedServer";
  const auto set = [](const std::wstring& key, const std::wstring& value) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                              &handle, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(
        RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
        ERROR_SUCCESS);
    RegCloseKey(handle);
  };
  set(prog_id + L"\\CLSID", clsid);
  set(L"CLSID\\" + clsid + L"\\LocalServer32",
      LR"("C:\No Such Folder\Sim Server.exe" /automation)");
  EXPECT_EQ(ServerFileOf("Fenwold.Test.StartedServer"), L"Sim Server.exe");
  EXPECT_EQ(ServerFileOf("Fenwold.NoSuchApplication"), L"");
  EXPECT_EQ(ServerFileOf(""), L"");
  RegDeleteTreeW(HKEY_CLASSES_ROOT, prog_id.c_str());
  RegDeleteTreeW(HKEY_CLASSES_ROOT, (L"CLSID\\" + clsid).c_str());

  // The processes of a program are found by its file name in any letter case.
  std::wstring exe(MAX_PATH, L'\0');
  exe.resize(GetModuleFileNameW(nullptr, exe.data(), MAX_PATH));
  std::wstring file = std::filesystem::path(exe).filename().wstring();
  for (wchar_t& c : file) c = static_cast<wchar_t>(std::towupper(c));
  const std::vector<DWORD> found = ProcessesOf(file);
  EXPECT_NE(std::find(found.begin(), found.end(), GetCurrentProcessId()), found.end());
}

}  // namespace
}  // namespace fenwold::sim::com
