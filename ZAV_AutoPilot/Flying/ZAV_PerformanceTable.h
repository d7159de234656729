#pragma once
// What the flying thread needs to know of each aircraft type, one row per
// aircraft index of the command record: 0 "SR22", 1 "F-16", 2 "Other".
// Units: degrees, knots, feet, feet per minute, feet per minute per second.

struct ZAV_PerformanceRow {
  double ZAV_MaximumBank;               // limits the heading controller and the bank target
  double ZAV_FinalApproachSpeed;        // at the threshold
  double ZAV_InitialApproachSpeed;      // far out
  double ZAV_MaximumClimbRate;          // upper limit of the vertical-speed target
  double ZAV_MaximumDescentRate;        // lower limit (negative)
  double ZAV_ClimbOutSpeed;             // flown during take-off
  double ZAV_ClimbOutVerticalSpeed;     // flown during take-off
  double ZAV_CircuitLevelOffHeight;     // above the start, where a circuit's take-off ends
  double ZAV_VerticalSpeedRateLimitUp;  // smoothing of altitude and vertical speed
  double ZAV_VerticalSpeedRateLimitDown;
  // The aided approach's flare (ZAV_FlareShape): the sink onto the runway
  // (negative), how fast the vertical-speed hold brings the sink down (feet
  // per minute per second) and how far behind its target it follows (s).
  double ZAV_TouchDownVerticalSpeed;
  double ZAV_FlareChangeRate;
  double ZAV_FlareLag;
};

inline constexpr int ZAV_NAIRCRAFT = 3;

// The row of an aircraft index; an index outside 0 ... 2 ends the program.
const ZAV_PerformanceRow& ZAV_GetPerformanceRow(int aircraft);
