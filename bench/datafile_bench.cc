// Writing the column data file of a large column: 1,000 stages, 101
// components, 11 pump-arounds, 11 feeds and 21 products. With full-precision
// values, a third of the mole fractions in exponent form, the file is about
// 10.6 MB (counter file_bytes); bytes_per_second is per CPU second.
//
//   BM_ColumnSectionsToFile            the writer into a file
//   BM_ColumnSectionsToFileBuffer/N    the same through a buffer of N bytes
//   BM_ColumnSectionsToMemory          the writer into a sink that drops the
//                                      bytes: formatting alone
//   BM_FormatReal/to_chars, /snprintf  one real item, over a mix of values like
//                                      the file's
//   BM_FormatColumnReals/to_chars,     every real of the large column once,
//     /snprintf                        through FormatReal (the writer's) and
//                                      through snprintf("%.15G"): the writer
//                                      on snprintf would take the file's time
//                                      plus their difference
//   BM_RawWrite                        one write() of the finished bytes
//   BM_WriteColumnFile                 the whole job: temporary file, fsync,
//                                      rename
//
// The file benchmarks write into one file in /tmp, emptied before each pass.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "datafile/column_file.h"
#include "datafile/file_target.h"
#include "datafile/print_line.h"
#include "sim/failure.h"
#include "tests/support/memory_print_target.h"
#include "tests/support/snprintf_real_format.h"

namespace fenwold {
namespace {

constexpr int kStages = 1000, kComponents = 101, kPumpArounds = 11, kFeeds = 11, kProducts = 21;

// Plausible, varied values: full-precision doubles over the ranges a
// simulator reports, with the minor components in exponent form.
class Values {
 public:
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  // Mole fractions: the major ones between .01 and .9, a third of them trace
  // amounts down to 1E-12.
  double Fraction() {
    if (Uniform(0, 1) < 1.0 / 3) return std::pow(10.0, Uniform(-12, -2));
    return Uniform(0.01, 0.9);
  }

 private:
  std::mt19937_64 random_{12345};
};

void FillStream(Values& v, StreamRecord& s, bool compositions) {
  s.Temperature = v.Uniform(-40, 250);
  s.Pressure = v.Uniform(100, 3500);
  s.LiquidFlow = v.Uniform(0, 2);
  s.VapourFlow = v.Uniform(0, 2);
  s.LiquidEnthalpy = v.Uniform(-3e5, -5e4);
  s.VapourEnthalpy = v.Uniform(-2.5e5, -2e4);
  s.LiquidEntropy = v.Uniform(50, 250);
  s.VapourEntropy = v.Uniform(100, 300);
  for (int c = 0; compositions && c < kComponents; ++c) {
    s.LiquidComposition.at(c) = v.Fraction();
    s.VapourComposition.at(c) = v.Fraction();
  }
}

const ColumnRecord& LargeColumn() {
  static const ColumnRecord* column = [] {
    auto* c = new ColumnRecord;
    Values v;
    c->Name = "T-100 Crude Tower";
    c->NumStages = kStages;
    c->NumComponents = kComponents;
    c->NumPumpArounds = kPumpArounds;
    c->NumFeeds = c->NumMaterialFeeds = kFeeds;
    c->NumProducts = c->NumMaterialProducts = kProducts;
    c->Stages.Redim(kStages);
    c->Feeds.Redim(kFeeds);
    c->Products.Redim(kProducts);
    for (int j = 0; j < kComponents; ++j)
      c->ComponentNames.at(j) = "NBP[0]" + std::to_string(30 + 7 * j) + "*";
    for (int k = 0; k < kStages; ++k) {
      StageRecord& s = c->Stages.at(k);
      s.Temperature = 40 + 0.3 * k + v.Uniform(-0.1, 0.1);
      s.Pressure = 150 + 0.05 * k + v.Uniform(0, 0.01);
      s.HeatDuty = k == 0 ? -v.Uniform(1e4, 5e4) : k == kStages - 1 ? v.Uniform(1e4, 5e4) : 0;
      s.LiquidFlow = v.Uniform(0.5, 3);
      s.VapourFlow = v.Uniform(0.5, 3);
      s.LiquidEnthalpy = v.Uniform(-3e5, -5e4);
      s.VapourEnthalpy = v.Uniform(-2.5e5, -2e4);
      s.LiquidEntropy = v.Uniform(50, 250);
      s.VapourEntropy = v.Uniform(100, 300);
      s.LiquidDensity = v.Uniform(2, 15);
      s.VapourDensity = v.Uniform(0.02, 1.5);
      s.LiquidMolecularWeight = v.Uniform(40, 400);
      s.VapourMolecularWeight = v.Uniform(20, 200);
      s.SurfaceTension = v.Uniform(2, 30);
      for (int j = 0; j < kComponents; ++j) {
        s.LiquidComposition.at(j) = v.Fraction();
        s.VapourComposition.at(j) = v.Fraction();
      }
    }
    for (int p = 0; p < kPumpArounds; ++p) {
      PumpAroundRecord& pa = c->PumpArounds.at(p);
      pa.Name = "PA_" + std::to_string(p + 1);
      pa.DrawStage = static_cast<Integer>(80 * p + 20);
      pa.ReturnStage = static_cast<Integer>(80 * p + 10);
      FillStream(v, pa.DrawStream, false);
      FillStream(v, pa.ReturnStream, false);
    }
    for (int i = 0; i < kFeeds; ++i) {
      c->Feeds.at(i).Name = "Feed " + std::to_string(i + 1);
      c->Feeds.at(i).Kind = "MATERIAL";
      c->FeedStage.at(i) = static_cast<Integer>(90 * i + 5);
      FillStream(v, c->Feeds.at(i), true);
    }
    for (int i = 0; i < kProducts; ++i) {
      c->Products.at(i).Name = "Product " + std::to_string(i + 1);
      c->Products.at(i).Kind = "MATERIAL";
      c->ProductStage.at(i) = static_cast<Integer>(47 * i + 1);
      FillStream(v, c->Products.at(i), true);
    }
    return c;
  }();
  return *column;
}

CaseSummary Summary() {
  CaseSummary s;
  s.RunId = "Refinery case";
  s.NumBlocks = 120;
  s.NumStreams = 340;
  return s;
}

const std::string& FileBytes() {
  static const std::string bytes = [] {
    MemoryPrintTarget target;
    WriteColumnSections(target, Summary(), LargeColumn(), 1, "Distillation");
    return target.contents();
  }();
  return bytes;
}

const char kBenchPath[] = "/tmp/fenwold-datafile-bench.trn";

// The bytes into an open file, emptied first.
class FdTarget : public PrintTarget {
 public:
  // A buffer of `buffer_size` bytes; 0, the writer's own size.
  explicit FdTarget(int fd, std::size_t buffer_size = 0)
      : PrintTarget(buffer_size == 0 ? kDefaultBufferSize : buffer_size), fd_(fd) {
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) throw Failure("ftruncate");
  }

