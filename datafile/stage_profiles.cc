/*
 * Builds the named per-stage profiles: four fixed physical ones, then a liquid and a vapour
 * mole-fraction profile per component, each reading its value from a StageRecord through a stored
 * lambda.
 */
#include "datafile/stage_profiles.h"

#include <algorithm>

namespace fenwold {

std::vector<StageProfile> StageProfiles(const ColumnRecord& column) {
  std::vector<StageProfile> profiles{
      {"Temperature (\u00B0C)", [](const StageRecord& s) { return s.Temperature; }},
      {"Pressure (kPa)", [](const StageRecord& s) { return s.Pressure; }},
      {"Liquid flow (kgmole/s)", [](const StageRecord& s) { return s.LiquidFlow; }},
      {"Vapour flow (kgmole/s)", [](const StageRecord& s) { return s.VapourFlow; }},
  };
  // A negative component count gives no composition profiles; names and fractions are read with
  // at(), so too short a list throws std::out_of_range.
  const Integer components = std::max<Integer>(column.NumComponents, 0);
  for (Integer c = 0; c < components; ++c)
    profiles.push_back({"x " + column.ComponentNames.at(c),
                        [c](const StageRecord& s) { return s.LiquidComposition.at(c); }});
  for (Integer c = 0; c < components; ++c)
    profiles.push_back({"y " + column.ComponentNames.at(c),
                        [c](const StageRecord& s) { return s.VapourComposition.at(c); }});
  return profiles;
}

}  // namespace fenwold
