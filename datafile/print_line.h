#ifndef FENWOLD_DATAFILE_PRINT_LINE_H_
#define FENWOLD_DATAFILE_PRINT_LINE_H_

// The print-line writer: every line of the column data file is written by
// PrintLine, one statement (a short list of items, each followed by its
// separator) at a time, into a PrintTarget.
//
// Item forms: a text writes its bytes exactly, nothing added; an integer
// writes a sign position (blank or minus), its digits and one blank; a real
// writes the print form of real_format.h. Separators: join writes nothing;
// next zone writes blanks up to the next print zone (zones begin every 14
// columns, at 0, 14, 28, ...; at the exact start of a zone it writes a full
// zone of 14 blanks, so items never touch); line end writes carriage return
// and line feed and sets the column to 0. Every byte of an item or of a
// next-zone separator advances the column by one, a carriage return or line
// feed inside a text item included.
//
// A target collects the bytes in a large buffer and hands them to its sink in
// big chunks; a sink that cannot take them throws Failure, which ends the
// statement being written and reaches the caller unchanged.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "datafile/real_format.h"
#include "sim/integer.h"

namespace fenwold {

enum class Separator : unsigned char {
  kJoin,      // nothing (";" in the layout notation of the column data file)
  kNextZone,  // blanks up to the next print zone (",")
  kLineEnd,   // carriage return, line feed (END)
};

inline constexpr int kPrintZoneWidth = 14;

// One item of a statement with the separator that follows it. The text of a
// text item is not copied: it must outlive the PrintLine call.
struct PrintItem {
  enum class Kind : unsigned char { kText, kInteger, kReal };
  Kind kind;
  Separator separator;
  Integer integer = 0;
  double real = 0;
  std::string_view text;
};

inline PrintItem TextItem(std::string_view text, Separator s) {
  return {PrintItem::Kind::kText, s, 0, 0, text};
}
inline PrintItem IntegerItem(Integer value, Separator s) {
  return {PrintItem::Kind::kInteger, s, value, 0, {}};
}
inline PrintItem RealItem(double value, Separator s) {
  return {PrintItem::Kind::kReal, s, 0, value, {}};
}

// An output opened for writing together with its current column. Subclasses
// provide the sink; the bytes reach it in file order, when the buffer is full
// and at Flush.
class PrintTarget {
 public:
  PrintTarget(const PrintTarget&) = delete;
  PrintTarget& operator=(const PrintTarget&) = delete;
  virtual ~PrintTarget();

  // Characters written since the target was opened or since the last line end
  // that a separator wrote.
  int column() const { return column_; }

  // Hands every buffered byte to the sink. Throws Failure from the sink.
  void Flush();

 protected:
  // `buffer_size` bytes are collected before the sink is called.
  explicit PrintTarget(std::size_t buffer_size = kDefaultBufferSize);

  // Takes the next bytes of the output; throws Failure when it cannot.
  virtual void WriteToSink(std::string_view bytes) = 0;

  // Every write to a file costs the system a fixed amount besides copying the
  // bytes, so they go in large chunks; but every page of the buffer costs a
  // page fault the first time it is touched, and a buffer that stays in the
  // processor's cache is copied from faster. 256 KiB takes the largest
  // column's file (8.4 MB) in 33 writes and 64 page faults; a larger buffer saves
  // fewer write calls than it costs in page faults in a fresh process.
  static constexpr std::size_t kDefaultBufferSize = std::size_t{1} << 18;

 private:
  friend void PrintLine(PrintTarget& target, std::span<const PrintItem> statement);

  // Writes the items [first, last), each with its separator; the buffer must
  // hold kItemRoom bytes for each of them.
  void WriteItems(const PrintItem* first, const PrintItem* last);
  // Writes a text too long for the statement loop, flushing as needed.
  void AppendText(std::string_view text);
  // The buffer, made at its first use: a target that only hands on texts
  // longer than the buffer (a whole file written at once) never makes one.
  char* Buffer();

  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t used_ = 0;
  int column_ = 0;
};

// Writes the items of `statement` in order, each followed by its separator,
// and keeps the column of `target` up to date.
void PrintLine(PrintTarget& target, std::span<const PrintItem> statement);
inline void PrintLine(PrintTarget& target, std::initializer_list<PrintItem> statement) {
  PrintLine(target, std::span<const PrintItem>(statement.begin(), statement.size()));
}

}  // namespace fenwold

#endif  // FENWOLD_DATAFILE_PRINT_LINE_H_
