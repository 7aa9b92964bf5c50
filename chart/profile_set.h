#ifndef FENWOLD_CHART_PROFILE_SET_H_
#define FENWOLD_CHART_PROFILE_SET_H_

// What the profile view shows of a column, without any toolkit: five charts
// of values by stage (temperature; pressure; liquid and vapour flows; the
// liquid and the vapour mole fractions of the components), each a list of
// curves with the column's streams marked; which components are ticked (their
// curves shown on the composition charts); and a second run of the column
// compared with it: its curves drawn dashed over the column's own in the same
// colours, and the largest difference of every profile
// (datafile/column_compare.h).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "chart/colour.h"
#include "chart/marks.h"
#include "datafile/column_compare.h"
#include "record/column_record.h"

namespace fenwold::chart {

// How a chart's value axis spans the curves shown: their own range (round
// ends), 0 to 1 (mole fractions), or whole decades on a log axis (values of
// 0 or less are then left out of the curves, as values that are not finite
// always are).
enum class Scale { kFitted, kWhole, kLog };

struct Curve {
  std::string name;            // "Temperature", "Propane", "Propane (run2.trn)"
  std::vector<double> values;  // stage k + 1 at values[k]
  Colour colour;
  int key = -1;           // the component it belongs to; -1: none
  bool compared = false;  // the second run's, drawn dashed over the curve of the same key and name
  bool shown = true;
};

struct Chart {
  std::string title;        // "Temperature"
  std::string value_title;  // the value axis, with its unit: "Pressure (kPa)"
  std::string unit;         // after a value in a tooltip; empty for none
  int stages = 1;           // the stage axis spans 1 to stages (at least 1)
  Scale scale = Scale::kFitted;
  std::vector<Curve> curves;  // in drawing order: the column's own, then the compared ones
  std::vector<MarkedStream> marks;
};

enum Plot { kTemperature, kPressure, kFlows, kLiquidFractions, kVapourFractions, kNumPlots };

// Components ticked when a column is first shown: the first ones, up to this
// many.
inline constexpr int kDefaultTicked = 10;

struct ProfileSet {
  std::array<Chart, kNumPlots> charts;
  std::vector<bool> ticked;                    // by component
  std::string compared_name;                   // the second run's name; empty when none is compared
  std::vector<ProfileDifference> differences;  // of a comparison, as LargestDifferences orders them
};

// The charts of `column`, its first kDefaultTicked components ticked, the
// composition charts on the kFitted scale. Every curve of every component is
// made (curve c of each composition chart is component c's), shown
// while the component is ticked.
ProfileSet MakeProfileSet(const ColumnRecord& column);

// Ticks or unticks component c (its curves, compared ones too, are shown or
// hidden); a c outside the column's components changes nothing.
void Tick(ProfileSet& set, int c, bool ticked);

// The scale of both composition charts.
void SetCompositionScale(ProfileSet& set, Scale scale);

// Compares `second` (named `second_name`) with `first`, the column `set` was
// made of (named `first_name`): when CompareMismatch says they do not
// compare, returns its sentence and leaves `set` as it was; otherwise
// replaces any earlier comparison, adds the second run's curves ("Liquid
// (run2.trn)", shown as their own curve is) and the differences, and returns
// the empty text.
std::string Compare(ProfileSet& set, const ColumnRecord& first, std::string_view first_name,
                    const ColumnRecord& second, std::string_view second_name);

// Takes the comparison away; nothing when there is none.
void StopComparing(ProfileSet& set);

// Whether `value` is drawn on `scale`: finite, and above 0 on a log scale.
bool Plotted(double value, Scale scale);

// The value of `values` at `stage` (1-based); NaN off its stages.
double ValueAt(const std::vector<double>& values, int stage);

// The curve the marks of `chart` sit on: the column's own curve shown with
// the lowest key (the first ticked component; the first curve where none has
// a key); null when none is shown.
const Curve* MarkedCurve(const Chart& chart);

}  // namespace fenwold::chart

#endif  // FENWOLD_CHART_PROFILE_SET_H_
