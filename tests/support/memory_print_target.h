#ifndef FENWOLD_TESTS_SUPPORT_MEMORY_PRINT_TARGET_H_
#define FENWOLD_TESTS_SUPPORT_MEMORY_PRINT_TARGET_H_

// A print target whose bytes collect in a string, for tests and benchmarks:
// what a writer writes, byte for byte, without a file.

#include <cstddef>
#include <string>
#include <string_view>

#include "datafile/print_line.h"

namespace fenwold {

class MemoryPrintTarget : public PrintTarget {
 public:
  MemoryPrintTarget() = default;
  // Collects `buffer_size` bytes before handing them to the string, so that a
  // test can make a statement cross the end of the buffer.
  explicit MemoryPrintTarget(std::size_t buffer_size) : PrintTarget(buffer_size) {}

  // Everything written so far, the buffer flushed first.
  const std::string& contents() {
    Flush();
    return contents_;
  }

 protected:
  void WriteToSink(std::string_view bytes) override { contents_.append(bytes); }

 private:
  std::string contents_;
};

}  // namespace fenwold

#endif  // FENWOLD_TESTS_SUPPORT_MEMORY_PRINT_TARGET_H_
