#include "datafile/print_line.h"

#include <algorithm>
#include <cstring>

namespace fenwold {

namespace {

// Room for one integer item: "-32768 ".
constexpr std::size_t kMaxIntegerChars = 8;
// Texts up to this length are copied by the statement loop itself.
constexpr std::size_t kShortText = 32;
// The most bytes that one item other than a long text, with its separator (a
// full zone at most), can take.
constexpr std::size_t kItemRoom =
    std::max({kShortText, kMaxIntegerChars, std::size_t{kMaxRealChars}}) + kPrintZoneWidth;
// Every item alone fits the buffer.
constexpr std::size_t kMinBufferSize = 64;
static_assert(kItemRoom <= kMinBufferSize);

// "00" to "99".
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the two digits of `pair` (below 100) at `out`.
char* WritePair(unsigned pair, char* out) {
  std::memcpy(out, kDigitPairs + 2 * pair, 2);
  return out + 2;
}

// The digits of an integer item's magnitude (0 to 32768) by pairs, with
// branches on its length that the repeating stage and component numbers of
// the file keep predictable.
char* FormatInteger(Integer value, char* out) {
  *out++ = value < 0 ? '-' : ' ';
  const unsigned magnitude =
      value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  if (magnitude < 10) {
    *out++ = static_cast<char>('0' + magnitude);
  } else if (magnitude < 100) {
    out = WritePair(magnitude, out);
  } else if (magnitude < 1000) {
    *out++ = static_cast<char>('0' + magnitude / 100);
    out = WritePair(magnitude % 100, out);
  } else if (magnitude < 10000) {
    out = WritePair(magnitude / 100, out);
    out = WritePair(magnitude % 100, out);
  } else {
    *out++ = static_cast<char>('0' + magnitude / 10000);
    out = WritePair(magnitude / 100 % 100, out);
    out = WritePair(magnitude % 100, out);
  }
  *out++ = ' ';
  return out;
}

// Copies a text of at most kShortText bytes to `out`, with two overlapping
// fixed-size copies rather than a call.
char* CopyText(std::string_view text, char* out) {
  const char* from = text.data();
  const std::size_t n = text.size();
  if (n >= 16 && n <= 32) {
    std::memcpy(out, from, 16);
    std::memcpy(out + n - 16, from + n - 16, 16);
  } else if (n >= 8 && n < 16) {
    std::memcpy(out, from, 8);
    std::memcpy(out + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(out, from, 4);
    std::memcpy(out + n - 4, from + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) out[i] = from[i];
  }
  return out + n;
}

}  // namespace

PrintTarget::PrintTarget(std::size_t buffer_size)
    : capacity_(std::max(buffer_size, kMinBufferSize)) {}

PrintTarget::~PrintTarget() = default;

char* PrintTarget::Buffer() {
  if (!buffer_) buffer_.reset(new char[capacity_]);  // not filled: only written bytes are read
  return buffer_.get();
}

void PrintTarget::Flush() {
  if (used_ == 0) return;
  const std::string_view bytes(buffer_.get(), used_);
  used_ = 0;  // what the sink refused is not offered again
  WriteToSink(bytes);
}

void PrintTarget::AppendText(std::string_view text) {
  if (text.size() > capacity_) {  // too long to buffer: straight to the sink
    Flush();
    WriteToSink(text);
  } else {
    if (capacity_ - used_ < text.size()) Flush();
    std::memcpy(Buffer() + used_, text.data(), text.size());
    used_ += text.size();
  }
  column_ += static_cast<int>(text.size());
}

void PrintTarget::WriteItems(const PrintItem* first, const PrintItem* last) {
  const auto room_from = [last](const PrintItem* item) {
    return static_cast<std::size_t>(last - item) * kItemRoom;
  };
  if (capacity_ - used_ < room_from(first)) Flush();
  char* const base = Buffer();
  char* out = base + used_;
  // Where the current line began, counted from the start of the buffer (before
  // it when the line began before the last flush).
  std::ptrdiff_t line_start = static_cast<std::ptrdiff_t>(used_) - column_;
  for (const PrintItem* item = first; item != last; ++item) {
    switch (item->kind) {
      case PrintItem::Kind::kText:
        if (item->text.size() <= kShortText) {  // the keys and separator texts of the file
          out = CopyText(item->text, out);
        } else {
          used_ = static_cast<std::size_t>(out - base);
          column_ = static_cast<int>((out - base) - line_start);
          AppendText(item->text);
          if (capacity_ - used_ < room_from(item)) Flush();
          out = base + used_;
          line_start = static_cast<std::ptrdiff_t>(used_) - column_;
        }
        break;
      case PrintItem::Kind::kInteger:
        out = FormatInteger(item->integer, out);
        break;
      case PrintItem::Kind::kReal:
        out = FormatReal(item->real, out);
        break;
    }
    switch (item->separator) {
      case Separator::kJoin:
        break;
      case Separator::kNextZone: {
        const auto column = static_cast<int>((out - base) - line_start);
        std::memset(out, ' ', kPrintZoneWidth);
        out += kPrintZoneWidth - column % kPrintZoneWidth;
        break;
      }
      case Separator::kLineEnd:
        out[0] = '\r';
        out[1] = '\n';
        out += 2;
        line_start = out - base;
        break;
    }
  }
  used_ = static_cast<std::size_t>(out - base);
  column_ = static_cast<int>((out - base) - line_start);
}

void PrintLine(PrintTarget& target, std::span<const PrintItem> statement) {
  if (statement.size() * kItemRoom <= target.capacity_) {  // the usual case: all at once
    target.WriteItems(statement.data(), statement.data() + statement.size());
    return;
  }
  for (const PrintItem& item : statement) target.WriteItems(&item, &item + 1);
}

}  // namespace fenwold
