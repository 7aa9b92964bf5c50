#include "datafile/print_line.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace fenwold {

namespace {

// Room for one integer item: "-32768 ".
constexpr std::size_t kMaxIntegerChars = 8;
// Texts up to this length are copied by the statement loop itself.
constexpr std::size_t kShortText = 32;
// Every Reserve of a number, a zone or a short text must fit the buffer.
constexpr std::size_t kMinBufferSize = 64;

char* FormatInteger(Integer value, char* out) {
  *out++ = value < 0 ? '-' : ' ';
  const int magnitude = value < 0 ? -static_cast<int>(value) : value;
  out = std::to_chars(out, out + 6, magnitude).ptr;
  *out++ = ' ';
  return out;
}

}  // namespace

PrintTarget::PrintTarget(std::size_t buffer_size)
    : buffer_(new char[std::max(buffer_size, kMinBufferSize)]),
      capacity_(std::max(buffer_size, kMinBufferSize)) {}

PrintTarget::~PrintTarget() = default;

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
    column_ += static_cast<int>(text.size());
    return;
  }
  char* out = Reserve(text.size());
  std::memcpy(out, text.data(), text.size());
  Commit(out + text.size());
}

void PrintLine(PrintTarget& target, std::initializer_list<PrintItem> statement) {
  for (const PrintItem& item : statement) {
    switch (item.kind) {
      case PrintItem::Kind::kText:
        if (item.text.size() <= kShortText) {  // the keys and separators of the file
          char* out = target.Reserve(kShortText);
          std::memcpy(out, item.text.data(), item.text.size());
          target.Commit(out + item.text.size());
        } else {
          target.AppendText(item.text);
        }
        break;
      case PrintItem::Kind::kInteger:
        target.Commit(FormatInteger(item.integer, target.Reserve(kMaxIntegerChars)));
        break;
      case PrintItem::Kind::kReal:
        target.Commit(target.format_real_(item.real, target.Reserve(kMaxRealChars)));
        break;
    }
    switch (item.separator) {
      case Separator::kJoin:
        break;
      case Separator::kNextZone: {
        const int blanks = kPrintZoneWidth - target.column_ % kPrintZoneWidth;
        char* out = target.Reserve(kPrintZoneWidth);
        std::memset(out, ' ', static_cast<std::size_t>(blanks));
        target.Commit(out + blanks);
        break;
      }
      case Separator::kLineEnd: {
        char* out = target.Reserve(2);
        out[0] = '\r';
        out[1] = '\n';
        target.used_ += 2;
        target.column_ = 0;
        break;
      }
    }
  }
}

}  // namespace fenwold
