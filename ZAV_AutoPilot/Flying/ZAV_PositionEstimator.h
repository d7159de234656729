#pragma once
// Where the aircraft is between automation fixes: each fix sets the estimate,
// each HUD record moves it on by the HUD's speed, heading and vertical speed
// over the time since the previous estimate. Pure arithmetic; the records'
// own time stamps measure the time.

#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"

class ZAV_PositionEstimator {
 public:
  // A record with altitude, latitude and longitude: a fix. Gives whether it
  // was one.
  bool ZAV_COMUpdate(const ZAV_APIValues& values);
  // A record with altitude, heading, speed and vertical speed: the motion
  // to dead-reckon with. Gives whether it was one.
  bool ZAV_HUDUpdate(const ZAV_Thread_HUD_Stuff& record);

  // No estimate before the first fix.
  bool ZAV_HasEstimate() const { return ZAV_HasFix; }
  double ZAV_GetAltitude() const { return ZAV_Altitude; }
  double ZAV_GetLatitude() const { return ZAV_Latitude; }
  double ZAV_GetLongitude() const { return ZAV_Longitude; }

 private:
  void ZAV_MoveTo(double time);

  bool ZAV_HasFix = false;
  double ZAV_EstimateTime = 0.0;  // seconds, of the last fix or estimate
  double ZAV_Altitude = 0.0;      // feet
  double ZAV_Latitude = 0.0;      // degrees
  double ZAV_Longitude = 0.0;     // degrees

  // The latest HUD motion: degrees, knots, feet per minute.
  double ZAV_Heading = 0.0;
  double ZAV_Speed = 0.0;
  double ZAV_VerticalSpeed = 0.0;
};
