#ifndef FENWOLD_SIM_JSON_FAULT_H_
#define FENWOLD_SIM_JSON_FAULT_H_

// What is wrong with a text that is no JSON text, in a document writer's
// words, for every JSON file the user hands Fenwold (case documents, member
// tables): the place as a line and column and the cause ("a comma or a
// closing } is missing after a member"), never the parser's own terms.

#include <rapidjson/error/error.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fenwold::sim {

// The cause of the parser's `code` at byte `offset` of `text`, the whole text
// that was parsed: "the text ends there, ..." when only blanks follow the
// fault (the file is cut short); a number too large for a double is quoted.
std::string PlainJsonCause(rapidjson::ParseErrorCode code, std::string_view text,
                           std::size_t offset);

struct JsonFault {
  std::size_t line;    // from 1
  std::size_t column;  // from 1, in characters
  std::string cause;   // as PlainJsonCause words it
};

// The first fault of `text` as a JSON text (UTF-8, one value, blanks around
// it allowed), or nothing when it is one. A NUL byte is a fault, not the
// text's end; so is a text that holds half of a character (a \u escape of a
// lone surrogate). Meant for small documents read whole (a member table).
std::optional<JsonFault> FindJsonFault(std::string_view text);

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_JSON_FAULT_H_
