#ifndef FENWOLD_DATAFILE_COLUMN_COMPARE_H_
#define FENWOLD_DATAFILE_COLUMN_COMPARE_H_

// Two runs of one column compared stage by stage: the profiles of a second
// column record against those of a first (before and after a change in the
// simulation, say).
//
// Two columns compare when they have the same number of stages and the same
// components in the same order; CompareMismatch says why two do not. The
// profiles compared are the column's stage profiles (stage_profiles.h), in
// their order and under their names. Stages where either value is not a finite number are
// left out of a profile's comparison.

#include <string>
#include <string_view>
#include <vector>

#include "record/column_record.h"

namespace fenwold {

// Why `second` cannot be compared with `first`, as one sentence that names
// them `second_name` and `first_name`; empty when they compare. Only the
// first reason met is given, in this order:
//   "<second> cannot be compared with <first>: it has 30 stages, <first> has 24."
//   "... it has 5 components, <first> has 6."
//   "... its component 3 is i-Butane, in <first> it is n-Butane."
std::string CompareMismatch(const ColumnRecord& first, std::string_view first_name,
                            const ColumnRecord& second, std::string_view second_name);

// The largest difference of one profile.
struct ProfileDifference {
  std::string profile;    // "Temperature (°C)", "x Propane"
  int stage = 0;          // 1-based; the topmost of equal differences; 0: no stage compared
  double first = 0;       // the value in the first column at `stage`
  double second = 0;      // the value in the second column at `stage`
  double difference = 0;  // second - first at `stage`; its size is the largest of the profile
  // |difference| over the largest magnitude of the profile in either column
  // (at any stage compared), so that profiles of any unit and size rank
  // together; 0 when the profile is 0 throughout.
  double relative = 0;
  bool operator==(const ProfileDifference&) const = default;
};

// The largest difference of every profile, the largest relative difference
// first; profiles of equal relative difference (the unchanged ones, for
// instance) stay in the order above. `first` and `second` must compare
// (CompareMismatch is empty).
std::vector<ProfileDifference> LargestDifferences(const ColumnRecord& first,
                                                  const ColumnRecord& second);

}  // namespace fenwold

#endif  // FENWOLD_DATAFILE_COLUMN_COMPARE_H_
