#ifndef FENWOLD_SIM_COM_RUNNING_OBJECTS_H_
#define FENWOLD_SIM_COM_RUNNING_OBJECTS_H_

// What the running object table says of the simulator before a case is
// opened: the application the user has running, and whether a document is
// already open there. Neither starts a server or opens anything.

#include <wrl/client.h>

#include <string>

namespace fenwold::sim::com {

// The running application of the program id `program_id` (GetActiveObject)
// as its IUnknown, COM's identity of an object; null when none is running,
// `program_id` is empty or not registered.
Microsoft::WRL::ComPtr<IUnknown> RunningApplication(const std::string& program_id);

// Whether a document is registered as running under the file moniker of
// `path` (a full path), as a document server registers each document it has
// open; binding that path then gets the open document. Throws Failure when
// the running object table cannot be read.
bool IsOpenDocument(const std::wstring& path);

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_RUNNING_OBJECTS_H_
