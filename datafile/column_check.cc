/*
 * Checks a column record against the line layout of its column data file and returns warnings,
 * each tied to the file line it concerns. The checks cover values that are not finite, a lone zero
 * among non-zero neighbours, negative flows, mole fractions not summing to 1 and a pressure
 * profile that turns back. Checker goes through the stages, the pressure profile, the
 * pump-arounds, the feeds and the products, then sorts by line. ColumnSummary gives the column's
 * counts as one line.
 */
#include "datafile/column_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "datafile/column_file_layout.h"

namespace fenwold {

namespace {

// "%.10g" keeps up to ten significant digits: 1.5 prints as "1.5" and 0.000000000001 as "1e-12".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// The singular is used only for exactly 1: 0 gives "0 stages", 1 gives "1 stage".
std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

class Checker {
 public:
  explicit Checker(const ColumnFileData& data) : data_(data), column_(data.column) {}

  std::vector<ColumnWarning> Run() {
    for (Integer k = 0; k < column_.NumStages; ++k) CheckStage(k);
    CheckPressureProfile();
    for (Integer p = 0; p < column_.NumPumpArounds; ++p) CheckPumpAround(p);
    CheckStreams("feed", column_.Feeds, column_.NumFeeds, data_.lines.feeds,
                 data_.lines.feed_compositions);
    CheckStreams("product", column_.Products, column_.NumProducts, data_.lines.products,
                 data_.lines.product_compositions);
    // The sort is stable, so warnings on one line keep the order in which they were found.
    std::stable_sort(
        warnings_.begin(), warnings_.end(),
        [](const ColumnWarning& a, const ColumnWarning& b) { return a.line < b.line; });
    return std::move(warnings_);
  }

 private:
  void Warn(int line, std::string message) { warnings_.push_back({line, std::move(message)}); }

  static std::string Stage(Integer k) { return "stage " + std::to_string(k + 1); }

  // Zero here while each neighbour is not.
  template <typename IsZero>
  bool ZeroAmongNonZero(Integer k, IsZero is_zero) const {
    // A column of one stage has no neighbours and is never flagged, and an end stage is compared
    // with its one neighbour. For temperatures 350, 0, 360 stage 2 is flagged; for 0, 0, 360 no
    // stage is.
    const bool has_above = k > 0, has_below = k + 1 < column_.NumStages;
    if (!has_above && !has_below) return false;
    const auto& stages = column_.Stages;
    return is_zero(stages.at(k)) && !(has_above && is_zero(stages.at(k - 1))) &&
           !(has_below && is_zero(stages.at(k + 1)));
  }

  void CheckStage(Integer k) {
    const StageRecord& s = column_.Stages.at(k);
    // Each entry holds the first file line of one stage block, in the order of
    // layout::kStageBlocks, so stage k's line in block b is block[b] + k.
    const int* block = data_.lines.stage_blocks;
    if (!std::isfinite(s.HeatDuty))
      Warn(data_.lines.heat_duties + k, Stage(k) + ": the heat duty is not a finite number");
    int b = 0;
    for (const layout::StageBlock& l : layout::kStageBlocks) {
      // Each block entry names one or two StageRecord members; a second member that is null is not
      // tested.
      const bool finite =
          std::isfinite(s.*l.first) && (l.second == nullptr || std::isfinite(s.*l.second));
      if (!finite) Warn(block[b] + k, Stage(k) + ": a value is not a finite number");
      ++b;
    }
    if (ZeroAmongNonZero(k, [](const StageRecord& r) { return r.Temperature == 0; }))
      Warn(block[0] + k, Stage(k) + ": the temperature is 0 while its neighbours' are not");
    if (ZeroAmongNonZero(k, [](const StageRecord& r) { return r.Pressure == 0; }))
      Warn(block[0] + k, Stage(k) + ": the pressure is 0 while its neighbours' are not");
    if (ZeroAmongNonZero(
            k, [](const StageRecord& r) { return r.LiquidFlow == 0 && r.VapourFlow == 0; }))
      Warn(block[1] + k,
           Stage(k) + ": the liquid and vapour flows are 0 while its neighbours' are not");
    CheckFlows(block[1] + k, Stage(k), s.LiquidFlow, s.VapourFlow);
    // Each stage takes NumComponents composition lines, and the liquid and vapour checks share the
    // stage's first one. With 4 components, stage 3 (k = 2) starts 8 lines after
    // stage_compositions.
    const int first = data_.lines.stage_compositions + k * column_.NumComponents;
    CheckComposition(first, Stage(k) + ": the liquid", s.LiquidComposition, s.LiquidFlow);
    CheckComposition(first, Stage(k) + ": the vapour", s.VapourComposition, s.VapourFlow);
  }

  void CheckFlows(int line, const std::string& what, double liquid, double vapour) {
    if (liquid < 0) Warn(line, what + ": negative liquid flow " + Number(liquid));
    if (vapour < 0) Warn(line, what + ": negative vapour flow " + Number(vapour));
  }

