#pragma once
// The spin button beside an entry: each arrow step adds the step to ZAV_Pos,
// brings it into the range and reports it (WPARAM ZAV_CtrlId, LPARAM the new
// ZAV_Pos). Out of range means a jump to the other end when wrapping, else
// the nearer end: not arithmetic modulo the range.

#include <cstdint>

#include "ZAVLIB/Controls/ZAV_ReportTarget.h"

class ZAV_CSpinButtonCtrlBuddy {
 public:
  // `value` brought into the range between `first` and `second` (either may
  // be the larger): above the top it becomes the bottom when wrapping, else
  // the top; below the bottom the top when wrapping, else the bottom.
  static std::int32_t ZAV_IntoRange(std::int64_t value, std::int32_t first, std::int32_t second, bool wrap);

  // The up arrow increases the value when ZAV_Max is above ZAV_Min (and
  // decreases it when the range is given the other way round).
  void ZAV_SetRange(std::int32_t minimum, std::int32_t maximum);
  void ZAV_SetWrap(bool wrap) { ZAV_Wrap = wrap; }
  void ZAV_SetStep(std::int32_t step) { ZAV_Step = step; }
  // From code: no report.
  void ZAV_SetPos(std::int32_t pos) { ZAV_Pos = pos; }

  void ZAV_OnArrow(bool up);

  std::int32_t ZAV_GetPos() const { return ZAV_Pos; }
  std::int32_t ZAV_GetMin() const { return ZAV_Min; }
  std::int32_t ZAV_GetMax() const { return ZAV_Max; }
  bool ZAV_GetWrap() const { return ZAV_Wrap; }

  ZAV_ReportTarget ZAV_PostMessagesHere;

 private:
  std::int32_t ZAV_Min = 0;
  std::int32_t ZAV_Max = 100;
  bool ZAV_Wrap = false;
  std::int32_t ZAV_Step = 1;
  std::int32_t ZAV_Pos = 0;
};