 protected:
  void WriteToSink(std::string_view bytes) override {
    if (::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw Failure("write");
  }

 private:
  int fd_;
};

// Drops the bytes.
class NullTarget : public PrintTarget {
 protected:
  void WriteToSink(std::string_view bytes) override { benchmark::DoNotOptimize(bytes.data()); }
};

void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(FileBytes().size()));
  state.counters["file_bytes"] = static_cast<double>(FileBytes().size());
}

// The writer into a file through a target of `buffer_size` bytes (0: the
// writer's own size).
void ColumnSectionsToFile(benchmark::State& state, std::size_t buffer_size) {
  const ColumnRecord& column = LargeColumn();
  const CaseSummary summary = Summary();
  FileBytes();
  const int fd = ::open(kBenchPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) state.SkipWithError("cannot open the benchmark file");
  for (auto _ : state) {
    FdTarget target(fd, buffer_size);
    WriteColumnSections(target, summary, column, 1, "Distillation");
    target.Flush();
  }
  ::close(fd);
  ::unlink(kBenchPath);
  SetBytes(state);
}
void BM_ColumnSectionsToFile(benchmark::State& state) { ColumnSectionsToFile(state, 0); }
BENCHMARK(BM_ColumnSectionsToFile)->Unit(benchmark::kMillisecond);
// The same through buffers of other sizes (bytes), the buffer's pages already
// in memory: what the number of writes costs apart from the page faults.
void BM_ColumnSectionsToFileBuffer(benchmark::State& state) {
  ColumnSectionsToFile(state, static_cast<std::size_t>(state.range(0)));
}
BENCHMARK(BM_ColumnSectionsToFileBuffer)
    ->Arg(1 << 16)
    ->Arg(1 << 18)
    ->Arg(1 << 20)
    ->Arg(1 << 22)
    ->Unit(benchmark::kMillisecond);

// One real item alone, over the mix of values of the large column's file.
void BM_FormatReal(benchmark::State& state, RealFormatter formatter) {
  Values v;
  std::vector<double> values(4096);
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = i % 4 == 0 ? v.Uniform(-3e5, 300) : v.Fraction();
  char out[kMaxRealChars];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(formatter(values[i], out));
    i = (i + 1) % values.size();
  }
}
BENCHMARK_CAPTURE(BM_FormatReal, to_chars, FormatReal);
BENCHMARK_CAPTURE(BM_FormatReal, snprintf, testing::FormatRealWithSnprintf);

