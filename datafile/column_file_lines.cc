/*
 * Implements the line reader. Reader::Next cuts the byte view at each LF, strips a trailing CR,
 * and counts a line without one as a repeated fault. Line methods move a column cursor `at_`
 * through the line's text. On a mismatch they call Fail, which notes a fault whose kind is the
 * expectation with its digits collapsed, then throws LineFault. A wrong key, a wrong fixed line or
 * the end of the file goes to StopAt, which throws Stop. Faults of one kind are merged into the
 * first such fault, and only Finish, run after the reading, writes the counts into its message.
 */
#include "datafile/column_file_lines.h"

#include <cstdio>
#include <cstring>

#include "datafile/file_text.h"
#include "datafile/print_line.h"
#include "datafile/print_number_reader.h"

namespace fenwold::column_file_lines {

namespace {

// A Place without an item gives no text, so a line of its own gets no " for ..." part. Example:
// {"component", 2, 5, "CSM_NumComponents", "stage", 3} gives " for stage 3, component 2 of 5
// (CSM_NumComponents)".
std::string Describe(const Place& place) {
  if (place.item == nullptr) return {};
  std::string text = " for ";
  if (place.outer != nullptr)
    text += std::string(place.outer) + " " + std::to_string(place.outer_number) + ", ";
  return text + place.item + " " + std::to_string(place.number) + " of " +
         std::to_string(place.count) + " (" + place.counter + ")";
}

// Bytes of the file quoted in a message: printable ASCII as it is, every
// other byte as \xNN, so that a message is plain text whatever the file holds.
std::string Quote(std::string_view bytes) {
  std::string text = "\"";
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    if (b >= 0x20 && b < 0x7F) {
      text += byte;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(b));
      text += escaped;
    }
  }
  return text + "\"";
}

// A short quotation of the line that stands at the fault.
std::string Found(std::string_view text) {
  constexpr std::size_t kShown = 40;
  if (text.empty()) return ", found an empty line";
  // At most 40 bytes are quoted; for a longer line "..." follows the closing quote.
  return ", found " + Quote(text.substr(0, kShown)) + (text.size() > kShown ? "..." : "");
}

// The item that stands at a fault inside a line: from the first character
// that is not a blank up to the next blank.
std::string FoundItem(std::string_view rest) {
  const std::size_t begin = rest.find_first_not_of(' ');
  if (begin == std::string_view::npos) return ", found the end of the line";
  // With no blank after the item, end is npos, so end - begin runs past the view and substr takes
  // everything up to the line's end.
  const std::size_t end = rest.find(' ', begin);
  return ", found " + Quote(rest.substr(begin, end - begin));
}

// The kind of the faults of lines that end in LF only: no expectation reads so.
constexpr const char* kLfOnly = "(a line end of LF only)";

// What was expected, with every number in it as "#": the stage, component
// or running number expected changes from line to line, the fault does not.
std::string WithoutNumbers(std::string_view expected) {
  // Each run of digits becomes one '#'. For example, "stage number 12" gives "stage number #", so
  // the faults of stage 3 and stage 12 share one kind.
  std::string kind;
  for (const char c : expected) {
    const bool digit = c >= '0' && c <= '9';
    if (!digit)
      kind += c;
    else if (kind.empty() || kind.back() != '#')
      kind += '#';
  }
  return kind;
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

}  // namespace

void Reader::Fixed(std::string_view text) {
  // Next comes first so that the line count and position advance even when the line does not
  // match.
  Next();
  Expect(Quoted(text), current_ == text);
}

void Reader::Empty(int n, const std::string& what) {
  for (int k = 0; k < n; ++k) {
    Next();
    Expect(what, current_.empty());
  }
}

// pos_ is just past the last line taken. With no CR or LF left, find_first_of gives npos and the
// rest of the file is quoted.
void Reader::End() {
  if (pos_ < bytes_.size())
    StopAt(line_ + 1, "expected the end of the file after the last section's empty lines" +
                          Found(bytes_.substr(pos_, bytes_.find_first_of("\r\n", pos_) - pos_)));
}

void Reader::Fault(int line, std::string message, std::string kind) {
  // This is a linear search by kind. A repeat only raises `more` and `last_line`, adds no entry to
  // faults_, and so never counts towards kMaxFaults.
  for (Repeated& r : repeated_) {
    if (r.kind == kind) {
      ++r.more;
      r.last_line = line;
      return;
    }
  }
  repeated_.push_back({std::move(kind), faults_.size()});
  faults_.push_back({line, std::move(message)});
  // Only distinct kinds fill faults_. After kMaxFaults of them a closing fault is added and the
  // reading stops.
  if (static_cast<int>(faults_.size()) >= kMaxFaults) {
    faults_.push_back({line, "too many faults: the rest of the file is not read"});
    throw Stop{};
  }
}

void Reader::StopAt(int line, std::string message) {
  faults_.push_back({line, std::move(message)});
  throw Stop{};
}

