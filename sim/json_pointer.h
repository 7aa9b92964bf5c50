#ifndef FENWOLD_SIM_JSON_POINTER_H_
#define FENWOLD_SIM_JSON_POINTER_H_

// JSON Pointers (RFC 6901) as the built-in simulator uses them: to name where
// a value is defined in a case document, and to follow a $ref.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenwold::sim {

// The reference tokens of `pointer`, unescaped ("~1" is "/", "~0" is "~").
// "" is the whole document and gives no token. Throws Failure when `pointer`
// is not a JSON Pointer (it does not start with "/", or has a "~" that is not
// followed by 0 or 1).
std::vector<std::string> SplitPointer(std::string_view pointer);

// `token` escaped for use in a pointer ("~" as "~0", "/" as "~1").
std::string EscapePointerToken(std::string_view token);

// `token` as an array position: "0" or a digit string without leading zero
// that is below `size`; nothing otherwise.
std::optional<std::size_t> PointerIndex(std::string_view token, std::size_t size);

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_JSON_POINTER_H_
