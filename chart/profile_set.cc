/*
 * Builds a column's five profile charts, keeps component ticks in step with the composition
 * curves' shown flags, and adds or removes a second run's curves for comparison. CurvesOf turns
 * the stage records into curves per chart, MakeProfileSet adds titles, stage count and marks, and
 * Tick and SetCompositionScale change the set afterwards. Compare appends the second run's curves
 * after each chart's own and StopComparing removes them by their compared flag, so a chart's own
 * curves come first.
 */
#include "chart/profile_set.h"

#include <algorithm>
#include <cmath>

namespace fenwold::chart {

namespace {

// The colours of the first three charts' curves.
constexpr Colour kProfileBlue{32, 120, 200};
constexpr Colour kVapourGreen{110, 170, 40};

template <typename Field>
std::vector<double> Values(const ColumnRecord& column, Field field) {
  // A negative NumStages gives an empty vector; element k holds stage k + 1's value.
  std::vector<double> values(static_cast<std::size_t>(std::max<int>(column.NumStages, 0)));
  for (std::size_t k = 0; k < values.size(); ++k)
    values[k] = field(column.Stages.at(static_cast<long>(k)));
  return values;
}

// The curves of `column` on each chart, in the order MakeProfileSet gives them.
std::array<std::vector<Curve>, kNumPlots> CurvesOf(const ColumnRecord& column) {
  std::array<std::vector<Curve>, kNumPlots> curves;
  curves[kTemperature].push_back(
      {"Temperature", Values(column, [](const StageRecord& s) { return s.Temperature; }),
       kProfileBlue});
  curves[kPressure].push_back(
      {"Pressure", Values(column, [](const StageRecord& s) { return s.Pressure; }), kProfileBlue});
  curves[kFlows].push_back(
      {"Liquid", Values(column, [](const StageRecord& s) { return s.LiquidFlow; }), kProfileBlue});
  curves[kFlows].push_back(
      {"Vapour", Values(column, [](const StageRecord& s) { return s.VapourFlow; }), kVapourGreen});
  // Composition curves are pushed in component order with key c, so curve c of each composition
  // chart is component c's, as Tick and MarkedCurve expect.
  for (int c = 0; c < column.NumComponents; ++c) {
    const std::string& name = column.ComponentNames.at(c);
    curves[kLiquidFractions].push_back(
        {name, Values(column, [c](const StageRecord& s) { return s.LiquidComposition.at(c); }),
         ComponentColour(c), c});
    curves[kVapourFractions].push_back(
        {name, Values(column, [c](const StageRecord& s) { return s.VapourComposition.at(c); }),
         ComponentColour(c), c});
  }
  return curves;
}

}  // namespace

bool Plotted(double value, Scale scale) {
  return std::isfinite(value) && (scale != Scale::kLog || value > 0);
}

double ValueAt(const std::vector<double>& values, int stage) {
  return stage >= 1 && static_cast<std::size_t>(stage) <= values.size()
             ? values[static_cast<std::size_t>(stage - 1)]
             : NAN;
}

ProfileSet MakeProfileSet(const ColumnRecord& column) {
  static const struct {
    const char* title;
    const char* value_title;
    const char* unit;
  } kCharts[kNumPlots] = {
      {"Temperature", "Temperature (°C)", "°C"},
      {"Pressure", "Pressure (kPa)", "kPa"},
      {"Liquid and vapour flows", "Flow (kgmole/s)", "kgmole/s"},
      {"Liquid mole fractions", "Mole fraction", ""},
      {"Vapour mole fractions", "Mole fraction", ""},
  };
  ProfileSet set;
  std::array<std::vector<Curve>, kNumPlots> curves = CurvesOf(column);
  const std::vector<MarkedStream> marks = MarkedStreams(column);
  for (int p = 0; p < kNumPlots; ++p) {
    Chart& chart = set.charts[static_cast<std::size_t>(p)];
    chart.title = kCharts[p].title;
    chart.value_title = kCharts[p].value_title;
    chart.unit = kCharts[p].unit;
    // At least 1, so a column without stages still gets a stage axis of nonzero span.
    chart.stages = std::max<int>(column.NumStages, 1);
    chart.curves = std::move(curves[static_cast<std::size_t>(p)]);
    chart.marks = marks;
  }
  // Every component is then ticked or unticked explicitly because curves start shown: with 12
  // components, 0 to 9 stay shown and 10 and 11 are hidden.
  set.ticked.assign(static_cast<std::size_t>(std::max<int>(column.NumComponents, 0)), false);
  for (int c = 0; c < std::min<int>(column.NumComponents, kDefaultTicked); ++c) Tick(set, c, true);
  for (int c = kDefaultTicked; c < column.NumComponents; ++c) Tick(set, c, false);
  return set;
}

void Tick(ProfileSet& set, int c, bool ticked) {
  // A c outside the ticked list changes nothing, leaving the curves as they were.
  if (c < 0 || static_cast<std::size_t>(c) >= set.ticked.size()) return;
  set.ticked[static_cast<std::size_t>(c)] = ticked;
  // Curves are matched by key, so a compared curve, which carries the same component key, is shown
  // or hidden along with its own curve.
  for (Plot plot : {kLiquidFractions, kVapourFractions})
    for (Curve& curve : set.charts[plot].curves)
      if (curve.key == c) curve.shown = ticked;
}

void SetCompositionScale(ProfileSet& set, Scale scale) {
  for (Plot plot : {kLiquidFractions, kVapourFractions}) set.charts[plot].scale = scale;
}

std::string Compare(ProfileSet& set, const ColumnRecord& first, std::string_view first_name,
                    const ColumnRecord& second, std::string_view second_name) {
  std::string mismatch = CompareMismatch(first, first_name, second, second_name);
  if (!mismatch.empty()) return mismatch;
  // Clears any earlier comparison only after the mismatch check passed, so a failed Compare leaves
  // the set untouched and a repeated one does not add a second copy of the curves.
  StopComparing(set);
  std::array<std::vector<Curve>, kNumPlots> compared = CurvesOf(second);
  for (std::size_t p = 0; p < compared.size(); ++p) {
    std::vector<Curve>& curves = set.charts[p].curves;
    // Counted before any push, so the loop pairs only the column's own curves by position; the
    // second run's curves beyond that count are dropped.
    const std::size_t own = curves.size();
    for (std::size_t i = 0; i < own && i < compared[p].size(); ++i) {
      Curve curve = std::move(compared[p][i]);
      curve.name += " (" + std::string(second_name) + ")";
      curve.compared = true;
      // A compared curve starts as visible as its own curve, so an unticked component's curve
      // stays hidden.
      curve.shown = curves[i].shown;
      curves.push_back(std::move(curve));
    }
  }
  set.compared_name = second_name;
  set.differences = LargestDifferences(first, second);
  return {};
}

void StopComparing(ProfileSet& set) {
  for (Chart& chart : set.charts)
    std::erase_if(chart.curves, [](const Curve& curve) { return curve.compared; });
  set.compared_name.clear();
  set.differences.clear();
}

const Curve* MarkedCurve(const Chart& chart) {
  const Curve* on = nullptr;
  for (const Curve& curve : chart.curves)
    if (!curve.compared && curve.shown && (on == nullptr || curve.key < on->key)) on = &curve;
  return on;
}

}  // namespace fenwold::chart
