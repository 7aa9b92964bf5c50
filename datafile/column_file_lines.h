#ifndef FENWOLD_DATAFILE_COLUMN_FILE_LINES_H_
#define FENWOLD_DATAFILE_COLUMN_FILE_LINES_H_

// The line-by-line machinery of the column data file reader
// (column_file_reader.h): a Reader takes the file's lines in turn, checking
// each line end, and a Line reads one line left to right in the items of the
// print-line writer (texts, integers, reals, print zones, names). Every
// mismatch becomes a fault with the line number and what was expected there:
// a line whose key or heading is not the expected one stops the reading
// (Stop); a fault inside a line ends that line only (LineFault, caught by
// Reader::Read).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/column_file_reader.h"
#include "sim/integer.h"

namespace fenwold::column_file_lines {

// Thrown once a fault that ends the reading has been noted.
struct Stop {};
// Thrown once a fault that ends the current line has been noted.
struct LineFault {};

// What a repeated line stands for, for messages: " for stage 3 of 10
// (CSM_NumStages)". Built into text only when a fault is reported.
struct Place {
  const char* item = nullptr;  // "stage", "component", ...; null: a line of its own
  int number = 0;
  int count = 0;
  const char* counter = nullptr;
  // The stage or stream a component line belongs to: "stage 5, ".
  const char* outer = nullptr;
  int outer_number = 0;
};

class Reader;

// One line being read, left to right.
class Line {
 public:
  // `at_end`: the file has ended where this line was expected.
  Line(Reader& reader, std::string_view text, int number, bool at_end)
      : reader_(reader), text_(text), number_(number), at_end_(at_end) {}

  // The key that begins the line; any other start stops the reading.
  void Key(std::string_view key, const Place& place = {});
  // A text inside the line.
  void Text(std::string_view text);
  Integer Int();
  // An integer that must be `expected` (a stage, component or running
  // number): "expected <what> <expected><note>".
  void Int(Integer expected, const char* what, const char* note = "");
  // An integer from `low` to `high`: "expected <what> from <low> to <high>".
  Integer Int(int low, int high, const char* what);
  double Real();
  // Blanks up to the start of the next print zone (a whole zone at a zone
  // start), as the next-zone separator writes them.
  void Zone();
  // The rest of the line as a name, read back to UTF-8.
  std::string Name();
  // Nothing more on the line.
  void End();

  bool at_end() const { return at_end_; }
  // Notes a fault at column `at` (0-based) and ends the line.
  [[noreturn]] void Fail(const std::string& expected, std::size_t at);
  [[noreturn]] void Fail(const std::string& expected) { Fail(expected, at_); }

 private:
  Reader& reader_;
  std::string_view text_;
  int number_;
  bool at_end_;
  std::size_t at_ = 0;
};

// The file, taken line by line; collects the faults.
class Reader {
 public:
  Reader(std::string_view bytes, std::vector<ColumnFileFault>& faults)
      : bytes_(bytes), faults_(faults) {}

  // Reads the next line with `parse`, which begins with Line::Key. A fault
  // inside the line ends the line only.
  template <typename Parse>
  void Read(Parse&& parse) {
    Line line = Next();
    try {
      parse(line);
    } catch (const LineFault&) {
    }
    if (line.at_end()) throw Stop{};
  }

  // A line that must be exactly `text`.
  void Fixed(std::string_view text);
  // `n` empty lines; `what` says where they belong, for the message.
  void Empty(int n, const std::string& what = "an empty line");
  // After the last line: the end of the file.
  void End();

  int next_line() const { return line_ + 1; }

  // Notes a fault; stops once kMaxFaults are noted. A fault of a `kind`
  // already noted on an earlier line is counted with that one instead (a
  // fault that repeats on every line is reported once): `kind` is what was
  // expected, without the numbers that change from line to line.
  void Fault(int line, std::string message, std::string kind);
  // Notes a fault and stops.
  [[noreturn]] void StopAt(int line, std::string message);
  // After the reading: each fault of a kind met again says on how many more
  // lines, and a file whose every line ends in LF only gets one fault for
  // the whole file (line 0).
  void Finish();

 private:
  // A kind of fault noted once, and the further lines it was met on.
  struct Repeated {
    std::string kind;
    std::size_t fault;  // its index in the faults
    int more = 0;
    int last_line = 0;
  };

  // Takes the next line. At the end of the file the line is empty and
  // marked as standing at the end.
  Line Next();
  // Stops unless the line just taken matches: "expected <what>".
  void Expect(const std::string& what, bool matches);

  std::string_view bytes_;
  std::vector<ColumnFileFault>& faults_;
  std::size_t pos_ = 0;
  int line_ = 0;
  std::string_view current_;
  bool at_end_ = false;
  std::vector<Repeated> repeated_;
  int lf_lines_ = 0;       // lines ended by a line feed
  int lf_only_lines_ = 0;  // those of them without a carriage return
};

}  // namespace fenwold::column_file_lines

#endif  // FENWOLD_DATAFILE_COLUMN_FILE_LINES_H_
