/*
 * Places a point east and north of the track's first sample in nautical miles, from the difference
 * of unit vectors projected on the local frame there; an empty track gives 0, 0.
 */
#include "app/Flights/FlightSamples.h"

#include "ZAV_Simulator/Model/Earth.h"

namespace ornavel {

EastNorth FlightSamples::FromStart(double latitude, double longitude) const {
  if (track.empty()) {
    return {};
  }
  const simulator::Vec3 origin = simulator::UnitVector(track.front().latitude, track.front().longitude);
  const simulator::LocalFrame frame = simulator::LocalFrameAt(origin);
  const simulator::Vec3 offset = simulator::UnitVector(latitude, longitude) - origin;
  // Unit-vector lengths are in radians of the earth's surface, so this factor turns them into
  // nautical miles.
  constexpr double kNmPerRadian = simulator::kEarthRadiusFt / simulator::kFeetPerNauticalMile;
  return {simulator::Dot(offset, frame.east) * kNmPerRadian, simulator::Dot(offset, frame.north) * kNmPerRadian};
}

}  // namespace ornavel
