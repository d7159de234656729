#pragma once
// The aircraft as the simulator's truth has it at a place, an altitude and a heading, all else at
// rest: what the automation camera and its server look from.

#include "ZAV_Simulator/Model/TruthSnapshot.h"

namespace test_support {

inline simulator::TruthSnapshot AircraftAt(double latitude, double longitude, double altitudeFt, double headingDeg) {
  simulator::TruthSnapshot aircraft;
  aircraft.latitude = latitude;
  aircraft.longitude = longitude;
  aircraft.altitudeFt = altitudeFt;
  aircraft.headingDeg = headingDeg;
  return aircraft;
}

}  // namespace test_support
