/*
 * Finds the process of the simulator's server that one open started, by the file name its class
 * registers as LocalServer32. NoteBefore lists the running processes of that file, and NoteAfter
 * lists them again and keeps a handle to the one that is new. End terminates that process if it
 * still runs. A mutex guards the noted state. Each note is taken once, and no file or not exactly
 * one new process leaves nothing taken.
 */
#include "sim/com/started_server.h"

#include <tlhelp32.h>
#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <utility>

#include "sim/com/com_types.h"

namespace fenwold::sim::com {

namespace {

// Compares ordinally, ignoring case and locale. Lengths are passed, so the views need no
// terminator.
bool SameFileName(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The program a LocalServer32 command line starts, as written there.
std::wstring_view ServerProgram(std::wstring_view command) {
  while (!command.empty() && std::iswspace(command.front())) command.remove_prefix(1);
  // With no closing quote, find gives npos and the rest of the command is taken.
  if (!command.empty() && command.front() == L'"') {
    command.remove_prefix(1);
    return command.substr(0, command.find(L'"'));
  }
  // Unquoted, the path may still hold spaces ("C:\Program Files\..."): it
  // ends after ".exe", or else at the first space.
  std::wstring lower(command);
  // A lowered copy is used only to find ".exe" in any case; it has the same length, so the offset
  // fits `command`. For example, "C:\Program Files\Sim\SIM.EXE /A" is cut after ".EXE".
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  const std::size_t exe = lower.find(L".exe");
  return exe != std::wstring::npos ? command.substr(0, exe + 4)
                                   : command.substr(0, command.find(L' '));
}

// Takes the text after the last slash or backslash, or all of it when there is none.
std::wstring FileNameOf(std::wstring_view program) {
  const std::size_t slash = program.find_last_of(L"\\/");
  return std::wstring(slash == std::wstring_view::npos ? program : program.substr(slash + 1));
}

}  // namespace

std::wstring ServerFileName(std::wstring_view command) {
  return FileNameOf(ServerProgram(command));
}

std::wstring ServerFileOf(const std::string& program_id) {
  if (program_id.empty()) return {};
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(Wide(program_id).c_str(), &clsid))) return {};
  wchar_t text[64];
  if (StringFromGUID2(clsid, text, 64) == 0) return {};
  const std::wstring key = L"CLSID\\" + std::wstring(text) + L"\\LocalServer32";
  DWORD size = 0;
  // A REG_EXPAND_SZ command is read expanded, as a REG_SZ.
  const DWORD types = RRF_RT_REG_SZ;
  // The first call asks only for the size in bytes, terminator included. An empty value counts as
  // no server.
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, types, nullptr, nullptr, &size) !=
          ERROR_SUCCESS ||
      size == 0)
    return {};
  std::wstring command(size / sizeof(wchar_t), L'\0');
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, types, nullptr, command.data(),
                   &size) != ERROR_SUCCESS)
    return {};
  // Drops the terminator and anything after it.
  command.resize(wcsnlen(command.c_str(), command.size()));
  // A short (8.3) name is listed by its long name.
  const std::wstring program(ServerProgram(command));
  std::wstring long_name(MAX_PATH, L'\0');
  const DWORD length = GetLongPathNameW(program.c_str(), long_name.data(), MAX_PATH);
  // A length of MAX_PATH or more is the size the long name would need, and 0 is a failure (such as
  // a missing file). Either way the name falls back to the one as written.
  if (length > 0 && length < MAX_PATH) {
    long_name.resize(length);
    return FileNameOf(long_name);
  }
  return FileNameOf(program);
}

// For example, before {4, 9} and after {4, 9, 12} gives 12. After {4, 12, 15} gives nullopt, since
// two are new, and so does no new one.
std::optional<DWORD> NewProcess(const std::vector<DWORD>& before, const std::vector<DWORD>& after) {
  std::optional<DWORD> found;
  for (const DWORD id : after) {
    if (std::find(before.begin(), before.end(), id) != before.end()) continue;
    if (found) return std::nullopt;
    found = id;
  }
  return found;
}

std::vector<DWORD> ProcessesOf(const std::wstring& file) {
  std::vector<DWORD> ids;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  // A snapshot that cannot be taken lists no process.
  if (snapshot == INVALID_HANDLE_VALUE) return ids;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
    if (SameFileName(entry.szExeFile, file)) ids.push_back(entry.th32ProcessID);
  CloseHandle(snapshot);
  return ids;
}

StartedServer::~StartedServer() { Forget(); }

// Noting again lets go of a process taken before.
void StartedServer::NoteBefore(std::wstring file) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (process_ != nullptr) CloseHandle(std::exchange(process_, nullptr));
  file_ = std::move(file);
  before_ = file_.empty() ? std::vector<DWORD>{} : ProcessesOf(file_);
}

void StartedServer::NoteAfter() {
  const std::lock_guard<std::mutex> lock(mutex_);
  TakeLocked();
}

void StartedServer::TakeLocked() {
  if (process_ != nullptr || file_.empty()) return;
  // OpenProcess returns null when it fails, and the process then stays not taken.
  if (const std::optional<DWORD> id = NewProcess(before_, ProcessesOf(file_)))
    process_ = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, *id);
  // Taken once: a process that turns up later is no longer known to be ours.
  file_.clear();
}

bool StartedServer::Taken() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return process_ != nullptr;
}

// Takes the new process first if NoteAfter was not called. It terminates only a process still
// running, and waits up to 5 s for it to end. The handle is closed either way, so a second End
// returns false.
bool StartedServer::End() {
  const std::lock_guard<std::mutex> lock(mutex_);
  TakeLocked();
  if (process_ == nullptr) return false;
  const HANDLE process = std::exchange(process_, nullptr);
  const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  const bool ended = running && TerminateProcess(process, 1) != 0;
  if (ended) WaitForSingleObject(process, 5000);
  CloseHandle(process);
  return ended;
}

// After this, NoteAfter and End do nothing until NoteBefore is called again.
void StartedServer::Forget() {
  const std::lock_guard<std::mutex> lock(mutex_);
  file_.clear();
  if (process_ != nullptr) CloseHandle(std::exchange(process_, nullptr));
}

}  // namespace fenwold::sim::com
