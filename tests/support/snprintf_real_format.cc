#include "tests/support/snprintf_real_format.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "datafile/real_format.h"

namespace fenwold::testing {

char* FormatRealWithSnprintf(double value, char* out) {
  // C lets "%G" spell an infinity INF or INFINITY: the texts of the file are
  // written here.
  if (!std::isfinite(value)) {
    const char* text = std::isnan(value) ? " NAN " : value < 0 ? "-INF " : " INF ";
    const std::size_t n = std::strlen(text);
    std::memcpy(out, text, n);
    return out + n;
  }
  *out++ = value < 0 ? '-' : ' ';  // minus zero takes the blank
  const int n = std::snprintf(out, kMaxRealChars - 2, "%.15G", std::fabs(value));
  char* end = out + n;
  if (out[0] == '0' && n > 1) {  // "0.xxx": the 0 before the decimal point goes
    std::memmove(out, out + 1, static_cast<std::size_t>(n - 1));
    --end;
  }
  *end++ = ' ';
  return end;
}

}  // namespace fenwold::testing