// The reals that the large column's file holds: every value filled in above
// (the conversion factors and the unfilled stream fields, a few dozen, left
// out).
const std::vector<double>& ColumnReals() {
  static const std::vector<double> reals = [] {
    const ColumnRecord& c = LargeColumn();
    std::vector<double> r;
    const auto add = [&](std::initializer_list<double> values) {
      r.insert(r.end(), values.begin(), values.end());
    };
    const auto add_compositions = [&](const auto& record) {
      for (int j = 0; j < kComponents; ++j)
        add({record.LiquidComposition.at(j), record.VapourComposition.at(j)});
    };
    const auto add_stream = [&](const StreamRecord& s, bool compositions) {
      add({s.Temperature, s.Pressure, s.LiquidFlow, s.VapourFlow, s.LiquidEnthalpy,
           s.VapourEnthalpy, s.LiquidEntropy, s.VapourEntropy});
      if (compositions) add_compositions(s);
    };
    for (int k = 0; k < kStages; ++k) {
      const StageRecord& s = c.Stages.at(k);
      add({s.Temperature, s.Pressure, s.HeatDuty, s.LiquidFlow, s.VapourFlow, s.LiquidEnthalpy,
           s.VapourEnthalpy, s.LiquidEntropy, s.VapourEntropy, s.LiquidDensity, s.VapourDensity,
           s.LiquidMolecularWeight, s.VapourMolecularWeight, s.SurfaceTension});
      add_compositions(s);
    }
    for (int p = 0; p < kPumpArounds; ++p) {
      add_stream(c.PumpArounds.at(p).DrawStream, false);
      add_stream(c.PumpArounds.at(p).ReturnStream, false);
    }
    for (int i = 0; i < kFeeds; ++i) add_stream(c.Feeds.at(i), true);
    for (int i = 0; i < kProducts; ++i) add_stream(c.Products.at(i), true);
    return r;
  }();
  return reals;
}

// Every real of the large column formatted once, as the writer formats them.
void BM_FormatColumnReals(benchmark::State& state, RealFormatter formatter) {
  const std::vector<double>& reals = ColumnReals();
  char out[kMaxRealChars];
  for (auto _ : state)
    for (const double value : reals) benchmark::DoNotOptimize(formatter(value, out));
  state.counters["reals"] = static_cast<double>(reals.size());
}
BENCHMARK_CAPTURE(BM_FormatColumnReals, to_chars, FormatReal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FormatColumnReals, snprintf, testing::FormatRealWithSnprintf)
    ->Unit(benchmark::kMillisecond);

void BM_ColumnSectionsToMemory(benchmark::State& state) {
  const ColumnRecord& column = LargeColumn();
  const CaseSummary summary = Summary();
  FileBytes();
  for (auto _ : state) {
    NullTarget target;
    WriteColumnSections(target, summary, column, 1, "Distillation");
    target.Flush();
  }
  SetBytes(state);
}
BENCHMARK(BM_ColumnSectionsToMemory)->Unit(benchmark::kMillisecond);

void BM_RawWrite(benchmark::State& state) {
  const std::string& bytes = FileBytes();
  const int fd = ::open(kBenchPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) state.SkipWithError("cannot open the benchmark file");
  for (auto _ : state) {
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0 ||
        ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      state.SkipWithError("write failed");
  }
  ::close(fd);
  ::unlink(kBenchPath);
  SetBytes(state);
}
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);

class BenchUi : public Ui {
 public:
  std::string SaveDialog(std::string_view) override { return kBenchPath; }
  std::string OpenDialog(std::string_view) override { return {}; }
  void ShowMessage(std::string_view) override {}
  void ShowInformation(std::string_view) override {}
  void ShowWarning(std::string_view) override {}
  void ShowError(std::string_view) override {}
  std::optional<std::string> Pick(const std::vector<std::string>&) override { return {}; }
  void SetWaitCursor(bool) override {}
};

void BM_WriteColumnFile(benchmark::State& state) {
  const ColumnRecord& column = LargeColumn();
  const CaseSummary summary = Summary();
  FileBytes();
  BenchUi ui;
  for (auto _ : state) WriteColumnFile(summary, column, 1, "Distillation", ui);
  ::unlink(kBenchPath);
  SetBytes(state);
}
BENCHMARK(BM_WriteColumnFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fenwold
