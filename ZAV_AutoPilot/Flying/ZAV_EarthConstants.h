#pragma once
// The figures the autopilot's navigation shares: the Earth is a sphere of
// radius 20902231 feet, a nautical mile is 6076.1155 feet, a foot is 0.3048
// metres, and pi is taken to the twelve places the navigation has always used.

inline constexpr double ZAV_EarthRadiusFeet = 20902231.0;
inline constexpr double ZAV_FeetPerNauticalMile = 6076.1155;
inline constexpr double ZAV_MetresPerFoot = 0.3048;
inline constexpr double ZAV_Pi = 3.141592653589;
inline constexpr double ZAV_RadiansPerDegree = ZAV_Pi / 180.0;
inline constexpr double ZAV_DegreesPerRadian = 180.0 / ZAV_Pi;

// Knots to feet per second.
inline constexpr double ZAV_FeetPerSecondPerKnot = ZAV_FeetPerNauticalMile / 3600.0;
