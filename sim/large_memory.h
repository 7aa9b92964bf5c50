#ifndef FENWOLD_SIM_LARGE_MEMORY_H_
#define FENWOLD_SIM_LARGE_MEMORY_H_

// Memory for the few large blocks of an opened case (its nodes, its arrays),
// taken from the system whole. Where the system has huge pages it is asked for
// them, so that first touching a large case costs a few page faults instead
// of thousands (on a fresh process most of the time of opening a large case
// went to page faults).

#include <cstddef>
#include <memory_resource>

namespace fenwold::sim {

// At least `size` bytes, aligned to at least 4,096 bytes, zero-filled. Throws
// std::bad_alloc when the system has no memory left.
void* AllocateLarge(std::size_t size);
// Gives back what AllocateLarge(size) returned.
void FreeLarge(void* memory, std::size_t size) noexcept;

// Asks the system for huge pages for the memory [memory, memory + size) not
// yet touched, where it has them; a hint that may do nothing.
void AdviseHugePages(void* memory, std::size_t size) noexcept;

// An upstream for std::pmr::monotonic_buffer_resource: every block from
// AllocateLarge.
class LargeMemoryResource final : public std::pmr::memory_resource {
 private:
  void* do_allocate(std::size_t size, std::size_t alignment) override;
  void do_deallocate(void* memory, std::size_t size, std::size_t) override {
    FreeLarge(memory, size);
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
    return this == &other;
  }
};

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_LARGE_MEMORY_H_
