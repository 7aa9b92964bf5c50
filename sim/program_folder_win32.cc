#include <windows.h>

#include <string>

#include "sim/failure.h"
#include "sim/program_folder.h"

namespace fenwold {

namespace {

// GetModuleFileNameW cuts the name short, without failing, when the buffer is
// too small (it then fills it wholly): the buffer grows until the name fits.
std::filesystem::path FindProgramFolder() {
  std::wstring program(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (length == 0)
      throw Failure("the program's own file cannot be found (error " +
                    std::to_string(GetLastError()) + ")");
    if (length < program.size()) {
      program.resize(length);
      return std::filesystem::path(program).parent_path();
    }
    program.resize(program.size() * 2);
  }
}

}  // namespace

const std::filesystem::path& ProgramFolder() {
  static const std::filesystem::path folder = FindProgramFolder();
  return folder;
}

}  // namespace fenwold
