#ifndef FENWOLD_SIM_FULL_PATH_H_
#define FENWOLD_SIM_FULL_PATH_H_

// The full path of a file the user named, as the open and save dialogs hand
// one over.

#include <filesystem>

namespace fenwold {

// `path` made absolute against the current folder (std::filesystem::absolute).
// On Windows a path in the \\?\ form (\\?\C:\..., \\?\UNC\server\...) is
// already full and names its file exactly as written, past MAX_PATH too: it
// is taken as given (made absolute, the system would read it as a folder "?"
// on the current drive).
std::filesystem::path FullPath(const std::filesystem::path& path);

}  // namespace fenwold

#endif  // FENWOLD_SIM_FULL_PATH_H_
