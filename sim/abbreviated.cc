#include "sim/abbreviated.h"

namespace fenwold {

std::string Abbreviated(std::string_view text, std::size_t max) {
  if (text.size() <= max) return std::string(text);
  std::size_t keep = max;
  // Never cut a character in two: back up to the first byte of one.
  while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
  return std::string(text.substr(0, keep)) + "... (" + std::to_string(text.size() - keep) +
         " more bytes)";
}

std::string AndMore(std::size_t n) { return "... and " + std::to_string(n) + " more"; }

}  // namespace fenwold
