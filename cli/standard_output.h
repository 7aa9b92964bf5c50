#ifndef FENWOLD_CLI_STANDARD_OUTPUT_H_
#define FENWOLD_CLI_STANDARD_OUTPUT_H_

// Standard output as bytes: after StandardOutputAsBytes, what the program
// writes to standard output (std::cout, stdout) reaches the file, pipe or
// console unchanged. On Windows standard output starts in text mode, which
// writes CR LF for each LF; elsewhere it is bytes already and nothing
// changes. Call it before anything is written to standard output.

namespace fenwold::cli {

void StandardOutputAsBytes();

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_STANDARD_OUTPUT_H_
