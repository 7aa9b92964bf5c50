/*
 * Opens case documents for the built-in simulator. Both a file and a text go through
 * ReadCaseDocument, which reads and checks the document before returning, and Open hands back the
 * opened case's root object.
 */
#include "sim/builtin_simulator.h"

#include <memory>
#include <string_view>
#include <utility>

#include "sim/case_file.h"
#include "sim/case_reader.h"
#include "sim/failure.h"

namespace fenwold::sim {

std::shared_ptr<BuiltinCase> OpenCaseText(std::string_view json, std::string_view source) {
  return ReadCaseDocument(std::string(json), source);
}

std::shared_ptr<BuiltinCase> OpenCaseFile(const std::string& path) {
  std::string text = ReadCaseFile(path);
  return ReadCaseDocument(std::move(text), path);
}

Object BuiltinSimulator::Open(const std::string& path) { return OpenCaseFile(path)->Root(); }

}  // namespace fenwold::sim