void Reader::Finish() {
  for (const Repeated& r : repeated_) {
    ColumnFileFault& fault = faults_[r.fault];
    if (r.kind == kLfOnly && lf_only_lines_ == lf_lines_) {
      fault = {0, "the file's lines end in LF only; a column data file's lines end in CR LF"};
    } else if (r.more == 1) {
      fault.message += "; the same on line " + std::to_string(r.last_line);
    } else if (r.more > 1) {
      fault.message += "; the same on " + std::to_string(r.more) + " more lines, the last line " +
                       std::to_string(r.last_line);
    }
  }
}

Line Reader::Next() {
  // line_ is raised even at the end, so that the message names the line that was expected.
  ++line_;
  if (pos_ >= bytes_.size()) {
    at_end_ = true;
    current_ = {};
    return Line(*this, current_, line_, true);
  }
  const void* lf = std::memchr(bytes_.data() + pos_, '\n', bytes_.size() - pos_);
  if (lf == nullptr) {
    current_ = bytes_.substr(pos_);
    pos_ = bytes_.size();
    // A last piece with no LF is read no further: the reading stops.
    StopAt(line_, "expected CR LF at the end of the line: the file is cut short");
  }
  const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes_.data());
  current_ = bytes_.substr(pos_, end - pos_);
  pos_ = end + 1;
  ++lf_lines_;
  // The CR is removed so that comparisons see only the line's content. A line ending in LF only is
  // still read after its fault is noted.
  if (current_.ends_with('\r')) {
    current_.remove_suffix(1);
  } else {
    ++lf_only_lines_;
    Fault(line_, "expected CR LF at the end of the line, found LF only", kLfOnly);
  }
  return Line(*this, current_, line_, false);
}

void Reader::Expect(const std::string& what, bool matches) {
  // At the end current_ is empty, so without this test Empty would take the end of the file as
  // empty lines.
  if (at_end_) StopAt(line_, "the file ends here; expected " + what);
  if (!matches) StopAt(line_, "expected " + what + Found(current_));
}

void Line::Fail(const std::string& expected, std::size_t at) {
  // The column is given 1-based. Since the kind drops the digits, lines whose faults differ only
  // in their numbers merge.
  reader_.Fault(
      number_,
      "column " + std::to_string(at + 1) + ": expected " + expected + FoundItem(text_.substr(at)),
      WithoutNumbers(expected));
  throw LineFault{};
}

void Line::Key(std::string_view key, const Place& place) {
  if (at_end_)
    reader_.StopAt(number_, "the file ends here; expected " + Quoted(key) + Describe(place));
  // A wrong key stops the whole reading rather than this line only. On a match the cursor is put
  // just after the key.
  if (!text_.starts_with(key))
    reader_.StopAt(number_, "expected " + Quoted(key) + Describe(place) + Found(text_));
  at_ = key.size();
}

void Line::Text(std::string_view text) {
  // substr is clipped at the line's end, so a short line compares unequal rather than reading past
  // it.
  if (text_.substr(at_, text.size()) != text) Fail(Quoted(text));
  at_ += text.size();
}

Integer Line::Int() {
  Integer value = 0;
  if (!ReadPrintInteger(text_, at_, value)) Fail("an integer in the print form");
  return value;
}

void Line::Int(Integer expected, const char* what, const char* note) {
  // The start is kept so that a wrong value is reported at its first column, not where Int left
  // the cursor.
  const std::size_t start = at_;
  if (Int() != expected) Fail(std::string(what) + " " + std::to_string(expected) + note, start);
}

Integer Line::Int(int low, int high, const char* what) {
  const std::size_t start = at_;
  const Integer value = Int();
  if (value < low || value > high)
    Fail(std::string(what) + " from " + std::to_string(low) + " to " + std::to_string(high), start);
  return value;
}

double Line::Real() {
  double value = 0;
  if (!ReadPrintReal(text_, at_, value)) Fail("a number in the print form");
  return value;
}

void Line::Zone() {
  // The count of blanks brings the cursor up to the next multiple of kPrintZoneWidth. At a zone
  // start at_ % width is 0, so a whole zone of blanks is expected.
  const std::size_t blanks = kPrintZoneWidth - at_ % kPrintZoneWidth;
  if (text_.substr(at_, blanks) != std::string_view("              ", blanks))
    Fail(std::to_string(blanks) + " blanks up to the next print zone");
  at_ += blanks;
}

std::string Line::Name() {
  std::string name;
  // The whole rest is converted first. Only on failure are single bytes converted one at a time,
  // to find the first one that fails and report it in hex.
  if (!FromFileText(text_.substr(at_), name)) {
    std::size_t bad = at_;
    while (FromFileText(text_.substr(bad, 1), name)) ++bad;
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(text_[bad])));
    reader_.Fault(number_,
                  "column " + std::to_string(bad + 1) +
                      ": expected a printable Windows-1252 character in the name, "
                      "found byte " +
                      byte,
                  "a printable character in a name");
    throw LineFault{};
  }
  // A name takes the rest of the line, so any later End is met at once.
  at_ = text_.size();
  return name;
}

void Line::End() {
  if (at_ != text_.size()) Fail("the end of the line");
}

}  // namespace fenwold::column_file_lines
