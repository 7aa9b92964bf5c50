// What the COM session may end of the simulator (only what it made), and
// how it finds a case already open: the running object table, where a
// document server registers each document it has open under its file
// moniker.

#include <gtest/gtest.h>
#include <windows.h>
#include <wrl/client.h>

#include <filesystem>
#include <string>

#include "sim/com/com_error.h"
#include "sim/com/com_object.h"
#include "sim/com/ownership.h"
#include "sim/com/running_objects.h"

namespace fenwold::sim::com {
namespace {

using Microsoft::WRL::ComPtr;

// Found: case_was_open, users_application, new_server_process,
// application_hidden.
TEST(ComOwnership, QuitsOnlyOnEvidenceThatTheProgramStartedTheSimulator) {
  // Each row pairs a Found, in the field order named above, with the Ending expected; fields an
  // Ending leaves out are false. So the three rows where the case was already open expect nothing
  // ended, and quitting is expected only where a new process started and its application is
  // hidden.
  const struct {
    const char* situation;
    Found found;
    Ending ending;
  } cases[] = {
      {"a new server process, its application hidden: started for the program",
       {false, false, true, true},
       {.quit_application = true}},
      {"the case opened in the user's application",
       {false, true, false, false},
       {.close_case = true}},
      {"the user's application, however it answers",
       {false, true, true, true},
       {.close_case = true}},
      // The user's application the lookup cannot see (another version, its
      // own class): no process started, and it shows.
      {"no new process, the application visible",
       {false, false, false, false},
       {.close_case = true, .say_left_running = true}},
      {"a new process, but the application shows",
       {false, false, true, false},
       {.close_case = true, .say_left_running = true}},
      // Hidden, but already running: another client's simulator.
      {"hidden, but no new process",
       {false, false, false, true},
       {.close_case = true, .say_left_running = true}},
      {"the case was open in the user's application", {true, true, false, false}, {}},
      {"the case was open in a hidden application of this open", {true, false, true, true}, {}},
      {"the case was open, no application known", {true, false, false, false}, {}},
  };
  // Each field of the Ending is compared on its own, with the situation streamed after it, so a
  // failing row names itself.
  for (const auto& c : cases) {
    const Ending ending = WhatToEnd(c.found);
    EXPECT_EQ(ending.close_case, c.ending.close_case) << c.situation;
    EXPECT_EQ(ending.quit_application, c.ending.quit_application) << c.situation;
    EXPECT_EQ(ending.say_left_running, c.ending.say_left_running) << c.situation;
  }
}

// A minimal counted IPersistFile for the running object table to hold. The tests only register it,
// revoke it and compare its identity, so every method but IsDirty answers E_NOTIMPL.
class Document final : public Counted<IPersistFile> {
 public:
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE IsDirty() override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(LPCOLESTR, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Save(LPCOLESTR, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SaveCompleted(LPCOLESTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }
};

class ComRunningObjects : public ::testing::Test {
 protected:
  // Each test gets a single-threaded apartment, undone in TearDown, so the table, monikers and
  // registrations are all made inside it.
  void SetUp() override {
    Check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "initialising COM");
  }
  void TearDown() override { CoUninitialize(); }
};

TEST_F(ComRunningObjects, ADocumentIsOpenWhileItsFileMonikerIsRegistered) {
  // The é keeps a path outside ASCII in the test. The other path is never registered, so a lookup
  // for it must not match the registered document.
  const std::wstring path =
      (std::filesystem::temp_directory_path() / L"fenwold-open-case-é.hsc").wstring();
  const std::wstring other =
      (std::filesystem::temp_directory_path() / L"fenwold-other-case.hsc").wstring();
  EXPECT_FALSE(IsOpenDocument(path));

  ComPtr<IRunningObjectTable> table;
  ComPtr<IMoniker> moniker;
  ASSERT_EQ(GetRunningObjectTable(0, &table), S_OK);
  ASSERT_EQ(CreateFileMoniker(path.c_str(), &moniker), S_OK);
  ComPtr<IPersistFile> document = Make<Document>();
  DWORD cookie = 0;
  // Flags 0 ask for no keep-alive registration; the ComPtr holds the document for the whole test,
  // and any success code is accepted.
  ASSERT_TRUE(SUCCEEDED(table->Register(0, document.Get(), moniker.Get(), &cookie)));
  EXPECT_TRUE(IsOpenDocument(path));
  EXPECT_FALSE(IsOpenDocument(other));
  // After Revoke the same path must read as closed again, so the lookup answers from the table at
  // each call rather than from an earlier answer.
  ASSERT_EQ(table->Revoke(cookie), S_OK);
  EXPECT_FALSE(IsOpenDocument(path));
}

TEST_F(ComRunningObjects, NoApplicationOfAnUnknownOrEmptyClassIsRunning) {
  // Both an empty and an unregistered class name must give a null pointer rather than throw.
  EXPECT_EQ(RunningApplication(""), nullptr);
  EXPECT_EQ(RunningApplication("Fenwold.NoSuchApplication"), nullptr);
}

TEST_F(ComRunningObjects, TheRunningApplicationIsItsIdentity) {
  // A registered class of its own for the test's running application.
  const CLSID kClass = {
      0x6c1e0f9a, 0x3b52, 0x4d7e, {0x9a, 0x61, 0x2f, 0x4c, 0x8b, 0x0d, 0x5e, 0x7f}};
  // RunningApplication is given this name, so it is mapped to kClass under HKEY_CLASSES_ROOT as
  // the class's braced text.
  const std::wstring prog_id = L"Fenwold.Test.RunningApplication";
  wchar_t clsid_text[64];
  // StringFromGUID2 returns the characters written, terminator included, or 0 if 64 were too few.
  ASSERT_GT(StringFromGUID2(kClass, clsid_text, 64), 0);
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, (prog_id + L"\\CLSID").c_str(), 0, nullptr, 0,
                            KEY_WRITE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // The size is in bytes and counts the terminating null: a braced GUID of 38 characters plus 1
  // gives 39 wide characters, 78 bytes.
  ASSERT_EQ(RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(clsid_text),
                           static_cast<DWORD>((wcslen(clsid_text) + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  RegCloseKey(key);

  ComPtr<IPersistFile> application = Make<Document>();
  DWORD cookie = 0;
  // A strong registration holds the object in the table until RevokeActiveObject.
  ASSERT_EQ(RegisterActiveObject(application.Get(), kClass, ACTIVEOBJECT_STRONG, &cookie), S_OK);
  const ComPtr<IUnknown> running = RunningApplication("Fenwold.Test.RunningApplication");
  ComPtr<IUnknown> identity;
  // Identity is compared through IUnknown, since two interface pointers to one object may differ.
  ASSERT_EQ(application.As(&identity), S_OK);
  EXPECT_EQ(running.Get(), identity.Get());
  RevokeActiveObject(cookie, nullptr);
  EXPECT_EQ(RunningApplication("Fenwold.Test.RunningApplication"), nullptr);
  // The key is deleted only after the last lookup, so that lookup still resolves the name and must
  // fail because the object was revoked.
  RegDeleteTreeW(HKEY_CLASSES_ROOT, prog_id.c_str());
}

}  // namespace
}  // namespace fenwold::sim::com
