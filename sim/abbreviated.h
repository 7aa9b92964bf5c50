#ifndef FENWOLD_SIM_ABBREVIATED_H_
#define FENWOLD_SIM_ABBREVIATED_H_

// Texts taken from a document or a list into a message, kept to a size a
// person can read: a key of megabytes or a list of thousands of lines says
// how much was left out instead.

#include <cstddef>
#include <string>
#include <string_view>

namespace fenwold {

// `text` when it is at most `max` bytes long; else its first bytes, up to
// `max` and cut between UTF-8 characters, followed by
// "... (<n> more bytes)".
std::string Abbreviated(std::string_view text, std::size_t max);

// "... and <n> more", the line that stands for `n` entries of a list left out.
std::string AndMore(std::size_t n);

}  // namespace fenwold

#endif  // FENWOLD_SIM_ABBREVIATED_H_
