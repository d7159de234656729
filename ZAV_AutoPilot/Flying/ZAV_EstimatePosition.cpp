#include "ZAV_AutoPilot/Flying/ZAV_EstimatePosition.h"

#include <cmath>

#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"

namespace {
constexpr double kHalfPi = ZAV_Pi / 2.0;
static_assert(kHalfPi == 1.5707963267945, "half of the navigation's pi, to its places");
}  // namespace

void ZAV_EstimatePosition(ZAV_APIValues& values) {
  const double toRadians = ZAV_RadiansPerDegree;
  const double phi = values.FocusPointLatitude * toRadians;
  const double lambda = values.FocusPointLongitude * toRadians;
  const double tau = values.Tilt * toRadians;
  const double psi = values.Azimuth * toRadians;
  const double rho = values.Range;

  // The line from the focus point back to the camera, as a direction on the sky.
  const double a = ZAV_Pi + psi;
  const double h = kHalfPi - tau;
  const double declination = std::asin(std::sin(phi) * std::sin(h) + std::cos(phi) * std::cos(h) * std::cos(a));
  const double hourAngle = std::atan2(-std::sin(a), -(std::sin(phi) * std::cos(a) - std::cos(phi) * std::tan(h)));
  const double longitudeOfLine = lambda - hourAngle;

  const double px = ZAV_EarthRadiusFeet * std::cos(lambda) * std::cos(phi);
  const double py = ZAV_EarthRadiusFeet * std::sin(lambda) * std::cos(phi);
  const double pz = ZAV_EarthRadiusFeet * std::sin(phi);
  const double cx = px + rho * std::cos(longitudeOfLine) * std::cos(declination);
  const double cy = py + rho * std::sin(longitudeOfLine) * std::cos(declination);
  const double cz = pz + rho * std::sin(declination);
  const double r = std::sqrt(cx * cx + cy * cy + cz * cz);

  const double latitude = std::asin(cz / r);
  values.APIAltitude = r - ZAV_EarthRadiusFeet;
  values.APILatitude = latitude * 180.0 / ZAV_Pi;
  values.APILongitude = std::atan2((cy / r) / std::cos(latitude), (cx / r) / std::cos(latitude)) * 180.0 / ZAV_Pi;
  values.APIGroundAltitude = values.TerrainAltitude;
  values.APIHeading = values.Azimuth;
  values.APIHeightAboveGround = values.APIAltitude - (values.APIGroundAltitude > 0.0 ? values.APIGroundAltitude : 0.0);

  values.HasAPIAltitude = true;
  values.HasAPILatitude = true;
  values.HasAPILongitude = true;
  values.HasAPIGroundAltitude = true;
  values.HasAPIHeading = true;
  values.HasAPIHeightAboveGround = true;
}
