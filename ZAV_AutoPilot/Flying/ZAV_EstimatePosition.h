#pragma once
// Where the aircraft is, from where Google Earth's camera looks: the camera
// sits Range away from the focus point on the sphere, along the tilt and
// azimuth, and the aircraft is at the camera. Pure arithmetic on the record,
// called by the COM interface thread after a good reading.

#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"

// Reads FocusPointLatitude, FocusPointLongitude, Range (feet), Tilt, Azimuth
// (0 .. 360) and TerrainAltitude; writes APIAltitude, APILatitude,
// APILongitude, APIGroundAltitude, APIHeading and APIHeightAboveGround and sets
// their six has-a-value flags.
void ZAV_EstimatePosition(ZAV_APIValues& values);
