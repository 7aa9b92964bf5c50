#include "datafile/file_text.h"

#include <cstdint>

namespace fenwold {

namespace {

// Windows-1252 bytes 0x80 to 0x9F and the characters they stand for; the five
// bytes that Windows-1252 leaves unassigned are 0.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88..8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98..9F
};

char ToWindows1252(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return ' ';
  if (c < 0x7F || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

// Decodes one well-formed UTF-8 sequence at s[i]. On success stores the code
// point and returns its length; otherwise returns 0 and stores in `skip` the
// length of the maximal ill-formed subpart (at least 1).
int Decode(std::string_view s, std::size_t i, char32_t& c, std::size_t& skip) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  const std::uint8_t b0 = byte(i);
  skip = 1;
  int length;
  std::uint8_t low = 0x80, high = 0xBF;  // range of the second byte
  if (b0 < 0x80) {
    c = b0;
    return 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    c = b0 & 0x0F;
    if (b0 == 0xE0) low = 0xA0;   // no overlong forms
    if (b0 == 0xED) high = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    c = b0 & 0x07;
    if (b0 == 0xF0) low = 0x90;   // no overlong forms
    if (b0 == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  for (int k = 1; k < length; ++k) {
    if (i + k >= s.size()) return 0;
    const std::uint8_t b = byte(i + k);
    if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return 0;
    c = (c << 6) | (b & 0x3F);
    skip = static_cast<std::size_t>(k) + 1;
  }
  return length;
}

}  // namespace

std::string ToFileText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    std::size_t skip = 1;
    if (const int length = Decode(utf8, i, c, skip)) {
      out.push_back(ToWindows1252(c));
      i += static_cast<std::size_t>(length);
    } else {
      out.push_back('?');
      i += skip;
    }
  }
  return out;
}

bool FromFileText(std::string_view text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  for (const char byte : text) {
    const auto b = static_cast<std::uint8_t>(byte);
    char32_t c = b;
    if (b < 0x20 || b == 0x7F) return false;
    if (b >= 0x80 && b <= 0x9F && (c = kHighControls[b - 0x80]) == 0) return false;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return true;
}

}  // namespace fenwold
