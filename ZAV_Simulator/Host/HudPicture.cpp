/*
 * Copies the aircraft's instruments into the HUD values, lays its position on a flat north and
 * east plane in feet, and finds the nearest runway threshold within sight.
 */
#include "ZAV_Simulator/Host/HudPicture.h"

#include <cmath>

#include "ZAV_Simulator/Model/Earth.h"

namespace simulator {

double SpeedShownKt(const TruthSnapshot& aircraft) {
  return aircraft.onGround ? aircraft.groundSpeedKt : aircraft.trueAirspeedKt;
}

HudValues HudPicture(const TruthSnapshot& aircraft, const Terrain& terrain) {
  HudValues values;
  values.altitudeFt = aircraft.altitudeFt;
  values.speedKt = SpeedShownKt(aircraft);
  values.headingDeg = aircraft.headingDeg;
  values.bankDeg = aircraft.bankDeg;
  values.pitchDeg = aircraft.pitchDeg;
  values.verticalSpeedFpm = aircraft.verticalSpeedFpm;
  values.throttle = aircraft.throttle;
  values.elevator = aircraft.elevator;
  values.heightAboveGroundFt = aircraft.heightAboveGroundFt;
  // The fields move with the aircraft over a plane laid on the sphere.
  values.northFt = Radians(aircraft.latitude) * kEarthRadiusFt;
  values.eastFt = Radians(aircraft.longitude) * kEarthRadiusFt * std::cos(Radians(aircraft.latitude));

  const Vec3 here = UnitVector(aircraft.latitude, aircraft.longitude);
  const Runway* nearest = nullptr;
  // Starting at the visibility limit leaves runway empty when no threshold is closer. Strict
  // less-than keeps the first of equally near runways in the terrain's order.
  double nearestFt = kRunwayVisibleFt;
  for (const Runway& runway : terrain.Runways()) {
    const double distance = SurfaceDistanceFt(here, runway.Threshold());
    if (distance < nearestFt) {
      nearest = &runway;
      nearestFt = distance;
    }
  }
  if (nearest != nullptr) {
    const Runway::Offset offset = nearest->OffsetOf(here);
    values.runway =
        RunwayInView{offset.alongFt, offset.acrossFt, nearest->headingDeg, nearest->lengthFt, nearest->widthFt};
  }
  return values;
}

}  // namespace simulator
