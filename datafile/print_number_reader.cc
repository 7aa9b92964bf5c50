#include "datafile/print_number_reader.h"

#include <charconv>
#include <limits>
#include <string>

#include "datafile/real_format.h"

namespace fenwold {

namespace {

// The print form of the largest finite magnitude, without its sign position
// and trailing blank: "1.79769313486232E+308".
std::string_view LargestPrinted() {
  static const std::string printed = [] {
    char buffer[kMaxRealChars];
    char* end = FormatReal(std::numeric_limits<double>::max(), buffer);
    return std::string(buffer + 1, end - 1);
  }();
  return printed;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the run of digits at text[i].
std::size_t Digits(std::string_view text, std::size_t i) {
  std::size_t end = i;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - i;
}

}  // namespace

bool ReadPrintInteger(std::string_view text, std::size_t& at, Integer& value) {
  std::size_t i = at;
  if (i >= text.size() || (text[i] != ' ' && text[i] != '-')) return false;
  const bool negative = text[i] == '-';
  const std::size_t begin = ++i;
  const std::size_t n = Digits(text, i);
  if (n == 0 || n > 5 || (n > 1 && text[begin] == '0')) return false;
  if (negative && text[begin] == '0') return false;
  long magnitude = 0;
  for (std::size_t k = 0; k < n; ++k) magnitude = magnitude * 10 + (text[begin + k] - '0');
  const long v = negative ? -magnitude : magnitude;
  if (v < std::numeric_limits<Integer>::min() || v > std::numeric_limits<Integer>::max())
    return false;
  i += n;
  if (i >= text.size() || text[i] != ' ') return false;
  value = static_cast<Integer>(v);
  at = i + 1;
  return true;
}

bool ReadPrintReal(std::string_view text, std::size_t& at, double& value) {
  std::size_t i = at;
  if (i >= text.size() || (text[i] != ' ' && text[i] != '-')) return false;
  const bool negative = text[i] == '-';
  const std::size_t number = i;  // where from_chars begins: at the minus sign, if any
  ++i;
  const std::string_view rest = text.substr(i);
  if (rest.starts_with("INF ")) {
    value = negative ? -std::numeric_limits<double>::infinity()
                     : std::numeric_limits<double>::infinity();
    at = i + 4;
    return true;
  }
  if (!negative && rest.starts_with("NAN ")) {
    value = std::numeric_limits<double>::quiet_NaN();
    at = i + 4;
    return true;
  }

  const std::size_t int_begin = i;
  const std::size_t int_len = Digits(text, i);
  i += int_len;
  std::size_t frac_begin = i, frac_len = 0;
  if (i < text.size() && text[i] == '.') {
    frac_begin = ++i;
    frac_len = Digits(text, i);
    i += frac_len;
    if (frac_len == 0 || text[i - 1] == '0') return false;  // a bare point, a trailing zero
  }
  if (int_len == 0 && frac_len == 0) return false;
  const bool zero = int_len == 1 && text[int_begin] == '0';
  if (int_len > 1 && text[int_begin] == '0') return false;  // a leading zero
  if (zero && (frac_len > 0 || negative)) return false;     // "0.5", "-0"

  if (i < text.size() && text[i] == 'E') {
    if (int_len != 1 || zero || 1 + frac_len > 15) return false;
    ++i;
    if (i >= text.size() || (text[i] != '+' && text[i] != '-')) return false;
    const bool down = text[i] == '-';
    const std::size_t e_begin = ++i;
    const std::size_t e_len = Digits(text, i);
    if (e_len < 2 || e_len > 3 || (e_len == 3 && text[e_begin] == '0')) return false;
    int e = 0;
    for (std::size_t k = 0; k < e_len; ++k) e = e * 10 + (text[e_begin + k] - '0');
    if (down) e = -e;
    if (e >= -4 && e < 15) return false;  // plain form there
    i += e_len;
  } else if (int_len > 0) {
    if (int_len + frac_len > 15) return false;  // 15 digits at most, exponent 14 at most
  } else {
    std::size_t zeros = 0;
    while (text[frac_begin + zeros] == '0') ++zeros;
    if (zeros > 3 || frac_len - zeros > 15) return false;  // below 1E-04: exponent form
  }
  if (i >= text.size() || text[i] != ' ') return false;

  double v = 0;
  const char* first = text.data() + (negative ? number : number + 1);
  const auto [end, error] = std::from_chars(first, text.data() + i, v);
  if (error == std::errc::result_out_of_range && end == text.data() + i &&
      text.substr(number + 1, i - number - 1) == LargestPrinted()) {
    // The largest finite magnitude rounds up past itself in 15 digits; it is
    // the only printed value beyond the range of a double.
    v = negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
  } else if (error != std::errc() || end != text.data() + i) {
    return false;
  }
  value = v;
  at = i + 1;
  return true;
}

}  // namespace fenwold
