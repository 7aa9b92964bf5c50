#ifndef FENWOLD_BENCH_LARGEST_COLUMN_FILE_H_
#define FENWOLD_BENCH_LARGEST_COLUMN_FILE_H_

// The column data file of the largest generated column (1,000 stages, 101
// components, 11 feeds, 21 products, 11 pump-arounds; about 112,500 lines),
// written once by a whole conversion of the generated case: the case goes to
// `case_path`, the file to `file_path`. Returns `file_path`, or an empty
// text when the conversion did not save the file.

#include <fstream>
#include <string>

#include "bench/scripted_conversion.h"
#include "examples/casegen.h"
#include "sim/builtin_simulator.h"

namespace fenwold::bench {

inline std::string WriteLargestColumnFile(const char* case_path, const char* file_path) {
  std::ofstream(case_path, std::ios::binary)
      << casegen::MakeCaseText(casegen::SizedCase(1000, 101, 11, 21, 11));
  sim::BuiltinSimulator simulator;
  const bool saved = ConvertScripted(simulator, case_path, file_path) == MainConv::Outcome::kSaved;
  return saved ? std::string(file_path) : std::string();
}

}  // namespace fenwold::bench

#endif  // FENWOLD_BENCH_LARGEST_COLUMN_FILE_H_
