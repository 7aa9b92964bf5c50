#ifndef FENWOLD_APP_SHARED_COLUMN_FILE_FAULTS_H_
#define FENWOLD_APP_SHARED_COLUMN_FILE_FAULTS_H_

// The message a window program shows when a column data file it was asked to
// show cannot be read or has faults (datafile/column_file_reader.h). A line
// break in it is one carriage return (code 13), as in the command's messages.

#include <string>
#include <string_view>
#include <vector>

#include "datafile/column_file_reader.h"

namespace fenwold::app {

// A fault of the whole file alone (it is not there, cannot be read, is empty,
// holds binary data, its lines end in LF only) is one sentence: "Fenwold
// cannot show <path>: <fault>." Otherwise "<path> is not a column data file
// Fenwold can show:" is followed by each fault on a line of its own, "line
// <n>: <fault>" (a fault of the whole file without a line). `faults` must not
// be empty.
std::string ColumnFileFaultsText(std::string_view path, const std::vector<ColumnFileFault>& faults);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_SHARED_COLUMN_FILE_FAULTS_H_
