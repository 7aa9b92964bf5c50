#ifndef FENWOLD_SIM_UTF8_H_
#define FENWOLD_SIM_UTF8_H_

// Well-formed UTF-8 (RFC 3629), as the case documents and the recordings
// hold it: no overlong forms, no surrogates (U+D800 to U+DFFF), nothing above
// U+10FFFF. Neither routine reads past the end of the text it is given.

#include <cstddef>
#include <string_view>

namespace fenwold::sim {

// The length in bytes (1 to 4) of the well-formed UTF-8 character that `text`
// starts with, or 0 when it starts with none. `text` is not empty.
std::size_t Utf8Length(std::string_view text);

// Whether the whole of `text` is well-formed UTF-8. Sets `line_feed` when the
// text holds a line feed (and leaves it as it was otherwise), which the case
// reader wants to know of every text it checks. ASCII is checked eight bytes
// at a time.
bool IsUtf8(std::string_view text, bool& line_feed);

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_UTF8_H_
