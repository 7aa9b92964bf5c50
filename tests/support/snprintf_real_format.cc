#include "tests/support/snprintf_real_format.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "datafile/real_format.h"

namespace fenwold::testing {

char* FormatRealWithSnprintf(double value, char* out) {
  if (std::isnan(value)) {
    std::memcpy(out, " NAN ", 5);
    return out + 5;
  }
  *out++ = value < 0 ? '-' : ' ';  // minus zero takes the blank
  if (std::isinf(value)) {
    std::memcpy(out, "INF ", 4);
    return out + 4;
  }
  const int n = std::snprintf(out, kMaxRealChars - 1, "%.15G", std::fabs(value));
  char* end = out + n;
  if (out[0] == '0' && n > 1) {  // "0.xxx": the 0 before the decimal point goes
    std::memmove(out, out + 1, static_cast<std::size_t>(n - 1));
    --end;
  }
  *end++ = ' ';
  return end;
}

}  // namespace fenwold::testing
