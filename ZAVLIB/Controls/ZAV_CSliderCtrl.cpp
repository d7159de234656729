/*
 * Translates between the logical positions callers use and the control's own numbers, negating
 * both when the range is inverted. ZAV_SetRange decides the inversion and re-shows the current
 * position in the new numbering, so positions set before it are shown again afterwards.
 */
#include "ZAVLIB/Controls/ZAV_CSliderCtrl.h"

#include <limits>
#include <utility>

namespace {

// -INT32_MIN does not exist; the nearest value stands for it.
std::int32_t Negated(std::int32_t value) {
  return value == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -value;
}

}  // namespace

ZAV_CSliderCtrl::ZAV_CSliderCtrl(ZAV_Track track) : ZAV_TrackShown(std::move(track)) {}

void ZAV_CSliderCtrl::ZAV_SetRange(std::int32_t first, std::int32_t second) {
  ZAV_First = first;
  ZAV_Second = second;
  ZAV_Inverted = first > second;
  // A range of 254 to 64 gives a control range of -254 to -64, and logical 100 shows as -100.
  ZAV_ControlMin = ZAV_Inverted ? Negated(first) : first;
  ZAV_ControlMax = ZAV_Inverted ? Negated(second) : second;
  if (ZAV_TrackShown.ZAV_ShowRange) {
    ZAV_TrackShown.ZAV_ShowRange(ZAV_ControlMin, ZAV_ControlMax);
  }
  if (ZAV_TrackShown.ZAV_ShowPos) {
    ZAV_TrackShown.ZAV_ShowPos(ZAV_ToControl(ZAV_Pos));
  }
}

void ZAV_CSliderCtrl::ZAV_SetPos(std::int32_t logicalPos) {
  if (logicalPos == ZAV_Pos) {
    return;
  }
  ZAV_Pos = logicalPos;
  if (ZAV_TrackShown.ZAV_ShowPos) {
    ZAV_TrackShown.ZAV_ShowPos(ZAV_ToControl(ZAV_Pos));
  }
}

void ZAV_CSliderCtrl::ZAV_OnScroll(std::int32_t controlPos) {
  ZAV_Pos = ZAV_ToLogical(controlPos);
  // Reported on every scroll, even when the position did not change.
  ZAV_PostMessagesHere.ZAV_Post(ZAV_Pos);
}

std::int32_t ZAV_CSliderCtrl::ZAV_ToControl(std::int32_t logicalPos) const {
  return ZAV_Inverted ? Negated(logicalPos) : logicalPos;
}

std::int32_t ZAV_CSliderCtrl::ZAV_ToLogical(std::int32_t controlPos) const {
  return ZAV_Inverted ? Negated(controlPos) : controlPos;
}
