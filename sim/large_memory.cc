#include "sim/large_memory.h"

#include <new>

namespace fenwold::sim {

void* LargeMemoryResource::do_allocate(std::size_t size, std::size_t alignment) {
  if (alignment > 4096) throw std::bad_alloc();  // never asked for by the arena
  return AllocateLarge(size);
}

}  // namespace fenwold::sim
