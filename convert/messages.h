#ifndef FENWOLD_CONVERT_MESSAGES_H_
#define FENWOLD_CONVERT_MESSAGES_H_

// The fixed texts of the conversion command. A line break in a message is one
// carriage return (code 13).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace fenwold::messages {

inline constexpr std::string_view kLineBreak = "\r";

// The visible type names of the operations that may be converted, in order.
inline constexpr std::array<std::string_view, 3> kConvertibleTypes = {
    "Distillation", "Column Sub-Flowsheet", "Refluxed Absorber"};

inline constexpr std::string_view kCaseFilter = "HYSYS Simulation (*.hsc)|*.hsc";
inline constexpr std::string_view kOpenFailed = " OLE Fault. HYSYS not installed/registered !";
inline constexpr std::string_view kNotValid = "Simulation is not valid.";
inline constexpr std::string_view kNoMatch = "No convertable units found.";
inline constexpr std::string_view kOnlyTypes = "Only the following unit types may be converted:-";
inline constexpr std::string_view kAutomaticSelection = "Automatic selection of:  '";
inline constexpr std::string_view kNotConverged = "Column is not converged.";
inline constexpr std::string_view kNotStandard =
    "Warning! The selected unit is not a standard Distillation unit";
inline constexpr std::string_view kSomeUnavailable =
    "Conversion will continue, but some functions will be unavailable in TARNO";
inline constexpr std::string_view kFileSaved =
    "File saved. Quit the Converter, and load the file into TARNO";

// Texts of our own, for what the command reports beyond the fixed messages.
inline constexpr std::string_view kIncompleteHead = "Some data could not be read:";
inline constexpr std::string_view kIncompleteTail =
    "The column data file will be incomplete. Check the case in the simulator before using it.";
inline constexpr std::string_view kNotSaved = "The column data file was not saved.";
inline constexpr std::string_view kSimulatorGone =
    "The simulator stopped answering during the conversion. Nothing was written.";
inline constexpr std::string_view kNoAnswer =
    "The simulator did not answer in time (it may be busy or hung). Nothing was written.";
inline constexpr std::string_view kCutShort =
    "The column data file was saved, but it is incomplete:";
inline constexpr std::string_view kStopped = "The conversion was stopped. Nothing was written.";
inline constexpr std::string_view kOutOfMemory =
    "Not enough memory to go on: the conversion was stopped.";

// The most failures a message lists one a line; the rest are counted on one
// more line (AndMore, sim/abbreviated.h), so that thousands of failures make
// a message a person can still read.
inline constexpr std::size_t kMostListed = 20;

// `reason` (a failure's text) as a line a user reads: it starts with a
// capital letter.
inline std::string Sentence(std::string_view reason) {
  std::string line(reason);
  if (!line.empty() && line[0] >= 'a' && line[0] <= 'z')
    line[0] = static_cast<char>(line[0] - 'a' + 'A');
  return line;
}

}  // namespace fenwold::messages

#endif  // FENWOLD_CONVERT_MESSAGES_H_
