#pragma once
// A setting that remembers when it was last set, as a number from one
// process-wide counter: of two settings the one with the higher stamp was set
// later, and a copy whose stamp is unchanged has not been set again since.
// Stamp 0 means never set.

#include <cstdint>

#include "ZAVLIB/ZAV_InterlockedLong.h"

// Only ever incremented; its interlocked increment makes every stamp unique.
inline constinit ZAV_InterlockedLong ZAV_TheStampCounter{0};

template <class T>
class ZAV_StampedValue {
 public:
  ZAV_StampedValue() = default;
  // A value that was never set: stamp 0.
  explicit ZAV_StampedValue(const T& value) : ZAV_Value(value) {}

  // The value first, then the stamp: a stamp is never newer than its value.
  void ZAV_Set(const T& value) {
    ZAV_Value = value;
    ZAV_Stamp.ZAV_Set(ZAV_TheStampCounter.ZAV_Increment());
  }
  const T& ZAV_GetTheValue() const { return ZAV_Value; }
  std::int32_t ZAV_GetStamp() const { return ZAV_Stamp.ZAV_GetTheValue(); }

  friend bool operator==(const ZAV_StampedValue& a, const ZAV_StampedValue& b) {
    return a.ZAV_Value == b.ZAV_Value && a.ZAV_GetStamp() == b.ZAV_GetStamp();
  }

  // Takes the other copy's value and stamp when its stamp is newer; gives
  // whether it did.
  bool ZAV_TakeIfNewer(const ZAV_StampedValue& other) {
    const std::int32_t otherStamp = other.ZAV_GetStamp();
    if (otherStamp <= ZAV_GetStamp()) {
      return false;
    }
    ZAV_Value = other.ZAV_Value;
    ZAV_Stamp.ZAV_Set(otherStamp);
    return true;
  }

 private:
  T ZAV_Value{};
  ZAV_InterlockedLong ZAV_Stamp;
};
