/*
 * Turns the bytes of a text file into UTF-8 according to its leading byte-order mark. A UTF-8 mark
 * is cut off. After a UTF-16 mark of either byte order, the rest is decoded unit by unit, with
 * surrogate pairs joined into one code point. Text without a mark passes unchanged, and faulty
 * UTF-16 is thrown as Failure.
 */
#include "sim/marked_text.h"

#include <cstdint>

#include "sim/failure.h"

namespace fenwold::sim {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// Encodes one code point in 1 to 4 bytes; for example 0xE9 gives 0xC3 0xA9. Lone surrogates never
// get here, since FromUtf16 throws first.
void AppendUtf8(std::string& text, std::uint32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string FromUtf16(std::string_view units, bool little) {
  const auto unit = [&](std::size_t i) -> std::uint32_t {
    const auto first = static_cast<unsigned char>(units[2 * i]);
    const auto second = static_cast<unsigned char>(units[2 * i + 1]);
    return little ? first | (second << 8) : (first << 8) | second;
  };
  if (units.size() % 2 != 0)
    throw Failure("it is marked as UTF-16, but its length is an odd number of bytes");
  const std::size_t count = units.size() / 2;
  std::string text;
  text.reserve(units.size());
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count && unit(i + 1) >= 0xDC00 &&
        unit(i + 1) <= 0xDFFF) {
      // A high then a low surrogate make one code point, and the low one is skipped: 0xD83D,
      // 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // The offset counts the two-byte mark the caller cut off, so unit 0 is reported at byte 2.
      throw Failure(
          "it is marked as UTF-16, but it holds half of a character (a lone "
          "surrogate) at byte " +
          std::to_string(2 * i + 2));
    }
    AppendUtf8(text, c);
  }
  return text;
}

}  // namespace

std::string Utf8OfMarkedText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return std::string(bytes.substr(kUtf8Mark.size()));
  if (bytes.starts_with(kUtf16LittleMark)) return FromUtf16(bytes.substr(2), /*little=*/true);
  if (bytes.starts_with(kUtf16BigMark)) return FromUtf16(bytes.substr(2), /*little=*/false);
  return std::string(bytes);
}

}  // namespace fenwold::sim
