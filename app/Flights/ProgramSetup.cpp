/*
 * Moves a given in-flight start over the named runway's threshold, keeping its altitude, speed and
 * heading as given.
 */
#include "app/Flights/ProgramSetup.h"

#include "ZAV_Simulator/Model/Terrain.h"

namespace ornavel {

simulator::InFlightStart OverThreshold(const std::string& runway, simulator::InFlightStart start) {
  const simulator::Runway* found = simulator::Terrain::Earth().FindRunway(runway);
  start.latitude = found->thresholdLatitude;
  start.longitude = found->thresholdLongitude;
  return start;
}

}  // namespace ornavel
