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
  // A file that does not even begin like JSON is most likely a case saved by
  // the real simulator: say so, and what to do, rather than how JSON failed.
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string::npos &&
      std::string_view("{[\"-0123456789tfn").find(text[first]) == std::string_view::npos)
    throw Failure(
        "\"" + path + "\" is not a case document of the built-in simulator: it looks like " +
        "a case saved by the simulator itself, which only the simulator can open, and the " +
        "simulator runs only on Windows. Convert the case there with Fenwold, or make a " +
        "case document of it there (docs/case-format.md): a case document converts here.");
  return ReadCaseDocument(std::move(text), path);
}

Object BuiltinSimulator::Open(const std::string& path) { return OpenCaseFile(path)->Root(); }

}  // namespace fenwold::sim
