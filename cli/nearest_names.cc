/*
 * Ranks member names by how near they lie to the names asked for. NameDistance takes the smaller
 * of two distances: the case-blind edit distance, and the edit distance of the names' words sorted
 * and joined. NearestFirst sorts each name by its least distance to any wanted name, breaks ties
 * case-blind, then drops repeats.
 */
#include "cli/nearest_names.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace fenwold::cli {

namespace {

char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }
bool IsCapital(char ch) { return ch >= 'A' && ch <= 'Z'; }

std::string Lowered(std::string_view name) {
  std::string lowered(name);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
  return lowered;
}

// The words of `name`, lowered, in alphabetical order, run together.
std::string SortedWords(std::string_view name) {
  std::vector<std::string> words;
  bool next_starts = true;  // at the beginning, and after an underscore
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '_') {
      next_starts = true;
      continue;
    }
    // A word starts at the beginning, after an underscore, or at a capital that follows a
    // non-capital, so runs of capitals stay one word. For example, "MolarLiquidFlow" splits into
    // molar, liquid and flow, and joins sorted as "flowliquidmolar".
    if (next_starts || (IsCapital(name[i]) && !IsCapital(name[i - 1]))) words.emplace_back();
    next_starts = false;
    words.back() += Lower(name[i]);
  }
  std::sort(words.begin(), words.end());
  std::string joined;
  for (const std::string& word : words) joined += word;
  return joined;
}

// The edit distance of `a` and `b` (Levenshtein), one row at a time.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // Only one row of the table is kept: after pass i, row[j] is the distance between the first i
  // letters of a and the first j of b. An empty a leaves row[b.size()] equal to b.size().
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];  // the row above's value at j - 1
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::size_t NameDistance(std::string_view a, std::string_view b) {
  return std::min(EditDistance(Lowered(a), Lowered(b)),
                  EditDistance(SortedWords(a), SortedWords(b)));
}

std::vector<std::string> NearestFirst(std::vector<std::string> names,
                                      const std::vector<std::string>& wanted) {
  std::vector<std::pair<std::size_t, std::string>> ranked;
  for (std::string& name : names) {
    // With no wanted names, every name keeps this maximum, so the order comes from the
    // alphabetical tie-break alone.
    std::size_t nearest = std::numeric_limits<std::size_t>::max();
    for (const std::string& asked : wanted) nearest = std::min(nearest, NameDistance(name, asked));
    ranked.emplace_back(nearest, std::move(name));
  }
  std::sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) {
    if (x.first != y.first) return x.first < y.first;
    const std::string a = Lowered(x.second), b = Lowered(y.second);
    // Names equal but for case are ordered by their exact bytes, so identical names sit next to
    // each other for the repeat removal below.
    return a != b ? a < b : x.second < y.second;
  });
  std::vector<std::string> ordered;
  for (auto& [distance, name] : ranked)
    if (ordered.empty() || ordered.back() != name) ordered.push_back(std::move(name));
  return ordered;
}

}  // namespace fenwold::cli
