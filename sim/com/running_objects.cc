#include "sim/com/running_objects.h"

#include <windows.h>

#include "sim/com/com_error.h"
#include "sim/com/com_types.h"

namespace fenwold::sim::com {

using Microsoft::WRL::ComPtr;

ComPtr<IUnknown> RunningApplication(const std::string& program_id) {
  if (program_id.empty()) return nullptr;
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(Wide(program_id).c_str(), &clsid))) return nullptr;
  ComPtr<IUnknown> running;
  if (FAILED(GetActiveObject(clsid, nullptr, &running)) || !running) return nullptr;
  // Asked again for IUnknown, so that the pointer is the one every
  // interface of the object answers (the identity compared later).
  ComPtr<IUnknown> identity;
  if (FAILED(running.As(&identity))) return nullptr;
  return identity;
}

bool IsOpenDocument(const std::wstring& path) {
  ComPtr<IRunningObjectTable> table;
  ComPtr<IMoniker> moniker;
  Check(GetRunningObjectTable(0, &table), "reading the running object table");
  Check(CreateFileMoniker(path.c_str(), &moniker), "the file moniker of \"" + Utf8(path) + "\"");
  return table->IsRunning(moniker.Get()) == S_OK;
}

}  // namespace fenwold::sim::com
