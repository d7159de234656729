#pragma once
// The render window's values from the aircraft's truth: the HUD's
// instruments, and the scene's eye height, place and nearest runway.

#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Terrain.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "ZAV_Simulator/Render/HudValues.h"

namespace simulator {

// Runways farther than this are not drawn.
inline constexpr double kRunwayVisibleFt = 30.0 * kFeetPerNauticalMile;

// The speed the HUD shows: the true airspeed in the air, the speed along the
// path that the autopilot's glide path and dead reckoning take it for; the
// speed over the ground on the wheels, so a stopped aircraft reads 0 whatever
// the wind.
double SpeedShownKt(const TruthSnapshot& aircraft);

HudValues HudPicture(const TruthSnapshot& aircraft, const Terrain& terrain);

}  // namespace simulator
