#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

// Pixel storage that starts zeroed without being written: large blocks are
// fresh pages from the kernel, which zeroes a page when it is first touched,
// so a screen-sized bitmap of which a few tiles are read costs those tiles.
// Elements made without a value are left as the memory has them (zero).
template <class T>
struct ZeroedAllocator {
  using value_type = T;
  static constexpr std::size_t kPagesFrom = std::size_t{1} << 20;

  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    void* block = nullptr;
    if (bytes >= kPagesFrom) {
      block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (block == MAP_FAILED) throw std::bad_alloc();
    } else {
      block = std::calloc(n == 0 ? 1 : n, sizeof(T));
      if (block == nullptr) throw std::bad_alloc();
    }
    return static_cast<T*>(block);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= kPagesFrom) {
      munmap(p, bytes);
    } else {
      std::free(p);
    }
  }

  template <class U>
  void construct(U* p) noexcept {
    static_assert(std::is_trivially_default_constructible_v<U>);
    (void)p;  // already zero
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  template <class U>
  bool operator==(const ZeroedAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace platform
