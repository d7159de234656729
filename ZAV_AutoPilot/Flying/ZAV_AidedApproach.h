#pragma once
// The approach as the "Aided approach" option flies it (ZAV_AidedApproachEnabled),
// apart from the landing sequence that applies its orders. From where the
// landing starts it either flies the approach at once or first joins the
// final (ZAV_FinalJoin) at the altitude it started at (or, if that is below
// the glide path where the join meets it, at the glide path's). On the final
// it flies the vertical path, speeds and markers of ZAV_ApproachStep, the
// glide path's angles over the ground; the centre line by bank toward a point
// ahead, the wind the position fixes show (ZAV_DriftEstimator) in the track;
// on the wheels the approach's course guidance; and from the flare's height
// over the runway the flare (ZAV_Flare) instead of the designed 50 feet per
// minute past the threshold.
//
// Phases: join, final. Feet, knots, feet per minute, degrees.

#include "ZAV_AutoPilot/Flying/ZAV_ApproachGuidance.h"
#include "ZAV_AutoPilot/Flying/ZAV_FinalJoin.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceStep.h"

struct ZAV_AidedOrders {
  double ZAV_Heading;
  double ZAV_BeforeThreshold;  // feet, negative past it: the marker zone and the time to the threshold
  int ZAV_MarkerZone;
  bool ZAV_Hold;             // hold ZAV_HoldAltitude
  double ZAV_HoldAltitude;   // feet: the landing's start, or the glide path's where a join meets it if higher
  double ZAV_VerticalSpeed;  // when not holding
  double ZAV_SpeedBefore;    // the approach speed is the one this far before the threshold
  bool ZAV_ByBank;           // along the centre line in the air: fly ZAV_Bank (the heading is what it makes)
  double ZAV_Bank;           // degrees, right positive
};

class ZAV_AidedApproach {
 public:
  static constexpr int ZAV_AIDED_JOIN = 1;
  static constexpr int ZAV_AIDED_FINAL = 2;

  // The landing's first step: whether to join, and how.
  void ZAV_Begin(const ZAV_SequenceStep& step, const ZAV_Runway& runway);
  ZAV_AidedOrders ZAV_Step(const ZAV_SequenceStep& step, const ZAV_Runway& runway);

 private:
  int ZAV_Phase = ZAV_AIDED_FINAL;
  ZAV_JoinPlan ZAV_Plan{};
  bool ZAV_LiningUp = false;
  double ZAV_HoldAltitude = 0.0;
  int ZAV_ApproachPhase = ZAV_APPROACH_START;
  bool ZAV_Flaring = false;
};
