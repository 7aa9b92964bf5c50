#ifndef FENWOLD_DATAFILE_COLUMN_FILE_H_
#define FENWOLD_DATAFILE_COLUMN_FILE_H_

// The column data file (.trn) that TARNO loads: a keyed text file of
// single-byte characters in thirteen sections, from the header line
// " 4.0 [ORVEL TRN Data File]" to "[### Miscellaneous Information]", every
// line ended by carriage return and line feed. Numbers follow the print form
// of print_line.h; names from the simulator are written as file_text.h says,
// so every line of the file is exactly one key or heading.
//
// The writer reads the case summary, the column record and the unit type and
// changes none of them. It reads only the entries that belong to the column
// (Feeds 0..NumFeeds-1, Products 0..NumProducts-1, Stages 0..NumStages-1,
// PumpArounds 0..NumPumpArounds-1, components 0..NumComponents-1), each
// through the record's checked tables: an index outside a table (a material
// feed at position 11 or later, a material product at position 21 or later,
// more than 11 pump-arounds or 101 components, a count above its dynamic
// table) throws Failure before the statement that needs it writes anything.

#include <string>
#include <string_view>

#include "datafile/print_line.h"
#include "record/case_summary.h"
#include "record/column_record.h"
#include "record/ui.h"
#include "sim/integer.h"

namespace fenwold {

// The filter of the save dialog.
inline constexpr std::string_view kColumnFileFilter = "TARNO File (*.trn)|*.trn";

// How WriteColumnFile ended, when it did not throw.
struct ColumnFileSave {
  // False when the user cancelled the save dialog: nothing was created or
  // changed, and the other members are empty.
  bool saved = false;
  // The file kept: the dialog's answer after WithTrnExtension.
  std::string path;
  // Why the file stops short, in the user's words, when the record does not
  // fit the file's tables; empty for a complete file.
  std::string cut_short;
};

// Asks for the output file through ui.SaveDialog(kColumnFileFilter) and
// writes the column data file there.
//
// When the dialog returns the empty text (the user cancelled), nothing is
// created or changed. Otherwise the chosen path gets ".TRN" appended when it
// holds no full stop anywhere (WithTrnExtension), and the file of that name
// is replaced as a whole or not at all (file_target.h); the case file
// `case_path` (by whatever name or link it is reached) and anything but a
// regular file are refused.
//
// When the record does not fit the file's tables (a material feed at position
// 11 or later, a material product at position 21 or later, more than 11
// pump-arounds or 101 components, a table the readers never sized), the file
// holds every line up to the first one that cannot be written, and is kept;
// `cut_short` then says why it stops there.
//
// Any other failure after the name was accepted (a refused name, the file
// cannot be created, a write fails) throws Failure("cannot write <path>:
// <reason>"); an earlier file of that name is then intact and no temporary
// file is left.
ColumnFileSave WriteColumnFile(const CaseSummary& summary, const ColumnRecord& column,
                               Integer unit_type_code, const std::string& unit_type_name, Ui& ui,
                               const std::string& case_path = {});

// Writes sections A to M of the file into `target`, from its current column.
// Throws Failure as described above, from the record's tables or the target;
// what was written before the failure stays in the target.
void WriteColumnSections(PrintTarget& target, const CaseSummary& summary,
                         const ColumnRecord& column, Integer unit_type_code,
                         const std::string& unit_type_name);

// The file name rule of the save dialog's answer: `path` with ".TRN" appended
// when it holds no full stop anywhere, folder names included; otherwise
// `path` unchanged.
std::string WithTrnExtension(std::string path);

}  // namespace fenwold

#endif  // FENWOLD_DATAFILE_COLUMN_FILE_H_
