/*
 * Turns COM codes and Invoke exceptions into text and sorts codes into kinds. HresultText is the
 * base that every other formatter falls back to, and Check throws its text as a Failure.
 * SessionFailureText and OpenFailureText use their own words for the codes that MeansServerGone
 * and MeansNoAnswer recognise, or that the open table lists.
 */
#include "sim/com/com_error.h"

#include <cstdio>

#include "sim/com/com_types.h"
#include "sim/failure.h"

namespace fenwold::sim::com {

std::string HresultText(HRESULT hr) {
  // "0x", eight hex digits and the NUL fit in 16 bytes.
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(hr));
  wchar_t* text = nullptr;
  // With ALLOCATE_BUFFER the system writes a LocalAlloc'd pointer into `text`, hence the cast of
  // its address; when it has no message, the length is 0.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(hr), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text != nullptr ? text : L"", length);
  LocalFree(text);
  // System messages end in CR LF and sometimes a space; they are trimmed so the text closes neatly
  // inside the brackets.
  while (!message.empty() &&
         (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
    message.pop_back();
  if (message.empty()) return code;
  return std::string(code) + " (" + Utf8(message) + ")";
}

void Check(HRESULT hr, const std::string& what) {
  if (FAILED(hr)) throw Failure(what + ": " + HresultText(hr));
}

namespace {

// `words`, then the code of `hr` in brackets.
std::string Said(const char* words, HRESULT hr) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(hr));
  return std::string(words) + " (" + code + ")";
}

}  // namespace

std::string SessionFailureText(HRESULT hr) {
  // RPC_E_CALL_REJECTED is tested before MeansNoAnswer, which also covers it, so that it gets its
  // own words.
  if (MeansServerGone(hr)) return Said("the simulator stopped answering", hr);
  if (hr == RPC_E_CALL_REJECTED)
    return Said("the simulator was busy and turned the call away for too long", hr);
  if (MeansNoAnswer(hr)) return Said("the simulator did not answer in time", hr);
  return HresultText(hr);
}

std::string OpenFailureText(HRESULT hr, bool simulator_case) {
  const auto said = [&](const char* words) { return Said(words, hr); };
  // These codes mean the session is over rather than that the open failed, so they are worded as
  // for any call; RPC_E_CALL_REJECTED still reaches the table and its "busy" text.
  if (MeansServerGone(hr) || hr == RPC_E_CALL_CANCELED) return SessionFailureText(hr);
  switch (hr) {
    case HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND):
    case HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND):
    case STG_E_FILENOTFOUND:
    case STG_E_PATHNOTFOUND:
    case MK_E_CANTOPENFILE:
      return said("the file does not exist or cannot be opened");
    // A file that begins as a simulator case but has no handler means the simulator is missing,
    // not that the file is wrong.
    case MK_E_INVALIDEXTENSION:
    case MK_E_NOOBJECT:
      return said(simulator_case ? "this is a simulator case, and the simulator is not installed "
                                   "or not registered for .hsc files"
                                 : "this file is not a simulation case");
    case REGDB_E_CLASSNOTREG:
    case CO_E_CLASSSTRING:
    case CO_E_APPNOTFOUND:
    case CO_E_SERVER_EXEC_FAILURE:
      return said("the simulator is not installed or not registered");
    case E_ACCESSDENIED:
    case STG_E_ACCESSDENIED:
    case CO_E_RUNAS_LOGON_FAILURE:
      return said("access was denied, to the file or to the simulator");
    case RPC_E_CALL_REJECTED:
    case RPC_E_SERVERCALL_RETRYLATER:
      return said("the simulator is busy and did not take the case");
    default:
      return HresultText(hr);
  }
}

bool MeansNoAnswer(HRESULT hr) { return hr == RPC_E_CALL_CANCELED || hr == RPC_E_CALL_REJECTED; }

bool MeansServerGone(HRESULT hr) {
  switch (hr) {
    case RPC_E_DISCONNECTED:
    case RPC_E_SERVER_DIED:
    case RPC_E_SERVER_DIED_DNE:
    case RPC_E_CONNECTION_TERMINATED:
    case CO_E_OBJNOTCONNECTED:
    case HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE):
    case HRESULT_FROM_WIN32(RPC_S_CALL_FAILED):
    case HRESULT_FROM_WIN32(RPC_S_CALL_FAILED_DNE):
      return true;
    default:
      return false;
  }
}

std::string InvokeReason(HRESULT hr, EXCEPINFO& info) {
  // The texts are taken into Bstr owners at once and cleared in `info`, so that `info` keeps no
  // pointer to texts the owners free.
  Bstr description, source, help;
  *description.Receive() = info.bstrDescription;
  *source.Receive() = info.bstrSource;
  *help.Receive() = info.bstrHelpFile;
  info.bstrDescription = info.bstrSource = info.bstrHelpFile = nullptr;
  // A server may leave EXCEPINFO to be filled only when asked; the fill-in writes fresh texts,
  // which are taken the same way.
  if (hr == DISP_E_EXCEPTION && info.pfnDeferredFillIn != nullptr) {
    info.pfnDeferredFillIn(&info);
    *description.Receive() = info.bstrDescription;
    *source.Receive() = info.bstrSource;
    *help.Receive() = info.bstrHelpFile;
  }
  // An empty description counts as none; the source, when given, follows in brackets.
  if (hr == DISP_E_EXCEPTION && description.get() != nullptr &&
      SysStringLen(description.get()) > 0) {
    std::string reason = Utf8(description.get());
    if (source.get() != nullptr && SysStringLen(source.get()) > 0)
      reason += " (" + Utf8(source.get()) + ")";
    return reason;
  }
  // Without a description, the server's own scode tells more than DISP_E_EXCEPTION does.
  if (hr == DISP_E_EXCEPTION && info.scode != 0) return HresultText(info.scode);
  return HresultText(hr);
}

}  // namespace fenwold::sim::com
