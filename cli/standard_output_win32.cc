#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>

#include "cli/standard_output.h"

namespace fenwold::cli {

// std::cout writes through stdout (the streams are synchronised with C's), so
// the mode of stdout's descriptor is the one that counts. Whatever was
// written before goes out first, in the mode it was written in.
void StandardOutputAsBytes() {
  std::cout.flush();
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
}

}  // namespace fenwold::cli
