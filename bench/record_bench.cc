// Recording a conversion (fenwold-convert --record) against the plain
// conversion, on the large generated column: 1,000 stages, 101 components,
// 11 feeds, 21 products, 11 pump-arounds. Both open the case document,
// convert and write the column data file; the recorded run goes through the
// recording simulator and then writes the recording as a case document,
// replaced atomically as --record does. The recorded run should cost at most
// twice the plain one.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "bench/scripted_conversion.h"
#include "convert/mainconv.h"
#include "datafile/replace_file.h"
#include "examples/casegen.h"
#include "sim/builtin_simulator.h"
#include "sim/recorded_document.h"
#include "sim/recording.h"

namespace fenwold {
namespace {

constexpr const char* kCase = "/tmp/fenwold-bench-record.hsc";
constexpr const char* kColumnFile = "/tmp/fenwold-bench-record.trn";
constexpr const char* kRecording = "/tmp/fenwold-bench-record.json";

void Convert(benchmark::State& state, sim::Simulator& simulator) {
  if (bench::ConvertScripted(simulator, kCase, kColumnFile) != MainConv::Outcome::kSaved)
    state.SkipWithError("not saved");
}

void BM_PlainConversion(benchmark::State& state) {
  std::ofstream(kCase, std::ios::binary)
      << casegen::MakeCaseText(casegen::SizedCase(1000, 101, 11, 21, 11));
  for (auto _ : state) {
    sim::BuiltinSimulator simulator;
    Convert(state, simulator);
  }
  ::unlink(kColumnFile);
}
BENCHMARK(BM_PlainConversion)->Unit(benchmark::kMillisecond);

void BM_RecordedConversion(benchmark::State& state) {
  std::ofstream(kCase, std::ios::binary)
      << casegen::MakeCaseText(casegen::SizedCase(1000, 101, 11, 21, 11));
  std::size_t bytes = 0, objects = 0;
  for (auto _ : state) {
    sim::BuiltinSimulator simulator;
    sim::RecordingSimulator recorder(simulator);
    Convert(state, recorder);
    const sim::RecordedDocument document = sim::WriteRecordedDocument(*recorder.LastRecording());
    if (!document.inexact.empty()) state.SkipWithError("the recording is inexact");
    ReplaceFile(kRecording, document.text);
    bytes = document.text.size();
    objects = recorder.LastRecording()->objects.size();
  }
  state.counters["recording_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["objects"] = static_cast<double>(objects);
  ::unlink(kColumnFile);
  ::unlink(kRecording);
}
BENCHMARK(BM_RecordedConversion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fenwold
