// Benchmarks of the built-in simulator on a large generated column: 1,000
// stages, 101 components, 11 feeds, 21 products and 11 pump-arounds (the
// column record's limits), and of one member call on an open case.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "examples/casegen.h"
#include "sim/builtin_simulator.h"

namespace fenwold {
namespace {

const std::string& LargeColumnText() {
  static const std::string text = casegen::MakeCaseText(casegen::SizedCase(1000, 101, 11, 21, 11));
  return text;
}

void BM_GenerateLargeColumn(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(casegen::MakeCaseText(casegen::SizedCase(1000, 101, 11, 21, 11)));
  }
}
BENCHMARK(BM_GenerateLargeColumn)->Unit(benchmark::kMillisecond);

void BM_OpenLargeColumnText(benchmark::State& state) {
  const std::string& text = LargeColumnText();
  for (auto _ : state) {
    benchmark::DoNotOptimize(sim::OpenCaseText(text, "large.hsc"));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_OpenLargeColumnText)->Unit(benchmark::kMillisecond);

// The baseline of opening: the same file's bytes read into memory (one read
// sized by fstat into a fresh buffer).
void BM_ReadLargeColumnFile(benchmark::State& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "fenwold_bench_large_read.hsc";
  std::ofstream(path, std::ios::binary) << LargeColumnText();
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    benchmark::DoNotOptimize(bytes.data());
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadLargeColumnFile)->Unit(benchmark::kMillisecond);

void BM_OpenLargeColumnFile(benchmark::State& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "fenwold_bench_large.hsc";
  std::ofstream(path, std::ios::binary) << LargeColumnText();
  for (auto _ : state) {
    benchmark::DoNotOptimize(sim::OpenCaseFile(path.string()));
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_OpenLargeColumnFile)->Unit(benchmark::kMillisecond);

// The separation stage in the middle of the large column.
sim::Object MiddleStage(const sim::BuiltinCase& doc) {
  return doc.Root()
      .Get("Flowsheet")
      .Get("Operations")
      .Item(Integer{0})
      .Get("ColumnFlowsheet")
      .Get("ColumnStageList")
      .Item(Integer{500})
      .Get("SeparationStage");
}

// One Get of a member on an object of the open large case (a stage's
// temperature variable), then the same followed by its GetValue in C.
void BM_MemberGet(benchmark::State& state) {
  const auto doc = sim::OpenCaseText(LargeColumnText(), "large.hsc");
  const sim::Object stage = MiddleStage(*doc);
  for (auto _ : state) {
    benchmark::DoNotOptimize(stage.Get("Temperature"));
  }
}
BENCHMARK(BM_MemberGet);

void BM_MemberGetValue(benchmark::State& state) {
  const auto doc = sim::OpenCaseText(LargeColumnText(), "large.hsc");
  const sim::Object stage = MiddleStage(*doc);
  for (auto _ : state) {
    benchmark::DoNotOptimize(stage.Get("Temperature").GetValue("C"));
  }
}
BENCHMARK(BM_MemberGetValue);

}  // namespace
}  // namespace fenwold
