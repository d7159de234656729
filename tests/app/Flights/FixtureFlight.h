#pragma once
// A short flight made up for the tests of the flight's samples and charts:
// a base leg south, level at the glide path's height, onto a 3 degree final of EGLL 27 (aimed 1000 ft
// past the threshold), the touch-down there and the roll to a stop, with the
// targets a pilot would hold. Truth every quarter second, as flights sample.

#include <cmath>
#include <string>
#include <vector>

#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointInfoCStrings.h"
#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Terrain.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "app/Flights/FlightSamples.h"

namespace fixture {

constexpr double kTickS = 0.25;
constexpr double kSpeedKt = 90.0;
// Long, about 100 ft over the threshold: the approach chart shows the glide
// path beside the flight, not under it.
constexpr double kAimPastThresholdFt = 2000.0;
constexpr double kRollFt = 2000.0;

struct Moment {
  double elapsedS = 0.0;
  simulator::TruthSnapshot truth;
  ornavel::HeldTargets targets;
};

inline double GlideSlope() { return std::tan(simulator::Radians(3.0)); }

// finalNm: where the final begins before the threshold; baseNm: the base leg
// flown south onto it first (0: straight in).
inline std::vector<Moment> ApproachToEgll27(double finalNm, double baseNm) {
  const simulator::Runway runway = *simulator::Terrain::Earth().FindRunway("EGLL 27");
  const simulator::Vec3 threshold = simulator::UnitVector(runway.thresholdLatitude, runway.thresholdLongitude);
  const double step = kSpeedKt * simulator::kFeetPerSecondPerKnot * kTickS;
  const double finalFt = finalNm * simulator::kFeetPerNauticalMile;
  const double baseFt = baseNm * simulator::kFeetPerNauticalMile;
  const simulator::Vec3 finalStart = simulator::MoveAlong(threshold, runway.headingDeg + 180.0, finalFt);
  std::vector<Moment> flight;
  const auto add = [&](simulator::Vec3 at, double altitudeFt, double headingDeg, double speedKt, bool onGround,
                       ornavel::HeldTargets targets) {
    Moment moment;
    moment.elapsedS = static_cast<double>(flight.size()) * kTickS;
    const simulator::LatLon position = simulator::ToLatLon(at);
    moment.truth.latitude = position.latitude;
    moment.truth.longitude = position.longitude;
    moment.truth.altitudeFt = altitudeFt;
    moment.truth.groundElevationFt = runway.elevationFt;
    moment.truth.headingDeg = headingDeg;
    moment.truth.airspeedKt = speedKt;
    moment.truth.trueAirspeedKt = speedKt;
    moment.truth.groundSpeedKt = speedKt;
    moment.truth.onGround = onGround;
    moment.targets = targets;
    flight.push_back(moment);
  };
  const double baseAltitudeFt = runway.elevationFt + (finalFt + kAimPastThresholdFt) * GlideSlope();
  for (double flown = 0.0; flown < baseFt; flown += step) {
    add(simulator::MoveAlong(finalStart, 0.0, baseFt - flown), baseAltitudeFt + 10.0 * std::sin(flown / 2000.0), 180.0,
        kSpeedKt - 2.0, false, {baseAltitudeFt, kSpeedKt, 180.0});
  }
  for (double toGo = finalFt; toGo > -kAimPastThresholdFt; toGo -= step) {
    add(simulator::MoveAlong(threshold, runway.headingDeg + 180.0, toGo),
        runway.elevationFt + (toGo + kAimPastThresholdFt) * GlideSlope(), runway.headingDeg, kSpeedKt, false,
        {{}, kSpeedKt, runway.headingDeg});
  }
  for (double rolled = 0.0; rolled <= kRollFt; rolled += step / 2.0) {
    add(simulator::MoveAlong(threshold, runway.headingDeg, kAimPastThresholdFt + rolled), runway.elevationFt,
        runway.headingDeg, kSpeedKt * (1.0 - rolled / kRollFt), true, {});
  }
  return flight;
}

// The plan such a flight flies: a take-off (no position), the base leg's
// start, and the landing.
inline std::vector<ZAV_WaypointInfoCStrings> Plan() {
  std::vector<ZAV_WaypointInfoCStrings> plan;
  for (const char* line : {"Depart, TakeOff, 90, 700, 1000", "Base, Waypoint, 51.4942 N, 0.3548 W, 1400",
                           "Land EGLL 27, Land, 51.477500 N, 0.461700 W, 83, 270"}) {
    ZAV_WaypointInfoCStrings record;
    if (ZAV_WaypointInfoCStrings::ZAV_ParseLine(line, record)) plan.push_back(record);
  }
  return plan;
}

}  // namespace fixture