  void CheckComposition(int line, const std::string& what, const Composition& x, double flow) {
    const int n = column_.NumComponents;
    if (n == 0) return;
    double sum = 0;
    bool all_zero = true;
    for (int c = 0; c < n; ++c) {
      sum += x.at(c);
      all_zero = all_zero && x.at(c) == 0;
    }
    // A phase with zero flow and an all-zero composition is absent and passes. With non-zero flow,
    // the same composition sums to 0 and is warned.
    if (all_zero && flow == 0) return;
    // The negated comparison also warns on a NaN sum, since any comparison with NaN is false.
    if (!(std::abs(sum - 1) <= kCompositionTolerance))
      Warn(line, what + " mole fractions sum to " + Number(sum) + ", not 1");
  }

  void CheckPressureProfile() {
    // Zero and non-finite pressures are skipped, and so are equal successive ones; the first
    // change sets the direction. For 100, 120, 120, 110 the direction is up, and stage 4 turns
    // back from stage 3. Only this first turn is reported.
    double previous = 0, direction = 0;
    Integer previous_stage = -1;
    for (Integer k = 0; k < column_.NumStages; ++k) {
      const double p = column_.Stages.at(k).Pressure;
      if (p == 0 || !std::isfinite(p)) continue;
      if (previous_stage >= 0 && p != previous) {
        const double step = p > previous ? 1 : -1;
        if (direction == 0) {
          direction = step;
        } else if (step != direction) {
          Warn(data_.lines.stage_blocks[0] + k,
               "the pressure profile is not monotonic: " + Stage(k) + " (" + Number(p) +
                   " kPa) turns back from " + Stage(previous_stage) + " (" + Number(previous) +
                   " kPa)");
          return;
        }
      }
      previous = p;
      previous_stage = k;
    }
  }

  // A stream line: the values of one line of a stream in the file.
  void CheckFinite(int line, const std::string& what, std::initializer_list<double> values) {
    // A line gets at most one warning, for its first value that is not finite.
    for (const double v : values) {
      if (!std::isfinite(v)) {
        Warn(line, what + ": a value is not a finite number");
        return;
      }
    }
  }

  // The four value lines of a stream, from `line` on: temperature and
  // pressure, flows, enthalpies, entropies.
  void CheckStreamLines(int line, const std::string& what, const StreamRecord& s) {
    CheckFinite(line, what, {s.Temperature, s.Pressure});
    CheckFinite(line + 1, what, {s.LiquidFlow, s.VapourFlow});
    CheckFinite(line + 2, what, {s.LiquidEnthalpy, s.VapourEnthalpy});
    CheckFinite(line + 3, what, {s.LiquidEntropy, s.VapourEntropy});
    CheckFlows(line + 1, what, s.LiquidFlow, s.VapourFlow);
  }

  void CheckPumpAround(Integer p) {
    const PumpAroundRecord& pa = column_.PumpArounds.at(p);
    // Each pump-around takes 9 lines. The draw's four value lines start one line after its first
    // line, and the return's four start five lines after it.
    const int line = data_.lines.pump_arounds + 9 * p;
    const std::string what = "pump-around " + std::to_string(p + 1);
    CheckStreamLines(line + 1, what + " draw", pa.DrawStream);
    CheckStreamLines(line + 5, what + " return", pa.ReturnStream);
  }

  void CheckStreams(const char* kind, const DynamicTable<StreamRecord>& streams, Integer count,
                    int lines, int composition_lines) {
    for (Integer i = 0; i < count; ++i) {
      const StreamRecord& s = streams.at(i);
      const std::string what = std::string(kind) + " " + std::to_string(i + 1);
      // Each feed or product takes 5 lines, with its values one line after its first line, and
      // NumComponents + 1 composition lines. With 3 components, stream i = 1 has its fractions
      // from composition_lines + 5.
      CheckStreamLines(lines + 5 * i + 1, what, s);
      const int first = composition_lines + i * (column_.NumComponents + 1) + 1;
      CheckComposition(first, what + ": the liquid", s.LiquidComposition, s.LiquidFlow);
      CheckComposition(first, what + ": the vapour", s.VapourComposition, s.VapourFlow);
    }
  }

  const ColumnFileData& data_;
  const ColumnRecord& column_;
  std::vector<ColumnWarning> warnings_;
};

}  // namespace

std::vector<ColumnWarning> CheckColumn(const ColumnFileData& data) { return Checker(data).Run(); }

std::string ColumnSummary(const ColumnFileData& data) {
  // The feed and product counts are those of material streams only.
  const ColumnRecord& c = data.column;
  return "column " + c.Name + ", " + Counted(c.NumStages, "stage", "stages") + ", " +
         Counted(c.NumComponents, "component", "components") + ", " +
         Counted(c.NumMaterialFeeds, "feed", "feeds") + ", " +
         Counted(c.NumMaterialProducts, "product", "products") + ", " +
         Counted(c.NumPumpArounds, "pump-around", "pump-arounds");
}

}  // namespace fenwold
