/*
 * Builds the Failure that every out-of-range table index throws.
 */
#include "record/table.h"

namespace fenwold::table_detail {

void OutOfRange(const char* table, long index, long last) {
  // A negative last marks an empty table, as before the first Redim.
  std::string range = last < 0 ? std::string("no entries") : "entries 0 to " + std::to_string(last);
  throw Failure("subscript out of range: " + std::string(table) + "(" + std::to_string(index) +
                ") outside " + range);
}

}  // namespace fenwold::table_detail
