/*
 * Splits a JSON Pointer into unescaped tokens, escapes a token for writing one, and reads a token
 * as an array position below a size. Bad pointers throw Failure quoting the pointer; a token that
 * is no position gives nothing.
 */
#include "sim/json_pointer.h"

#include "sim/failure.h"

namespace fenwold::sim {

std::vector<std::string> SplitPointer(std::string_view pointer) {
  std::vector<std::string> tokens;
  if (pointer.empty()) return tokens;
  if (pointer.front() != '/')
    throw Failure("\"" + std::string(pointer) +
                  "\" is not a JSON Pointer: it must be empty or start with \"/\"");
  // The first character is always "/", so a token exists before any character is appended to
  // tokens.back(). "/a~1b/0" gives "a/b" and "0"; "/" gives one empty token.
  for (std::size_t i = 0; i < pointer.size(); ++i) {
    const char c = pointer[i];
    if (c == '/') {
      tokens.emplace_back();
    } else if (c == '~') {
      // A "~" at the very end reads as NUL and is refused.
      const char next = i + 1 < pointer.size() ? pointer[i + 1] : '\0';
      if (next != '0' && next != '1')
        throw Failure("\"" + std::string(pointer) +
                      "\" is not a JSON Pointer: \"~\" must be followed by 0 or 1");
      tokens.back() += next == '0' ? '~' : '/';
      // Skips the 0 or 1 just taken.
      ++i;
    } else {
      tokens.back() += c;
    }
  }
  return tokens;
}

std::string EscapePointerToken(std::string_view token) {
  std::string escaped;
  escaped.reserve(token.size());
  for (char c : token) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return escaped;
}

std::optional<std::size_t> PointerIndex(std::string_view token, std::size_t size) {
  // Leading zeros are refused: "0" is a position, "01" is not.
  if (token.empty() || (token.size() > 1 && token.front() == '0')) return std::nullopt;
  std::size_t index = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
    index = index * 10 + static_cast<std::size_t>(c - '0');
    // "12" below 10: 1, then 12, refused.
    if (index >= size) return std::nullopt;  // also stops before the digits overflow
  }
  return index;
}

}  // namespace fenwold::sim
