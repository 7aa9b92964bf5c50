#ifndef FENWOLD_DATAFILE_COLUMN_CHECK_H_
#define FENWOLD_DATAFILE_COLUMN_CHECK_H_

// What is legal in a column data file but suspicious in a converged column,
// found in what the reader read (column_file_reader.h). Each warning names the
// line of the value it is about:
//
// - a stage whose temperature, pressure, or liquid and vapour flows together,
//   are 0 while those of each of its neighbours are not (a read that failed
//   leaves zeros);
// - a composition whose mole fractions do not sum to 1 within 1e-6; a
//   composition of zeros only is left alone when its phase's flow is 0 too,
//   since the phase is then absent;
// - a negative flow, of a stage, a pump-around stream, a feed or a product;
// - a pressure profile that is not monotonic down the column (once, at the
//   first stage that turns back; stages at 0 are left out, they have their
//   own warning);
// - a value that is not a finite number.

#include <string>
#include <vector>

#include "datafile/column_file_reader.h"

namespace fenwold {

struct ColumnWarning {
  int line = 0;
  std::string message;
  bool operator==(const ColumnWarning&) const = default;
};

inline constexpr double kCompositionTolerance = 1e-6;

// The warnings, in line order.
std::vector<ColumnWarning> CheckColumn(const ColumnFileData& data);

// One line about the column: "column T-100, 24 stages, 6 components, 1 feed,
// 3 products, 1 pump-around".
std::string ColumnSummary(const ColumnFileData& data);

}  // namespace fenwold

#endif  // FENWOLD_DATAFILE_COLUMN_CHECK_H_
