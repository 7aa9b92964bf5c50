#ifndef FENWOLD_DATAFILE_STAGE_PROFILES_H_
#define FENWOLD_DATAFILE_STAGE_PROFILES_H_

// The profiles of a column by stage, as the CSV (profile_csv.h) and the
// comparison of two runs (column_compare.h) give them, in one order and under
// one name each: temperature, pressure, liquid and vapour flow, with their
// units, then "x <component>" (the liquid mole fraction) of each component in
// the column's order, then "y <component>" (the vapour mole fraction).

#include <functional>
#include <string>
#include <vector>

#include "record/column_record.h"

namespace fenwold {

struct StageProfile {
  std::string name;                                 // "Temperature (°C)", "x Propane"
  std::function<double(const StageRecord&)> value;  // the profile's value at a stage
};

// The profiles of `column` (its component names and count).
std::vector<StageProfile> StageProfiles(const ColumnRecord& column);

}  // namespace fenwold

#endif  // FENWOLD_DATAFILE_STAGE_PROFILES_H_
