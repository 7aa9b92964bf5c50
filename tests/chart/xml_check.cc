/*
 * Implements the test helpers for checking chart output: a single-pass XML well-formedness
 * checker, a substring counter and a regular-expression search for references that leave the page.
 * The Checker walks the text with one cursor. Each turn handles a comment, an end tag, a start
 * tag, a reference or one character of text, and a stack holds the names of the open elements. The
 * first fault is stored with its offset, and that stops the walk. XmlFault builds a fresh Checker
 * for each call, so no state carries over between texts.
 */
#include "tests/chart/xml_check.h"

#include <cctype>
#include <regex>
#include <set>
#include <vector>

namespace fenwold::testing {

namespace {

// Accepts ASCII letters and digits, the characters -, _, : and ., and any byte at or above 0x80,
// so multi-byte names pass without being decoded. The first character of a name is held to the
// same rule as the rest.
bool NameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
         c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

class Checker {
 public:
  explicit Checker(std::string_view text) : text_(text) {}

  // An XML declaration, then a doctype, are skipped only at the very start. After that, each turn
  // of the loop consumes one construct until a fault is stored or the text ends.
  std::string Run() {
    Skip("<?xml", "?>");
    SkipSpace();
    if (text_.substr(at_, 9) == "<!DOCTYPE") Skip("<!DOCTYPE", ">");
    // Counts the start tags met while no element is open, so a second top-level element is a
    // fault.
    int roots = 0;
    while (fault_.empty() && at_ < text_.size()) {
      if (text_.substr(at_, 4) == "<!--") {
        Skip("<!--", "-->");
      } else if (text_[at_] == '<' && at_ + 1 < text_.size() && text_[at_ + 1] == '/') {
        EndTag();
      } else if (text_[at_] == '<') {
        if (open_.empty() && ++roots > 1) Fail("a second root element");
        StartTag();
      } else if (text_[at_] == '&') {
        Reference();
      } else {
        if (open_.empty() && !std::isspace(static_cast<unsigned char>(text_[at_])))
          Fail("text outside the root element");
        ++at_;
      }
    }
    // An unclosed element can only be known once the whole text has been read, so this check comes
    // after the loop.
    if (fault_.empty() && !open_.empty()) Fail("<" + open_.back() + "> is never closed");
    if (fault_.empty() && roots == 0) Fail("no root element");
    return fault_;
  }

 private:
  // Only the first fault is kept. Later calls made while returning out of nested steps never
  // overwrite it, and the cursor offset recorded is the one at the first fault.
  void Fail(const std::string& what) {
    if (fault_.empty()) fault_ = what + " at offset " + std::to_string(at_);
  }

  void SkipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }

  // Does nothing when `start` is not at the cursor, which makes optional parts free to try.
  // Otherwise the cursor jumps past the first `end` after `start`, or the call fails if no `end`
  // follows.
  void Skip(std::string_view start, std::string_view end) {
    if (text_.substr(at_, start.size()) != start) return;
    const std::size_t found = text_.find(end, at_ + start.size());
    if (found == std::string_view::npos) return Fail(std::string(start) + " is never ended");
    at_ = found + end.size();
  }

  // Reads a run of name characters. An empty run is a fault, but the empty string is still
  // returned so that callers can build their messages.
  std::string Name() {
    const std::size_t start = at_;
    while (at_ < text_.size() && NameChar(text_[at_])) ++at_;
    if (at_ == start) Fail("a missing name");
    return std::string(text_.substr(start, at_ - start));
  }

  void Reference() {
    const std::size_t end = text_.find(';', at_);
    // The `;` must come within 10 characters of the `&`. For example, "x & y" has no `;` at all
    // and fails here as a bare &.
    if (end == std::string_view::npos || end - at_ > 10) return Fail("a bare &");
    const std::string_view name = text_.substr(at_ + 1, end - at_ - 1);
    static const std::set<std::string_view> kEntities = {"amp", "lt", "gt", "quot", "apos"};
    bool ok = kEntities.contains(name);
    // A numeric reference such as &#39; or &#x27; passes only with at least one digit after # or
    // #x, and every one of those digits must be decimal, or hex after x.
    if (!ok && name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      const std::string_view digits = name.substr(hex ? 2 : 1);
      ok = !digits.empty();
      for (const char c : digits)
        ok = ok && (hex ? std::isxdigit(static_cast<unsigned char>(c))
                        : std::isdigit(static_cast<unsigned char>(c)));
    }
    if (!ok) return Fail("an unknown reference &" + std::string(name) + ";");
    at_ = end + 1;
  }

  // Attribute names go into a set, so a repeated one is a fault. "/>" ends an empty element, which
  // is never pushed. ">" pushes the name, and the matching EndTag must later pop it.
  void StartTag() {
    ++at_;
    const std::string name = Name();
    std::set<std::string> attributes;
    while (fault_.empty()) {
      SkipSpace();
      if (at_ >= text_.size()) return Fail("<" + name + " is never ended");
      if (text_.substr(at_, 2) == "/>") {
        at_ += 2;
        return;
      }
      if (text_[at_] == '>') {
        ++at_;
        open_.push_back(name);
        return;
      }
      const std::string attribute = Name();
      if (!attributes.insert(attribute).second) return Fail("a second " + attribute + "=");
      SkipSpace();
      if (at_ >= text_.size() || text_[at_] != '=') return Fail(attribute + " without a value");
      ++at_;
      SkipSpace();
      if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\''))
        return Fail(attribute + "= not quoted");
      const char quote = text_[at_++];
      // Walks the value up to its own quote character, so the other quote may appear inside. A `<`
      // is refused, and each `&` is checked as a reference.
      while (fault_.empty() && at_ < text_.size() && text_[at_] != quote) {
        if (text_[at_] == '<') return Fail("a < in the value of " + attribute);
        if (text_[at_] == '&')
          Reference();
        else
          ++at_;
      }
      if (at_ >= text_.size()) return Fail("the value of " + attribute + " is never ended");
      ++at_;
    }
  }

  // Skips "</", reads the name and the closing `>`, then requires the name to match the innermost
  // open element. This is how "<a><b></a></b>" fails.
  void EndTag() {
    at_ += 2;
    const std::string name = Name();
    SkipSpace();
    if (at_ >= text_.size() || text_[at_] != '>') return Fail("</" + name + " is never ended");
    ++at_;
    if (open_.empty() || open_.back() != name) return Fail("</" + name + "> closes nothing open");
    open_.pop_back();
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::vector<std::string> open_;
  std::string fault_;
};

}  // namespace

std::string XmlFault(std::string_view text) { return Checker(text).Run(); }

// Searching again one character after each match counts overlapping occurrences. For example, "aa"
// occurs twice in "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Matching ignores case. A `url(` followed by # names an id in the same drawing and is not
// reported, while any other `url(`, and each src=, href=, @import or loading element, is.
std::vector<std::string> OutsideReferences(const std::string& page) {
  static const std::regex kOutside(
      R"((\bsrc\s*=|\bhref\s*=|url\(\s*[^#\s]|@import|<script|<link|<object|<iframe|<img))",
      std::regex::icase);
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), kOutside);
       it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

}  // namespace fenwold::testing
