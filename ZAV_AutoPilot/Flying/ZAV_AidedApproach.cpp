#include "ZAV_AutoPilot/Flying/ZAV_AidedApproach.h"

#include <algorithm>
#include <cmath>

#include "ZAV_AutoPilot/Flying/ZAV_DriftEstimator.h"
#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"
#include "ZAV_AutoPilot/Flying/ZAV_Flare.h"

namespace {

constexpr double kGlidePathDegrees = 3.0;
// On the final the bank stays within this.
constexpr double kMostFinalBank = 15.0;
// The flare begins only this near the threshold (or past it): lower farther
// out, the glide path's own law brings the aircraft up to it.
constexpr double kFlareReach = 1500.0;

double Wrapped180(double degrees) { return std::remainder(degrees, 360.0); }
double Wrapped360(double degrees) {
  const double d = std::fmod(degrees, 360.0);
  return d < 0.0 ? d + 360.0 : d;
}

// What the step knows of the aircraft's motion: where it is (reckoned with
// the wind once that is known), how fast it goes through the air and over
// the ground, and where to.
struct Motion {
  double latitude;
  double longitude;
  double airspeed;  // knots, level
  double windNorth;
  double windEast;
  double groundSpeed;
  double track;  // degrees

  explicit Motion(const ZAV_SequenceStep& step) {
    const ZAV_DriftEstimator& drift = step.ZAV_Drift;
    const ZAV_Thread_HUD_Stuff& hud = step.ZAV_HUD;
    latitude = drift.ZAV_HasPosition() ? drift.ZAV_GetLatitude() : step.ZAV_EstimatedLatitude;
    longitude = drift.ZAV_HasPosition() ? drift.ZAV_GetLongitude() : step.ZAV_EstimatedLongitude;
    const double v = hud.ZAV_HasSpeed ? hud.ZAV_Measured_HUD_Speed : 0.0;
    const double w =
        hud.ZAV_HasVerticalSpeed ? hud.ZAV_Measured_HUD_VerticalSpeed / 60.0 / ZAV_FeetPerSecondPerKnot : 0.0;
    airspeed = std::abs(w) < v ? std::sqrt(v * v - w * w) : 0.0;
    windNorth = drift.ZAV_WindNorth();
    windEast = drift.ZAV_WindEast();
    const double heading = (hud.ZAV_HasHeading ? hud.ZAV_Measured_HUD_Heading : 0.0) * ZAV_RadiansPerDegree;
    const double north = airspeed * std::cos(heading) + windNorth;
    const double east = airspeed * std::sin(heading) + windEast;
    groundSpeed = std::hypot(north, east);
    track = Wrapped360(std::atan2(east, north) * ZAV_DegreesPerRadian);
  }
  double WindSpeed() const { return std::hypot(windNorth, windEast); }
};

double HeightAboveRunway(const ZAV_SequenceStep& step, const ZAV_Runway& runway) {
  return step.ZAV_AltitudeNow() - runway.ZAV_Altitude;
}

}  // namespace

void ZAV_AidedApproach::ZAV_Begin(const ZAV_SequenceStep& step, const ZAV_Runway& runway) {
  const ZAV_PerformanceRow& row = step.ZAV_Row;
  const Motion motion(step);
  const ZAV_RunwayPlace place = ZAV_PlaceOnRunway(runway, motion.latitude, motion.longitude);
  const double track = Wrapped180(motion.track - runway.ZAV_Heading);
  const double height = HeightAboveRunway(step, runway);
  const double shortest = ZAV_ShortestFinal(row.ZAV_FinalApproachSpeed);
  const double glidePath = ZAV_EntryDistance(height, shortest);
  const double joinSpeed = ZAV_ApproachSpeed(glidePath, row.ZAV_FinalApproachSpeed, row.ZAV_InitialApproachSpeed);
  const double radius = ZAV_JoinTurnRadius(joinSpeed + motion.WindSpeed(), row.ZAV_MaximumBank);
  // The turn ends a radius out from there: room to line up before the glide path.
  const double entry = glidePath + radius;

  ZAV_ApproachPhase = ZAV_APPROACH_START;
  ZAV_Flaring = false;
  ZAV_LiningUp = false;
  ZAV_HoldAltitude = step.ZAV_AltitudeNow();
  if (ZAV_MustJoin(place, track, height, shortest, radius)) {
    ZAV_Phase = ZAV_AIDED_JOIN;
    ZAV_Plan = {entry, radius, ZAV_JoinSide(place, track, motion.groundSpeed)};
    // Lower than the glide path where it is met (the shortest final is far out), it climbs to it.
    ZAV_HoldAltitude = std::max(ZAV_HoldAltitude, ZAV_GlidePathAltitude(runway.ZAV_Altitude, glidePath));
  } else {
    ZAV_Phase = ZAV_AIDED_FINAL;
  }
}

