// The whole conversion command on a large generated column (1,000 stages, 101
// components, 11 feeds, 21 products, 11 pump-arounds) through the built-in
// simulator and the scripted Ui, writing the column data file to /tmp.
//
// BM_ConvertLargeColumn includes opening (parsing) the case document;
// BM_ConvertOpenedLargeColumn hands the command an already opened case, so it
// measures the converter itself: the command, the readers and the writer. The
// counter "calls" is the number of simulator calls one conversion makes,
// counted by a probed conversion outside the measured loop.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "bench/scripted_conversion.h"
#include "convert/mainconv.h"
#include "examples/casegen.h"
#include "sim/builtin_simulator.h"
#include "tests/support/probed_case.h"

namespace fenwold {
namespace {

constexpr const char* kCasePath = "/tmp/fenwold-bench-convert.hsc";
constexpr const char* kOutPath = "/tmp/fenwold-bench-convert.trn";

void WriteLargeCase() {
  static const bool written = [] {
    std::ofstream(kCasePath, std::ios::binary)
        << casegen::MakeCaseText(casegen::SizedCase(1000, 101, 11, 21, 11));
    return true;
  }();
  (void)written;
}

// Opens the case once; every Open afterwards returns that case.
class OpenedSimulator : public sim::Simulator {
 public:
  explicit OpenedSimulator(std::shared_ptr<sim::BuiltinCase> opened) : case_(std::move(opened)) {}
  sim::Object Open(const std::string&) override { return case_->Root(); }

 private:
  std::shared_ptr<sim::BuiltinCase> case_;
};

// Runs one conversion; fails the benchmark unless the file was saved.
void ConvertOnce(benchmark::State& state, sim::Simulator& simulator) {
  if (bench::ConvertScripted(simulator, kCasePath, kOutPath) != MainConv::Outcome::kSaved)
    state.SkipWithError("not saved");
}

// The simulator calls of one conversion of the large case, counted once.
double CallsOfOneConversion() {
  static const std::int64_t calls = [] {
    testing::ProbedSimulator probed;
    bench::ConvertScripted(probed, kCasePath, kOutPath);
    return probed.LastCase() ? probed.LastCase()->CallCount() : 0;
  }();
  return static_cast<double>(calls);
}

void BM_ConvertLargeColumn(benchmark::State& state) {
  WriteLargeCase();
  sim::BuiltinSimulator simulator;
  for (auto _ : state) ConvertOnce(state, simulator);
  state.counters["calls"] = CallsOfOneConversion();
  ::unlink(kOutPath);
}
BENCHMARK(BM_ConvertLargeColumn)->Unit(benchmark::kMillisecond);

void BM_ConvertOpenedLargeColumn(benchmark::State& state) {
  WriteLargeCase();
  OpenedSimulator simulator(sim::OpenCaseFile(kCasePath));
  for (auto _ : state) ConvertOnce(state, simulator);
  state.counters["calls"] = CallsOfOneConversion();
  ::unlink(kOutPath);
}
BENCHMARK(BM_ConvertOpenedLargeColumn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fenwold
