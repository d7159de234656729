/*
 * Gathers the chart data of a headless flight beside its judging. Plan keeps the plan's positioned
 * waypoints, Sample thins the looks to one kept point a second plus every touch-down, and Landed
 * cuts the final approach backward from the last kept point. Landed relies on Sample having just
 * kept the touch-down, which Sample does whenever the aircraft goes from air to ground. Samples
 * adds, on a copy, the runway strips the track came near; Held reads which targets the autopilot
 * holds.
 */
#include "app/Flights/FlightSampler.h"

#include <algorithm>
#include <cmath>

#include "ZAV_AutoPilot/FlightPlan/ZAV_Waypoint.h"
#include "ZAV_Simulator/Host/HudPicture.h"
#include "ZAV_Simulator/Model/Earth.h"

namespace ornavel {

namespace {

// "EGLL 09" -> "09".
std::string Designator(const std::string& runway) {
  // A name with no space is returned whole.
  const std::size_t space = runway.rfind(' ');
  return space == std::string::npos ? runway : runway.substr(space + 1);
}

}  // namespace

FlightSampler::FlightSampler(const simulator::Terrain& terrain) : terrain_(terrain) {}

void FlightSampler::Plan(const std::vector<ZAV_WaypointInfoCStrings>& plan) {
  for (const ZAV_WaypointInfoCStrings& record : plan) {
    ZAV_Waypoint waypoint;
    // Records that fail to convert or carry no position flag are left out.
    if (record.ZAV_ConvertInto(waypoint) && (waypoint.ZAV_Flags & ZAV_WPF_POSITION) != 0) {
      samples_.waypoints.push_back({record.ZAV_Name, waypoint.ZAV_Latitude, waypoint.ZAV_Longitude});
    }
  }
}

void FlightSampler::Sample(double elapsedS, const simulator::TruthSnapshot& truth, const HeldTargets& targets) {
  // A touch-down is the step from airborne to on the ground between two looks; the first look is
  // kept anyway, so it never counts as one.
  const bool touchdown = sampled_ && !wasOnGround_ && truth.onGround;
  wasOnGround_ = truth.onGround;
  // With looks every 0.25 s and a point kept at 10.0 s, 10.75 is skipped and 11.0 kept; the 1e-6
  // allows for rounding in the summed times. After a touch-down kept at 12.25 s, the next point
  // kept is at 13.25 s.
  if (sampled_ && !touchdown && elapsedS < lastKeptS_ + kEverySeconds - 1e-6) {
    return;
  }
  sampled_ = true;
  lastKeptS_ = elapsedS;
  samples_.track.push_back({elapsedS, truth.latitude, truth.longitude, truth.altitudeFt, truth.groundElevationFt,
                            simulator::SpeedShownKt(truth), truth.headingDeg, truth.onGround, targets});
}

void FlightSampler::Landed(const std::string& runwayName) {
  const simulator::Runway* runway = terrain_.FindRunway(runwayName);
  if (runway == nullptr || samples_.track.empty()) {
    return;
  }
  const simulator::Runway::Centreline centreline = runway->CentrelineFrame();
  // The touch-down time is that of the last kept point, which Sample kept on the touch-down.
  Approach approach{runwayName, samples_.track.back().elapsedS, {}};
  // Back from the touch-down along the final: it began where the track
  // turned onto the runway's heading, or was on the ground before.
  for (std::size_t i = samples_.track.size(); i-- > 0;) {
    const FlightSample& sample = samples_.track[i];
    // The newest point is the touch-down itself and may be on the ground; any earlier point on the
    // ground ends the approach there.
    if (sample.onGround && i + 1 != samples_.track.size()) break;
    if (std::abs(simulator::WrapDegrees180(sample.headingDeg - runway->headingDeg)) > kApproachHeadingDeg) break;
    const simulator::Runway::Offset offset =
        centreline.OffsetOf(simulator::UnitVector(sample.latitude, sample.longitude));
    // -alongFt is the distance before the threshold; the walk stops once a point is more than 6 nm
    // out.
    if (-offset.alongFt > kApproachFromFt) break;
    approach.samples.push_back({-offset.alongFt, sample.altitudeFt - runway->elevationFt});
  }
  std::reverse(approach.samples.begin(), approach.samples.end());
  // Empty when even the touch-down point failed the heading or distance test, and then no approach
  // is added.
  if (!approach.samples.empty()) {
    samples_.approaches.push_back(std::move(approach));
  }
}

// Works on a copy, so calling it more than once never adds the runways twice.
FlightSamples FlightSampler::Samples() const {
  FlightSamples samples = samples_;
  // The terrain lists each runway followed by its reciprocal: one strip each pair.
  const std::vector<simulator::Runway>& runways = terrain_.Runways();
  // Steps over pairs; a last runway without a partner is skipped.
  for (std::size_t i = 0; i + 1 < runways.size(); i += 2) {
    const simulator::Runway& runway = runways[i];
    const simulator::Runway::Centreline centreline = runway.CentrelineFrame();
    // Near means inside a box 3 nm beyond each end and 3 nm to each side of the strip.
    const bool near = std::any_of(samples.track.begin(), samples.track.end(), [&](const FlightSample& sample) {
      const simulator::Runway::Offset o = centreline.OffsetOf(simulator::UnitVector(sample.latitude, sample.longitude));
      return o.alongFt >= -kRunwayNearFt && o.alongFt <= runway.lengthFt + kRunwayNearFt &&
             std::abs(o.acrossFt) <= kRunwayNearFt;
    });
    if (near) {
      const simulator::LatLon end = simulator::ToLatLon(runway.PointAt(runway.lengthFt, 0.0));
      // "EGLL 09" paired with "EGLL 27" becomes "EGLL 09/27".
      samples.runways.push_back({runway.name + "/" + Designator(runways[i + 1].name), runway.thresholdLatitude,
                                 runway.thresholdLongitude, end.latitude, end.longitude});
    }
  }
  return samples;
}

HeldTargets FlightSampler::Held(const ZAV_AutopilotCommand& command, const ZAV_FlightStatus& status, bool statusSeen) {
  HeldTargets held;
  // Nothing is held before the first status record or in any mode other than flying.
  if (!statusSeen || command.ZAV_Mode().ZAV_GetTheValue() != ZAV_MODE_FLYING) {
    return held;
  }
  if (command.ZAV_AltitudeIsCommanded().ZAV_GetTheValue()) held.altitudeFt = status.ZAV_Targets[ZAV_QUANTITY_ALTITUDE];
  if (command.ZAV_SpeedIsCommanded().ZAV_GetTheValue()) held.speedKt = status.ZAV_Targets[ZAV_QUANTITY_SPEED];
  if (command.ZAV_HeadingIsCommanded().ZAV_GetTheValue()) held.headingDeg = status.ZAV_Targets[ZAV_QUANTITY_HEADING];
  return held;
}

}  // namespace ornavel
