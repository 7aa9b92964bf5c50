#ifndef FENWOLD_RECORD_TABLE_H_
#define FENWOLD_RECORD_TABLE_H_

// The two kinds of table of the column record. Every index is tested against
// the table's range: an index outside it throws Failure naming the table and
// the index, and nothing is read or written.

#include <array>
#include <string>
#include <vector>

#include "sim/failure.h"
#include "sim/integer.h"

namespace fenwold {

namespace table_detail {
[[noreturn]] void OutOfRange(const char* table, long index, long last);
}  // namespace table_detail

// Entries 0 to N - 1 for the whole run; never cleared as a whole.
template <typename T, int N>
class FixedTable {
 public:
  explicit FixedTable(const char* name) : name_(name), entries_{} {}

  T& at(long index) { return entries_[Checked(index)]; }
  const T& at(long index) const { return entries_[Checked(index)]; }
  static constexpr int size() { return N; }

 private:
  std::size_t Checked(long index) const {
    if (index < 0 || index >= N) table_detail::OutOfRange(name_, index, N - 1);
    return static_cast<std::size_t>(index);
  }
  const char* name_;
  std::array<T, N> entries_;
};

// Entries 0 to count + 1 after Redim(count); no entries before the first Redim.
template <typename T>
class DynamicTable {
 public:
  explicit DynamicTable(const char* name) : name_(name) {}

  // Discards every entry and makes entries 0 to count + 1, all texts empty and
  // all numbers 0. A negative count fails like any index outside the range.
  // The table takes its final size at once: each entry is made in its place
  // (no entry copied from a blank one), in the memory the table already holds
  // when that is large enough.
  void Redim(Integer count) {
    const long size = static_cast<long>(count) + 2;
    if (size < 1) table_detail::OutOfRange(name_, size - 1, -1);
    entries_.clear();
    entries_.resize(static_cast<std::size_t>(size));
  }

  T& at(long index) { return entries_[Checked(index)]; }
  const T& at(long index) const { return entries_[Checked(index)]; }
  // Number of entries: count + 2 after Redim(count), 0 before the first Redim.
  long size() const { return static_cast<long>(entries_.size()); }

 private:
  std::size_t Checked(long index) const {
    if (index < 0 || index >= size()) table_detail::OutOfRange(name_, index, size() - 1);
    return static_cast<std::size_t>(index);
  }
  const char* name_;
  std::vector<T> entries_;
};

}  // namespace fenwold

#endif  // FENWOLD_RECORD_TABLE_H_
