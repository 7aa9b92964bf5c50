/*
 * Validates UTF-8. Utf8Length reads one character: its lead byte fixes the length and narrows the
 * allowed range of the second byte. IsUtf8 steps through a text with it, and passes eight ASCII
 * bytes at once when none of them is a line feed.
 */
#include "sim/utf8.h"

#include <cstdint>
#include <cstring>

namespace fenwold::sim {

std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b = byte(0);
  std::size_t n = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF)
    n = 2;
  else if (b >= 0xE0 && b <= 0xEF)
    n = 3;
  else if (b >= 0xF0 && b <= 0xF4)
    n = 4;
  else
    return 0;
  // E0 9F BF would spell U+07FF in three bytes, so after E0 the second byte must be A0 or above.
  if (b == 0xE0) low = 0xA0;   // no overlong three-byte forms
  if (b == 0xED) high = 0x9F;  // no surrogates
  if (b == 0xF0) low = 0x90;   // no overlong four-byte forms
  if (b == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  // A text shorter than the lead byte promises fails here, before any byte past its end is read.
  if (text.size() < n || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return n;
}

bool IsUtf8(std::string_view text, bool& line_feed) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
  while (!text.empty()) {
    if (text.size() >= 8) {
      std::uint64_t word;
      std::memcpy(&word, text.data(), 8);
      const std::uint64_t lf = word ^ (kOnes * '\n');  // a zero byte where a line feed is
      // A word with any high bit or any line feed drops to the byte-by-byte path, which sets the
      // flag.
      if ((word & kHighs) == 0 && ((lf - kOnes) & ~lf & kHighs) == 0) {
        text.remove_prefix(8);
        continue;
      }
    }
    const unsigned char c = static_cast<unsigned char>(text.front());
    if (c < 0x80) {
      line_feed = line_feed || c == '\n';
      text.remove_prefix(1);
      continue;
    }
    const std::size_t n = Utf8Length(text);
    if (n == 0) return false;
    text.remove_prefix(n);
  }
  return true;
}

}  // namespace fenwold::sim
