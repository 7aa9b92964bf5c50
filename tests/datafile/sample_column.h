#ifndef FENWOLD_TESTS_DATAFILE_SAMPLE_COLUMN_H_
#define FENWOLD_TESTS_DATAFILE_SAMPLE_COLUMN_H_

// Column records for the writer tests, filled directly.

#include <string>
#include <vector>

#include "record/case_summary.h"
#include "record/column_record.h"

namespace fenwold::testing {

// A column of the given size whose feeds and products are all material
// streams, at stages 2, 3, ... (feeds) and 1, 2, ... (products), with simple
// distinct values.
ColumnRecord MakeColumn(int stages, int components, int pump_arounds, int feeds, int products);

// A small depropaniser as a simulator would report it: 8 stages, 5
// components, one pump-around, feeds material, energy, material and products
// material, material, energy, with full-precision values, a name outside
// ASCII and values small enough for exponent form.
ColumnRecord MakeDepropaniser();
CaseSummary MakeSummary();

// The lines of a column data file, split at each CR LF; the text after the
// last CR LF must be empty. A lone CR or LF stays inside its line.
std::vector<std::string> SplitLines(const std::string& file);

// The 1-based number of the first line of `file` that begins with `prefix`.
int LineOf(const std::string& file, const std::string& prefix);

// Reads `file` back with the column data file reader and writes what it read
// again: expects no fault and the same bytes.
void ExpectRoundTrip(const std::string& file, const std::string& label);

// The number of CR LF line ends the file of a column of this size holds.
int LineEnds(int stages, int components, int pump_arounds, int feeds, int products);

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_DATAFILE_SAMPLE_COLUMN_H_
