#pragma once
// A growable array whose elements are constructed in place. Slots beyond the
// ones in use are all zero bytes. Elements move when the array grows, so keep
// no pointer to an element across an addition.

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "ZAVLIB/ZAV_Check.h"

template <class T>
class ZAV_VArrayWithConstructor {
 public:
  ZAV_VArrayWithConstructor() = default;
  ZAV_VArrayWithConstructor(const ZAV_VArrayWithConstructor&) = delete;
  ZAV_VArrayWithConstructor& operator=(const ZAV_VArrayWithConstructor&) = delete;
  virtual ~ZAV_VArrayWithConstructor() {
    ZAV_RemoveAll();
    ::operator delete (ZAV_pTheElements, std::align_val_t{alignof(T)});
    ZAV_pTheElements = nullptr;
    ZAV_NElementsAllocated = 0;
  }

  // Appends NElements default-constructed elements; gives the first of them.
  T* ZAV_Add(std::int32_t NElements = 1) {
    ZAV_CHECK(NElements >= 0);
    const std::int32_t firstN = ZAV_NElementsUsed;
    ZAV_NElementsUsed += NElements;
    if (ZAV_NElementsUsed > ZAV_NElementsAllocated) {
      ZAV_Grow(ZAV_NElementsUsed * 11 / 10 + 10, firstN);
    }
    for (std::int32_t n = firstN; n < ZAV_NElementsUsed; ++n) {
      T* pElement = ZAV_pTheElements + n;
      for (std::size_t i = 0; i < sizeof(T); ++i) {
        ZAV_CHECK(reinterpret_cast<const char*>(pElement)[i] == 0);
      }
      new (pElement) T();
    }
    return ZAV_pTheElements + firstN;
  }

  std::int32_t ZAV_GetNUsed() const { return ZAV_NElementsUsed; }
  std::int32_t ZAV_GetNAllocated() const { return ZAV_NElementsAllocated; }

  // Only elements in use: the slot past the last one may lie outside the block.
  T& operator[](std::int32_t ElementN) { return ZAV_pTheElements[ZAV_CheckIndex(ElementN)]; }
  const T& operator[](std::int32_t ElementN) const { return ZAV_pTheElements[ZAV_CheckIndex(ElementN)]; }

  // Destroys every element in use, in index order, and zeroes their slots;
  // the block stays for later additions.
  void ZAV_RemoveAll() {
    for (std::int32_t n = 0; n < ZAV_NElementsUsed; ++n) {
      ZAV_pTheElements[n].~T();
      std::memset(static_cast<void*>(ZAV_pTheElements + n), 0, sizeof(T));
    }
    ZAV_NElementsUsed = 0;
  }

 private:
  std::int32_t ZAV_CheckIndex(std::int32_t ElementN) const {
    ZAV_CHECK(ElementN >= 0 && ElementN < ZAV_NElementsUsed);
    return ElementN;
  }

  // A zero-filled block of NSlots; the first NLive elements move into it.
  void ZAV_Grow(std::int32_t NSlots, std::int32_t NLive) {
    T* pNew =
        static_cast<T*>(::operator new (sizeof(T) * static_cast<std::size_t>(NSlots), std::align_val_t{alignof(T)}));
    std::memset(static_cast<void*>(pNew), 0, sizeof(T) * static_cast<std::size_t>(NSlots));
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (ZAV_pTheElements != nullptr) {
        std::memcpy(static_cast<void*>(pNew), ZAV_pTheElements, sizeof(T) * static_cast<std::size_t>(NLive));
      }
    } else {
      // An element that knows its own address (a string's short buffer) must
      // be moved by its constructor, not by its bytes.
      for (std::int32_t n = 0; n < NLive; ++n) {
        new (pNew + n) T(std::move(ZAV_pTheElements[n]));
        ZAV_pTheElements[n].~T();
      }
    }
    ::operator delete (ZAV_pTheElements, std::align_val_t{alignof(T)});
    ZAV_pTheElements = pNew;
    ZAV_NElementsAllocated = NSlots;
  }

  T* ZAV_pTheElements = nullptr;
  std::int32_t ZAV_NElementsUsed = 0;
  std::int32_t ZAV_NElementsAllocated = 0;
};
