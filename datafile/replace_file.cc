/*
 * Writes a whole byte string as one joined text item through a file print target, then commits it
 * with Close.
 */
#include "datafile/replace_file.h"

#include "datafile/file_target.h"
#include "datafile/print_line.h"

namespace fenwold {

void ReplaceFile(const std::string& path, std::string_view bytes) {
  FilePrintTarget target(path);
  PrintLine(target, {TextItem(bytes, Separator::kJoin)});
  target.Close();
}

}  // namespace fenwold
