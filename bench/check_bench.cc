// Checking the column data file of the largest column (1,000 stages, 101
// components, 11 feeds, 21 products, 11 pump-arounds; about 112,500 lines), as
// fenwold-check does it. The file is written once, by a whole conversion of
// the generated case, to /tmp (bench/largest_column_file.h). Target: under
// 50 ms for the whole check.
//
//   BM_CheckLargestColumnFile  read the file from disk, read it strictly,
//                              check it: what fenwold-check does per file
//   BM_ReadLargestColumnFile   the strict reading alone, from memory
//   BM_CheckLargestColumn      the warnings alone, on what was read

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench/largest_column_file.h"
#include "datafile/column_check.h"
#include "datafile/column_file_reader.h"

namespace fenwold {
namespace {

constexpr const char* kCasePath = "/tmp/fenwold-bench-check.hsc";
constexpr const char* kFilePath = "/tmp/fenwold-bench-check.trn";

// The path of the largest column's file, written on first use; empty when the
// conversion did not save it.
const std::string& LargestColumnFile() {
  static const std::string path = bench::WriteLargestColumnFile(kCasePath, kFilePath);
  return path;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void BM_CheckLargestColumnFile(benchmark::State& state) {
  const std::string& path = LargestColumnFile();
  if (path.empty()) return state.SkipWithError("the file was not written");
  for (auto _ : state) {
    const ColumnFileReading reading = ReadColumnFileAt(path);
    if (!reading.ok()) return state.SkipWithError(reading.faults[0].message.c_str());
    benchmark::DoNotOptimize(CheckColumn(reading.data));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Bytes(path).size()));
}
BENCHMARK(BM_CheckLargestColumnFile)->Unit(benchmark::kMillisecond);

void BM_ReadLargestColumnFile(benchmark::State& state) {
  const std::string& path = LargestColumnFile();
  if (path.empty()) return state.SkipWithError("the file was not written");
  const std::string bytes = Bytes(path);
  for (auto _ : state) benchmark::DoNotOptimize(ReadColumnFile(bytes));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadLargestColumnFile)->Unit(benchmark::kMillisecond);

void BM_CheckLargestColumn(benchmark::State& state) {
  const std::string& path = LargestColumnFile();
  if (path.empty()) return state.SkipWithError("the file was not written");
  const ColumnFileReading reading = ReadColumnFileAt(path);
  for (auto _ : state) benchmark::DoNotOptimize(CheckColumn(reading.data));
}
BENCHMARK(BM_CheckLargestColumn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fenwold
