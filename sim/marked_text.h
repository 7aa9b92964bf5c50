#ifndef FENWOLD_SIM_MARKED_TEXT_H_
#define FENWOLD_SIM_MARKED_TEXT_H_

// Text files a user edits on Windows are often saved with a byte-order mark:
// Notepad's "UTF-8 with BOM", and its "Unicode" (UTF-16, little-endian, with
// a mark). A file read as UTF-8 is taken in any of those forms.

#include <string>
#include <string_view>

namespace fenwold::sim {

// `bytes` as UTF-8 text: without its mark when it begins with the mark of
// UTF-8; converted when it begins with the mark of UTF-16 (little- or
// big-endian); as they are otherwise. Throws Failure with the reason alone
// ("it is marked as UTF-16, but ...") when text marked as UTF-16 has an odd
// number of bytes or holds half of a character.
std::string Utf8OfMarkedText(std::string_view bytes);

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_MARKED_TEXT_H_
