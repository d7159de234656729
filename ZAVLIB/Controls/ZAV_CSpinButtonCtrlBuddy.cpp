/*
 * Steps and clamps the spin position. ZAV_OnArrow reports; the setters do not.
 */
#include "ZAVLIB/Controls/ZAV_CSpinButtonCtrlBuddy.h"

#include <algorithm>

std::int32_t ZAV_CSpinButtonCtrlBuddy::ZAV_IntoRange(std::int64_t value, std::int32_t first, std::int32_t second,
                                                     bool wrap) {
  const std::int32_t bottom = std::min(first, second);
  const std::int32_t top = std::max(first, second);
  // With range 0 to 100, 101 gives 0 when wrapping, else 100. A step of 10 from 95 wraps to 0, not
  // 5.
  if (value > top) {
    return wrap ? bottom : top;
  }
  if (value < bottom) {
    return wrap ? top : bottom;
  }
  return static_cast<std::int32_t>(value);
}

void ZAV_CSpinButtonCtrlBuddy::ZAV_SetRange(std::int32_t minimum, std::int32_t maximum) {
  ZAV_Min = minimum;
  ZAV_Max = maximum;
}

void ZAV_CSpinButtonCtrlBuddy::ZAV_OnArrow(bool up) {
  // With min 100 and max 0, the up arrow steps down. The 64-bit sum keeps position plus step from
  // overflowing.
  const bool increasing = up == (ZAV_Max >= ZAV_Min);
  const std::int64_t step = increasing ? ZAV_Step : -static_cast<std::int64_t>(ZAV_Step);
  ZAV_Pos = ZAV_IntoRange(static_cast<std::int64_t>(ZAV_Pos) + step, ZAV_Min, ZAV_Max, ZAV_Wrap);
  ZAV_PostMessagesHere.ZAV_Post(ZAV_Pos);
}