ZAV_AidedOrders ZAV_AidedApproach::ZAV_Step(const ZAV_SequenceStep& step, const ZAV_Runway& runway) {
  const ZAV_Thread_HUD_Stuff& hud = step.ZAV_HUD;
  const Motion motion(step);
  const ZAV_RunwayPlace place = ZAV_PlaceOnRunway(runway, motion.latitude, motion.longitude);
  ZAV_AidedOrders orders{};
  orders.ZAV_BeforeThreshold = place.ZAV_Before;
  orders.ZAV_MarkerZone = ZAV_MarkerZone(place.ZAV_Before);
  orders.ZAV_HoldAltitude = ZAV_HoldAltitude;

  const bool airborne = step.ZAV_HeightAboveGround >= ZAV_OnGroundHeight;
  const auto toHeading = [&](double track) {
    return airborne ? ZAV_HeadingForTrack(track, motion.airspeed, motion.windNorth, motion.windEast) : track;
  };
  const double track = Wrapped180(motion.track - runway.ZAV_Heading);
  const double lookAhead = ZAV_LookAhead(motion.groundSpeed);
  // Along the centre line the track is flown by bank, the wind in the track already.
  const auto alongTheLine = [&](double wanted, double mostBank) {
    orders.ZAV_Heading = toHeading(Wrapped360(runway.ZAV_Heading + wanted));
    orders.ZAV_ByBank = airborne;
    orders.ZAV_Bank = ZAV_BankForTrack(wanted, track, motion.groundSpeed, mostBank);
  };

  if (ZAV_Phase == ZAV_AIDED_JOIN) {
    const ZAV_JoinStep join = ZAV_JoinTrack(ZAV_Plan, place, track, hud.ZAV_HasBank ? hud.ZAV_Measured_HUD_Bank : 0.0,
                                            ZAV_LiningUp, lookAhead);
    ZAV_LiningUp = join.ZAV_LiningUp;
    if (!join.ZAV_OnFinal) {
      if (join.ZAV_LiningUp) {
        // Out of the turn at the turn's bank.
        alongTheLine(join.ZAV_Track, ZAV_JoinBank(step.ZAV_Row.ZAV_MaximumBank));
      } else {
        orders.ZAV_Heading = toHeading(Wrapped360(runway.ZAV_Heading + join.ZAV_Track));
      }
      orders.ZAV_Hold = true;
      orders.ZAV_SpeedBefore = std::max(place.ZAV_Before, ZAV_Plan.ZAV_Entry);
      return orders;
    }
    ZAV_Phase = ZAV_AIDED_FINAL;
  }

  // The glide path's angles are over the ground: flown at the ground speed, not through the air.
  const double speed = motion.groundSpeed;
  const ZAV_ApproachPosition position{motion.latitude, motion.longitude, step.ZAV_EstimatedAltitude,
                                      step.ZAV_AltitudeNow(), speed};
  const ZAV_ApproachOrders approach = ZAV_ApproachStep(runway, position, ZAV_ApproachPhase);
  ZAV_ApproachPhase = approach.ZAV_Phase;
  // In the air along the centre line by bank; on the wheels the approach's course guidance.
  if (airborne) {
    alongTheLine(ZAV_LineTrack(place.ZAV_Right, lookAhead), kMostFinalBank);
  } else {
    orders.ZAV_Heading = approach.ZAV_Heading;
  }
  orders.ZAV_SpeedBefore = place.ZAV_Before;

  if (approach.ZAV_PastThreshold) {
    // High over the runway: on down at the glide path's angle, not floating along it.
    orders.ZAV_VerticalSpeed = ZAV_VerticalSpeedForAngle(speed, -kGlidePathDegrees);
  } else {
    orders.ZAV_Hold = approach.ZAV_Hold;
    orders.ZAV_VerticalSpeed = approach.ZAV_VerticalSpeed;
  }
  const ZAV_PerformanceRow& row = step.ZAV_Row;
  const ZAV_FlareShape shape{row.ZAV_TouchDownVerticalSpeed, row.ZAV_FlareChangeRate, row.ZAV_FlareLag};
  const double height = HeightAboveRunway(step, runway);
  const double verticalSpeed = hud.ZAV_HasVerticalSpeed ? hud.ZAV_Measured_HUD_VerticalSpeed : 0.0;
  // Near the runway the flare takes over from its height on, and keeps it.
  if (ZAV_Flaring || (place.ZAV_Before < kFlareReach && height <= ZAV_FlareHeight(verticalSpeed, shape))) {
    ZAV_Flaring = true;
    orders.ZAV_Hold = false;
    orders.ZAV_VerticalSpeed = ZAV_FlareVerticalSpeed(height, verticalSpeed, shape);
  }
  return orders;
}
