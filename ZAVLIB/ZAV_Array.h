#pragma once
// A fixed-size array of plain data, allocated once, every access checked.
// Elements are not initialised beyond what T's own default initialisation does.

#include <cstdint>
#include <utility>

#include "ZAVLIB/ZAV_Check.h"

template <class T>
class ZAV_Array {
 public:
  ZAV_Array() = default;
  ZAV_Array(const ZAV_Array&) = delete;
  ZAV_Array& operator=(const ZAV_Array&) = delete;
  ZAV_Array(ZAV_Array&& other) noexcept
      : ZAV_NElements(std::exchange(other.ZAV_NElements, 0)),
        ZAV_pTheElements(std::exchange(other.ZAV_pTheElements, nullptr)) {}
  ZAV_Array& operator=(ZAV_Array&& other) noexcept {
    if (this != &other) {
      delete[] ZAV_pTheElements;
      ZAV_NElements = std::exchange(other.ZAV_NElements, 0);
      ZAV_pTheElements = std::exchange(other.ZAV_pTheElements, nullptr);
    }
    return *this;
  }
  virtual ~ZAV_Array() { delete[] ZAV_pTheElements; }

  // Once per array: allocating a non-empty array is a broken invariant.
  void ZAV_Allocate(std::int32_t NElements) {
    ZAV_CHECK(ZAV_NElements == 0);
    ZAV_CHECK(ZAV_pTheElements == nullptr);
    ZAV_CHECK(NElements >= 0);
    ZAV_NElements = NElements;
    ZAV_pTheElements = NElements > 0 ? new T[static_cast<std::size_t>(NElements)] : nullptr;
  }

  std::int32_t ZAV_GetNElements() const { return ZAV_NElements; }

  const T& operator[](std::int32_t ElementN) const {
    ZAV_CHECK(ElementN >= 0 && ElementN < ZAV_NElements);
    return ZAV_pTheElements[ElementN];
  }
  T& operator[](std::int32_t ElementN) {
    ZAV_CHECK(ElementN >= 0 && ElementN < ZAV_NElements);
    return ZAV_pTheElements[ElementN];
  }

  // The whole block, for bulk copies (pixels); null while empty.
  T* ZAV_GetThePointer() { return ZAV_pTheElements; }
  const T* ZAV_GetThePointer() const { return ZAV_pTheElements; }

 private:
  std::int32_t ZAV_NElements = 0;
  T* ZAV_pTheElements = nullptr;
};
