#include "sim/com/com_error.h"

#include <cstdio>

#include "sim/com/com_types.h"
#include "sim/failure.h"

namespace fenwold::sim::com {

std::string HresultText(HRESULT hr) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(hr));
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(hr), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text != nullptr ? text : L"", length);
  LocalFree(text);
  while (!message.empty() &&
         (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
    message.pop_back();
  if (message.empty()) return code;
  return std::string(code) + " (" + Utf8(message) + ")";
}

void Check(HRESULT hr, const std::string& what) {
  if (FAILED(hr)) throw Failure(what + ": " + HresultText(hr));
}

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
  Bstr description, source, help;
  *description.Receive() = info.bstrDescription;
  *source.Receive() = info.bstrSource;
  *help.Receive() = info.bstrHelpFile;
  info.bstrDescription = info.bstrSource = info.bstrHelpFile = nullptr;
  if (hr == DISP_E_EXCEPTION && info.pfnDeferredFillIn != nullptr) {
    info.pfnDeferredFillIn(&info);
    *description.Receive() = info.bstrDescription;
    *source.Receive() = info.bstrSource;
    *help.Receive() = info.bstrHelpFile;
  }
  if (hr == DISP_E_EXCEPTION && description.get() != nullptr &&
      SysStringLen(description.get()) > 0) {
    std::string reason = Utf8(description.get());
    if (source.get() != nullptr && SysStringLen(source.get()) > 0)
      reason += " (" + Utf8(source.get()) + ")";
    return reason;
  }
  if (hr == DISP_E_EXCEPTION && info.scode != 0) return HresultText(info.scode);
  return HresultText(hr);
}

}  // namespace fenwold::sim::com
