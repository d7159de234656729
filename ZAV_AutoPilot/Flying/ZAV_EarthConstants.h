#pragma once
// The figures the autopilot's navigation shares, by its own names: the
// platform's (ZAV_Platform/Units/Units.h), with pi taken to the twelve places
// the navigation has always used.

#include "ZAV_Platform/Units/Units.h"

inline constexpr double ZAV_EarthRadiusFeet = platform::kEarthRadiusFt;
inline constexpr double ZAV_FeetPerNauticalMile = platform::kFeetPerNauticalMile;
inline constexpr double ZAV_MetresPerFoot = platform::kMetresPerFoot;
inline constexpr double ZAV_Pi = platform::kPiTwelvePlaces;
inline constexpr double ZAV_RadiansPerDegree = platform::kRadiansPerDegreeTwelvePlaces;
inline constexpr double ZAV_DegreesPerRadian = platform::kDegreesPerRadianTwelvePlaces;

// Knots to feet per second.
inline constexpr double ZAV_FeetPerSecondPerKnot = platform::kFeetPerSecondPerKnot;
