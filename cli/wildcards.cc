#include "cli/wildcards.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "sim/utf8_path.h"

namespace fenwold::cli {

namespace {

char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// The length of the UTF-8 character that begins at `text[0]` (1 for a byte
// that begins none, so that any text is walked to its end).
std::size_t CharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, text.size());
}

// The folder part of `argument` (with its last separator) and its last part.
std::pair<std::string, std::string> Split(const std::string& argument) {
  const std::size_t separator = argument.find_last_of("/\\");
  if (separator == std::string::npos) return {"", argument};
  return {argument.substr(0, separator + 1), argument.substr(separator + 1)};
}

bool HasWildcards(std::string_view name) { return name.find_first_of("*?") != name.npos; }

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // The usual walk with one point to go back to: after a "*", a mismatch
  // lets that "*" take one more character of the name, and tries again.
  std::size_t n = 0, p = 0;
  std::size_t star = std::string_view::npos, star_n = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = ++p;
      star_n = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      ++p;
      n += CharacterLength(name.substr(n));
    } else if (p < pattern.size() && Lower(pattern[p]) == Lower(name[n])) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star;
      star_n += CharacterLength(name.substr(star_n));
      n = star_n;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> ExpandWildcards(const std::string& argument) {
  const auto [folder, pattern] = Split(argument);
  if (!HasWildcards(pattern)) return {argument};
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entries(PathFromUtf8(folder.empty() ? "." : folder), error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    std::error_code kind_error;
    if (entries->is_directory(kind_error)) continue;
    const std::string name = Utf8FromPath(entries->path().filename());
    if (MatchesPattern(name, pattern)) names.push_back(name);
  }
  if (names.empty()) return {argument};
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const auto lower = [](const std::string& text) {
      std::string lowered = text;
      std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
      return lowered;
    };
    const std::string x = lower(a), y = lower(b);
    return x != y ? x < y : a < b;
  });
  std::vector<std::string> files;
  for (const std::string& name : names) files.push_back(folder + name);
  return files;
}

}  // namespace fenwold::cli
