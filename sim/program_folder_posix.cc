/*
 * Finds the running program's folder from the /proc/self/exe link, once: ProgramFolder keeps the
 * first answer in a function-local static.
 */
#include <system_error>

#include "sim/failure.h"
#include "sim/program_folder.h"

namespace fenwold {

namespace {

std::filesystem::path FindProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // A throw leaves the static uninitialised, so the next call of ProgramFolder reads the link
  // again.
  if (error) throw Failure("the program's own file cannot be found: " + error.message());
  return program.parent_path();
}

}  // namespace

const std::filesystem::path& ProgramFolder() {
  static const std::filesystem::path folder = FindProgramFolder();
  return folder;
}

}  // namespace fenwold
