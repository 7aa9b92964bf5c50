/*
 * Sends each Open to the built-in or the real simulator by the kind of file at the path.
 */
#include "sim/simulator_choice.h"

#include "sim/case_file.h"

namespace fenwold::sim {

bool OpensWithBuiltin(const std::string& path) {
  // A path whose kind cannot be told counts as a case document.
  return KindOfCaseFileAt(path).value_or(CaseFileKind::kCaseDocument) ==
         CaseFileKind::kCaseDocument;
}

Object ChoosingSimulator::Open(const std::string& path) {
  return OpensWithBuiltin(path) ? builtin_.Open(path) : real_.Open(path);
}

}  // namespace fenwold::sim
