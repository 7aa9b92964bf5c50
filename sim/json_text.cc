#include "sim/json_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace fenwold::sim {

namespace {

// The length of the valid UTF-8 sequence at the start of `s`, or 0.
std::size_t Utf8Length(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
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
  if (b == 0xE0) low = 0xA0;
  if (b == 0xED) high = 0x9F;
  if (b == 0xF0) low = 0x90;
  if (b == 0xF4) high = 0x8F;
  if (s.size() < n || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return n;
}

}  // namespace

void JsonText::Newline(int depth) {
  text += '\n';
  text.append(static_cast<std::size_t>(depth), ' ');
}

void JsonText::String(std::string_view value) {
  text += '"';
  while (!value.empty()) {
    const unsigned char c = static_cast<unsigned char>(value.front());
    std::size_t n = 1;
    if (c == '"' || c == '\\') {
      text += '\\';
      text += static_cast<char>(c);
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      text += escape;
    } else if ((n = Utf8Length(value)) == 0) {
      text += "\\ufffd";
      replaced = true;
      n = 1;
    } else {
      text.append(value.substr(0, n));
    }
    value.remove_prefix(n);
  }
  text += '"';
}

void JsonText::Number(double value) {
  if (value == 0 && std::signbit(value)) {
    text += "-0.0";
    return;
  }
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, result.ptr);
}

}  // namespace fenwold::sim
