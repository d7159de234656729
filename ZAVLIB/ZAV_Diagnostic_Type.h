#pragma once
// A value that may be absent: a HUD figure that was not read, a COM interface
// value not yet received. Test ZAV_HasAValue() before reading; reading an
// absent value is a broken invariant.

#include "ZAVLIB/ZAV_Check.h"

template <class T>
class ZAV_Diagnostic_Type {
 public:
  ZAV_Diagnostic_Type() = default;

  void ZAV_Set(const T& value) {
    ZAV_Value = value;
    ZAV_HasAValueFlag = true;
  }
  bool ZAV_HasAValue() const { return ZAV_HasAValueFlag; }
  T ZAV_GetTheValue() const {
    ZAV_CHECK(ZAV_HasAValueFlag);
    return ZAV_Value;
  }

 private:
  bool ZAV_HasAValueFlag = false;
  T ZAV_Value{};
};
