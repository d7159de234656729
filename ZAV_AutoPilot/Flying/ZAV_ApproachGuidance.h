#pragma once
// The arithmetic of one approach step, apart from the landing sequence that
// applies it: where the aircraft is against the runway threshold, the
// heading onto the extended centre line, the marker zone, and the vertical
// order along a 3-degree glide path to an aim point 50 feet above the
// threshold, chosen by the approach phase.
//
// Feet, knots, feet per minute, degrees (0 = north, clockwise).

// The runway as the landing knows it: the threshold and the landing direction.
struct ZAV_Runway {
  double ZAV_Latitude;
  double ZAV_Longitude;
  double ZAV_Altitude;  // elevation of the threshold
  double ZAV_Heading;
};

// Marker zones by the distance before the threshold: outer 6600 ... 7800 m,
// middle 800 ... 1400 m, inner up to 300 m; none elsewhere and past it.
inline constexpr int ZAV_MARKER_NONE = 0;
inline constexpr int ZAV_MARKER_OUTER = 1;
inline constexpr int ZAV_MARKER_MIDDLE = 2;
inline constexpr int ZAV_MARKER_INNER = 3;
int ZAV_MarkerZone(double feetBeforeThreshold);

// Approach phases: 0 not yet judged; 1 above the glide path, descending onto
// it; 2 below it, holding the altitude the approach started at; 3 on it.
inline constexpr int ZAV_APPROACH_START = 0;
inline constexpr int ZAV_APPROACH_ABOVE = 1;
inline constexpr int ZAV_APPROACH_BELOW = 2;
inline constexpr int ZAV_APPROACH_ON_GLIDE_PATH = 3;

// Offset of a position from the threshold on a flat earth, feet east and north.
struct ZAV_RunwayOffset {
  double ZAV_East;
  double ZAV_North;
};
ZAV_RunwayOffset ZAV_OffsetFromRunway(const ZAV_Runway& runway, double latitude, double longitude);

// The glide path's altitude at `distance` feet from the threshold.
double ZAV_GlidePathAltitude(double runwayAltitude, double distance);
// Degrees from the aircraft down to the aim point (negative while above it).
double ZAV_AngleToAimPoint(double altitude, double runwayAltitude, double distance);
// The flight-path angle that steers onto the 3-degree line from above:
// course guidance in the vertical plane. Degrees, negative descending.
double ZAV_DescentAngle(double heightAboveRunway, double distance);

// One phase step: the phase after it, and either "hold the start altitude"
// or the flight-path angle to fly.
struct ZAV_ApproachVertical {
  int ZAV_Phase;
  bool ZAV_Hold;
  double ZAV_FlightPathAngle;  // degrees, when not holding
};
ZAV_ApproachVertical ZAV_ApproachPhaseStep(int phase, double altitude, double glidePathAltitude, double angleToAimPoint,
                                           double descentAngle);

// Feet per minute that fly `angle` degrees at `speed` knots.
double ZAV_VerticalSpeedForAngle(double speed, double angle);

// Where the aircraft is, and what it reads, for one approach step.
struct ZAV_ApproachPosition {
  double ZAV_Latitude;          // estimated
  double ZAV_Longitude;         // estimated
  double ZAV_Altitude;          // estimated
  double ZAV_MeasuredAltitude;  // from the HUD
  double ZAV_MeasuredSpeed;     // from the HUD
};

struct ZAV_ApproachOrders {
  double ZAV_Heading;
  double ZAV_BeforeThreshold;  // feet, negative past the threshold
  int ZAV_MarkerZone;
  bool ZAV_PastThreshold;    // then: sink at ZAV_VerticalSpeed (-50)
  int ZAV_Phase;             // unchanged past the threshold
  bool ZAV_Hold;             // hold the approach's start altitude
  double ZAV_VerticalSpeed;  // feet per minute, when not holding
};
ZAV_ApproachOrders ZAV_ApproachStep(const ZAV_Runway& runway, const ZAV_ApproachPosition& position, int phase);

// The approach speed: `initialSpeed` far out, falling linearly to
// `finalSpeed` at the threshold, and that beyond it.
double ZAV_ApproachSpeed(double feetBeforeThreshold, double finalSpeed, double initialSpeed);
// Whole seconds to the threshold at `speed` knots, -1 when not before it.
int ZAV_SecondsToThreshold(double feetBeforeThreshold, double speed);
