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

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/object.h"

namespace fenwold::sim {

// One recorded call: the object (the JSON Pointer where the object is defined
// in the document), the operation (Get, Count, Item, Names, GetValue, IsKnown,
// As, Quit) and its argument (member name, position, item name, unit text or
// kind; empty when there is none).
struct Call {
  std::string object;
  std::string op;
  std::string arg;
  // "object op arg", e.g. "/Flowsheet/Operations/0 Get ColumnFlowsheet".
  std::string ToString() const;
  bool operator==(const Call&) const = default;
};

// One opened case document, with the hooks that tests use.
class BuiltinCase {
 public:
  virtual ~BuiltinCase() = default;

  // The case object (the document's root).
  virtual Object Root() const = 0;

  // Calls made on objects of this case since it was opened.
  virtual std::int64_t CallCount() const = 0;

  // Makes the nth call from now (1 = the next one) fail with `reason`; the
  // call fails before it does anything. 0 cancels a pending failure.
  virtual void FailCall(std::int64_t nth, std::string reason) = 0;

  // Starts recording calls (clearing what was recorded), or stops.
  virtual void SetTrace(bool on) = 0;
  virtual const std::vector<Call>& Trace() const = 0;

  // True after Quit was called on this case's application.
  virtual bool HasQuit() const = 0;
};

// Opens a case document from text; `source` names it in failure messages.
// Throws Failure when the document is broken.
std::shared_ptr<BuiltinCase> OpenCaseText(std::string_view json, std::string_view source);
// Opens a case document from a file. Throws Failure when the file cannot be
// read or the document is broken.
std::shared_ptr<BuiltinCase> OpenCaseFile(const std::string& path);

class BuiltinSimulator : public Simulator {
 public:
  Object Open(const std::string& path) override;

  // The case of the last successful Open, or null.
  std::shared_ptr<BuiltinCase> LastCase() const { return last_; }
  // Every successful Open of this simulator, in order.
  const std::vector<std::shared_ptr<BuiltinCase>>& Opened() const { return opened_; }

 private:
  std::shared_ptr<BuiltinCase> last_;
  std::vector<std::shared_ptr<BuiltinCase>> opened_;
};

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_BUILTIN_SIMULATOR_H_
