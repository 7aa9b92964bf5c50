#ifndef FENWOLD_SIM_PROGRAM_FOLDER_H_
#define FENWOLD_SIM_PROGRAM_FOLDER_H_

// The folder the running program's file is in: where a member file beside the
// program is looked for (member_map.h).

#include <filesystem>

namespace fenwold {

// The folder of the running program's file, found at the first call and the
// same for the rest of the run, however long its path is. Throws Failure when
// the system does not tell the program's file.
const std::filesystem::path& ProgramFolder();

}  // namespace fenwold

#endif  // FENWOLD_SIM_PROGRAM_FOLDER_H_
