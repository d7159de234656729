#pragma once
// The figures the autopilot and the simulator share, each written once: π,
// the Earth as a sphere, and the feet, metres and nautical miles between
// them. Plain constants with no platform behind them, so the simulator's
// model, which stands on nothing else, may use them too.

namespace platform {

inline constexpr double kPi = 3.14159265358979323846;
// π to the twelve places the autopilot's navigation has always taken, and the
// simulator's HUD and scene with it: the pinned pictures, the HUD readings
// and every flight depend on this exact value, so it is not kPi.
inline constexpr double kPiTwelvePlaces = 3.141592653589;
inline constexpr double kRadiansPerDegreeTwelvePlaces = kPiTwelvePlaces / 180.0;
inline constexpr double kDegreesPerRadianTwelvePlaces = 180.0 / kPiTwelvePlaces;

inline constexpr double kEarthRadiusFt = 20902231.0;
inline constexpr double kFeetPerNauticalMile = 6076.1155;
inline constexpr double kMetresPerFoot = 0.3048;
// Knots to feet per second.
inline constexpr double kFeetPerSecondPerKnot = kFeetPerNauticalMile / 3600.0;

}  // namespace platform
