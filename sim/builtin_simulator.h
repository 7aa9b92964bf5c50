#ifndef FENWOLD_SIM_BUILTIN_SIMULATOR_H_
#define FENWOLD_SIM_BUILTIN_SIMULATOR_H_

// The built-in simulator: answers the automation interface from a case
// document (a JSON file that records the simulator's object graph, format
// "fenwold-case/1", documented in docs/case-format.md).
//
// Opening reads and checks the whole document: every $ref is resolved and
// every unit checked at open, so a broken document fails there, with the file
// and the JSON Pointer of the fault in the reason, and never later. Each open
// gives a fresh, independent case.

#include <memory>
#include <string>
#include <string_view>

#include "sim/object.h"

namespace fenwold::sim {

// One opened case document.
class BuiltinCase {
 public:
  virtual ~BuiltinCase() = default;

  // The case object (the document's root).
  virtual Object Root() const = 0;
};

// Opens a case document from text; `source` names it in failure messages.
// Throws Failure when the document is broken.
std::shared_ptr<BuiltinCase> OpenCaseText(std::string_view json, std::string_view source);
// Opens a case document from a file. Throws Failure when the file cannot be
// read or the document is broken.
std::shared_ptr<BuiltinCase> OpenCaseFile(const std::string& path);

class BuiltinSimulator : public Simulator {
 public:
  // Opens the case document at `path` (OpenCaseFile) and returns its case
  // object; the case lives as long as an object of it is held.
  Object Open(const std::string& path) override;
};

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_BUILTIN_SIMULATOR_H_
