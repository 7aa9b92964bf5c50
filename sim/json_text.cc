/*
 * Appends JSON to `text`: texts quoted and escaped, invalid UTF-8 replaced, numbers in their
 * shortest form, and line breaks with indentation.
 */
#include "sim/json_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "sim/utf8.h"

namespace fenwold::sim {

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
  // to_chars writes negative zero as "-0"; "-0.0" keeps it a number with a fraction, sign
  // included.
  if (value == 0 && std::signbit(value)) {
    text += "-0.0";
    return;
  }
  char digits[32];
  // to_chars with no format writes the shortest text that reads back as the same double: 0.1 gives
  // "0.1".
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, result.ptr);
}

}  // namespace fenwold::sim
