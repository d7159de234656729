#pragma once
// A slider reporting its logical position (WPARAM ZAV_CtrlId) on every
// scroll. A range given with the first end above the second (254 to 64) is
// inverted: the control gets the negated range and every position is negated
// on the way in and out, so that a vertical slider, whose top is its
// control minimum, shows the largest value at the top.

#include <cstdint>
#include <functional>

#include "ZAVLIB/Controls/ZAV_ReportTarget.h"

class ZAV_CSliderCtrl {
 public:
  // What the window shows, in the control's own numbers.
  struct ZAV_Track {
    std::function<void(std::int32_t controlMin, std::int32_t controlMax)> ZAV_ShowRange;
    std::function<void(std::int32_t controlPos)> ZAV_ShowPos;
  };

  explicit ZAV_CSliderCtrl(ZAV_Track track = {});

  // From code, no report. The position is shown only when it differs.
  void ZAV_SetRange(std::int32_t first, std::int32_t second);
  void ZAV_SetPos(std::int32_t logicalPos);

  // A scroll notification with the control's position.
  void ZAV_OnScroll(std::int32_t controlPos);

  std::int32_t ZAV_GetPos() const { return ZAV_Pos; }
  bool ZAV_IsInverted() const { return ZAV_Inverted; }
  std::int32_t ZAV_GetControlMin() const { return ZAV_ControlMin; }
  std::int32_t ZAV_GetControlMax() const { return ZAV_ControlMax; }
  std::int32_t ZAV_ToControl(std::int32_t logicalPos) const;
  std::int32_t ZAV_ToLogical(std::int32_t controlPos) const;

  ZAV_ReportTarget ZAV_PostMessagesHere;

 private:
  ZAV_Track ZAV_TrackShown;
  std::int32_t ZAV_First = 0;
  std::int32_t ZAV_Second = 100;
  bool ZAV_Inverted = false;
  std::int32_t ZAV_ControlMin = 0;
  std::int32_t ZAV_ControlMax = 100;
  std::int32_t ZAV_Pos = 0;
};
