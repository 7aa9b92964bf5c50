#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "sim/large_memory.h"

namespace fenwold::sim {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Sizes of a huge page and more are taken in whole huge pages: the rest of the
// last one, never touched, costs no memory.
std::size_t Mapped(std::size_t size) {
  return size < kHugePage ? size : (size + kHugePage - 1) & ~(kHugePage - 1);
}

}  // namespace

void* AllocateLarge(std::size_t asked) {
  const std::size_t size = Mapped(asked);
  if (size < kHugePage) {
    void* memory =
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return memory;
  }
  // Huge pages need 2 MiB-aligned memory: map a huge page more and give back
  // the ends.
  const std::size_t mapped = size + kHugePage;
  void* region =
      ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (region == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(region);
  const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = start + mapped;
  if (aligned > start) ::munmap(region, aligned - start);
  if (end > aligned + size) ::munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
  void* memory = reinterpret_cast<void*>(aligned);
  ::madvise(memory, size, MADV_HUGEPAGE);  // a hint: without huge pages it is plain memory
  return memory;
}

void FreeLarge(void* memory, std::size_t size) noexcept { ::munmap(memory, Mapped(size)); }

void AdviseHugePages(void* memory, std::size_t size) noexcept {
  // Only whole huge pages inside the range can be huge.
  const auto start = reinterpret_cast<std::uintptr_t>(memory);
  const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = (start + size) & ~(kHugePage - 1);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace fenwold::sim
