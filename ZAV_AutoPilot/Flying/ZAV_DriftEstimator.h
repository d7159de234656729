#pragma once
// The wind the aircraft drifts with, measured from the position fixes:
// between two fixes the HUD's heading, speed and vertical speed reckon how
// far the aircraft went through the air; what the fixes show it went over
// the ground besides is the wind's (the track over the ground against the
// heading). With it, the aircraft's place between fixes and the heading that
// makes good a track. Pure arithmetic on the records' own time stamps; it
// keeps its own reckoning, so the position estimate the rest of the autopilot
// flies by stays as it is.
//
// Feet, knots, feet per minute, degrees (0 = north, clockwise), seconds.

class ZAV_DriftEstimator {
 public:
  // A fix. On the ground the wheels, not the wind, decide the track: no wind
  // is measured across a fix taken there.
  void ZAV_Fix(double time, double latitude, double longitude, bool onGround);
  // The motion a HUD record shows: true airspeed along the path, so the
  // vertical speed takes its share; on the ground the speed over it, and
  // the wind carries the aircraft nowhere.
  void ZAV_Motion(double time, double heading, double speed, double verticalSpeed, bool onGround);

  // Once two fixes far enough apart in the air have been compared.
  bool ZAV_HasWind() const { return ZAV_NWindSamples > 0; }
  // Knots the air moves toward the north and the east (0 before it is known).
  double ZAV_WindNorth() const { return ZAV_WindNorthKnots; }
  double ZAV_WindEast() const { return ZAV_WindEastKnots; }

  // From the first fix: the last fix moved on by the reckoning through the
  // air and by the wind over the time since spent in the air.
  bool ZAV_HasPosition() const { return ZAV_HasFix; }
  double ZAV_GetLatitude() const;
  double ZAV_GetLongitude() const;

 private:
  // The reckoning moved on to `time` at the present velocity.
  void ZAV_ReckonTo(double time);

  bool ZAV_HasFix = false;
  double ZAV_FixTime = 0.0;
  double ZAV_FixLatitude = 0.0;
  double ZAV_FixLongitude = 0.0;
  double ZAV_SinceFixNorth = 0.0;  // feet through the air since the fix
  double ZAV_SinceFixEast = 0.0;

  // The fix the next wind sample is measured from, and the way through the air since.
  bool ZAV_HasReference = false;
  double ZAV_ReferenceTime = 0.0;
  double ZAV_ReferenceLatitude = 0.0;
  double ZAV_ReferenceLongitude = 0.0;
  double ZAV_SinceReferenceNorth = 0.0;
  double ZAV_SinceReferenceEast = 0.0;

  bool ZAV_HasMotion = false;
  double ZAV_ReckonedUntil = 0.0;
  double ZAV_VelocityNorth = 0.0;  // feet per second through the air
  double ZAV_VelocityEast = 0.0;
  double ZAV_PreviousVelocityNorth = 0.0;  // of the motion before, or the latest once reckoned on
  double ZAV_PreviousVelocityEast = 0.0;
  bool ZAV_OnGround = false;
  double ZAV_AirborneSinceFix = 0.0;  // seconds

  int ZAV_NWindSamples = 0;
  double ZAV_WindNorthKnots = 0.0;
  double ZAV_WindEastKnots = 0.0;
};

// The heading that makes good `track` at `airspeed` knots through the air in
// the wind given (knots toward north and east): into the wind by as much as
// its part across the track needs. A wind across faster than most of the
// airspeed is met at the steepest angle the aircraft can hold.
double ZAV_HeadingForTrack(double track, double airspeed, double windNorth, double windEast);
