#include "tests/support/snprintf_real_format.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "datafile/real_format.h"

namespace fenwold::testing {

char* FormatRealWithSnprintf(double value, char* out) {
  // The sign position: a minus for negative values; minus zero and a NaN of
  // either sign take the blank ("%G" writes an infinity as INF and a NaN
  // without a sign bit as NAN).
  *out++ = value < 0 ? '-' : ' ';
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
