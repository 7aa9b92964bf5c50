#include <windows.h>

#include <new>

#include "sim/large_memory.h"

namespace fenwold::sim {

// Plain committed pages: large pages on Windows need a privilege that a
// desktop user does not have.
void* AllocateLarge(std::size_t size) {
  void* memory = ::VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void FreeLarge(void* memory, std::size_t) noexcept { ::VirtualFree(memory, 0, MEM_RELEASE); }

void AdviseHugePages(void*, std::size_t) noexcept {}

}  // namespace fenwold::sim
