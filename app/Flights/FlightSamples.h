#pragma once
// What a flight's charts are drawn from (FlightSampler fills it): the truth
// once a second beside the targets the autopilot held, the plan's
// waypoints, the runways near the track, and each landing's approach.
// Feet, knots, degrees, seconds; no Qt.

#include <optional>
#include <string>
#include <vector>

namespace ornavel {

// The targets of the quantities the autopilot holds now; none where it holds
// none (not engaged, or that axis not commanded).
struct HeldTargets {
  std::optional<double> altitudeFt;
  std::optional<double> speedKt;
  std::optional<double> headingDeg;
};

struct FlightSample {
  double elapsedS = 0.0;
  double latitude = 0.0;
  double longitude = 0.0;
  double altitudeFt = 0.0;
  double groundElevationFt = 0.0;
  double speedKt = 0.0;     // as the HUD shows it, the speed the autopilot holds
  double headingDeg = 0.0;  // 0 .. 360
  bool onGround = false;
  HeldTargets targets;
};

struct PlannedWaypoint {
  std::string name;
  double latitude = 0.0;
  double longitude = 0.0;
};

// A runway strip, threshold to far end, named after both ends ("EGLL 27/09").
struct RunwayStrip {
  std::string name;
  double latitude = 0.0;
  double longitude = 0.0;
  double endLatitude = 0.0;
  double endLongitude = 0.0;
};

// One point of an approach: how far before the threshold (negative past it)
// and how high above it.
struct ApproachSample {
  double toThresholdFt = 0.0;
  double aboveThresholdFt = 0.0;
};

// The final approach of one landing, in time order, to the touch-down.
struct Approach {
  std::string runway;
  double touchdownS = 0.0;
  std::vector<ApproachSample> samples;
};

// East and north of a point, nautical miles.
struct EastNorth {
  double eastNm = 0.0;
  double northNm = 0.0;
};

struct FlightSamples {
  std::vector<FlightSample> track;
  std::vector<PlannedWaypoint> waypoints;
  std::vector<RunwayStrip> runways;
  std::vector<Approach> approaches;

  // Where a point lies from the first sample, on the plane tangent there.
  EastNorth FromStart(double latitude, double longitude) const;
};

}  // namespace ornavel
