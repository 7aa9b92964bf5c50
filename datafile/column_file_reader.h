#ifndef FENWOLD_DATAFILE_COLUMN_FILE_READER_H_
#define FENWOLD_DATAFILE_COLUMN_FILE_READER_H_

// Reading a column data file (.trn) back: the strict reader of what
// WriteColumnSections writes (column_file.h).
//
// The reader follows the writer's layout line by line: section order and
// headings, every key, the counts CSM_NumComponents, CSM_NumStages,
// CSM_NumFeeds, CSM_NumProducts and CSM_NumPumpArounds against the lines that
// follow, the stage, component and running numbers of every line, CR LF line
// ends, print zones, and numbers in the exact print form of print_line.h (so
// ".5", never "0.5"; "1E-05", never ".00001"). Names are read back from
// Windows-1252 (file_text.h).
//
// Every fault carries its 1-based line number and a message saying what was
// expected there. A line whose key or heading is not the expected one, a
// count that does not parse or lies outside its table, a last line without
// its line end and the end of the file where a line is expected stop the
// reading: where every later line stands depends on them. A fault inside a
// line (a number, a separator, a stage number, a name, a line ended by LF
// only) is noted and the reading goes on with the next line; the values the
// line did not give stay 0 or empty. A fault inside a line that was met on an
// earlier line (the same thing expected, whatever the numbers) is not listed
// again: the first one says on how many more lines it was met, and a file
// whose every line ends in LF only gets the one fault "the file's lines end in
// LF only; ..." for the whole file. After kMaxFaults faults of different kinds
// the reading stops. An empty file, and one that does not begin as a column
// data file and holds binary data, get one fault for the whole file.
//
// Round trip: a file the writer wrote reads without a fault, and writing what
// was read (WriteColumnSections with summary, column, unit_type_code and
// unit_type_name) gives the same bytes. What the file does not keep is not
// restored: energy feeds and products are not in it, so Feeds holds the
// material feeds only (NumFeeds == NumMaterialFeeds, every Kind "MATERIAL",
// FeedStage(i) the stage of Feeds(i)), and the same for products.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "record/case_summary.h"
#include "record/column_record.h"
#include "sim/integer.h"

namespace fenwold {

inline constexpr int kMaxFaults = 20;

struct ColumnFileFault {
  int line = 0;  // 1-based; 0 for the file as a whole
  std::string message;
  bool operator==(const ColumnFileFault&) const = default;
};

// Where the repeated lines of a file begin, so that a message about a value
// can name its line: stage k (0-based) of stage block b stands on line
// stage_blocks[b] + k, component c of stage k on stage_compositions + k *
// NumComponents + c, and so on. Each is the line the block's first entry
// stands on, or would stand on when the block is empty.
struct ColumnFileLines {
  int component_names = 0;
  int heat_duties = 0;
  int stage_blocks[7] = {};    // the blocks of the stage by stage information, in file order
  int stage_compositions = 0;  // stage 1, component 1
  int pump_arounds = 0;        // the name line of the first; nine lines each
  int feeds = 0;               // the name line of the first; five lines each
  int feed_compositions = 0;   // the heading line of the first feed's compositions
  int products = 0;
  int product_compositions = 0;
};

// What a column data file holds, as the writer was handed it.
struct ColumnFileData {
  CaseSummary summary;  // RunId, RunDate, NumBlocks, NumStreams
  ColumnRecord column;
  Integer unit_type_code = 0;
  std::string unit_type_name;
  ColumnFileLines lines;
};

struct ColumnFileReading {
  ColumnFileData data;                  // meaningful only as far as the reading went
  std::vector<ColumnFileFault> faults;  // in line order
  bool ok() const { return faults.empty(); }
};

// Reads the bytes of a whole file.
ColumnFileReading ReadColumnFile(std::string_view bytes);

// The largest column data file that is read: 512 MiB, fifty times the largest
// column met so far (1,000 stages and 101 components make 10.6 MB).
inline constexpr std::uintmax_t kMaxColumnFileBytes = std::uintmax_t{512} << 20;

// Reads the file at `path`. A file that is missing gives the one fault "the
// file is not there (...)" at line 0, and one that cannot be read (not a
// regular file, such as a FIFO or a device that could block or never end,
// larger than kMaxColumnFileBytes, or refused by the system) the one fault
// "the file cannot be read: <the reason>".
ColumnFileReading ReadColumnFileAt(const std::string& path);

}  // namespace fenwold

#endif  // FENWOLD_DATAFILE_COLUMN_FILE_READER_H_
