#pragma once
// The automation interface's camera, read as the COM interface thread reads
// it: the focus point's altitude asked for as absolute, then the focus
// point, the range (converted to feet), the tilt and the azimuth (brought
// into 0 ... 360) into values. Every call is made whatever the others gave.

#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_Platform/Core/Automation.h"

// Whether every call succeeded.
bool ZAV_ReadCameraValues(platform::ICameraInfoGE& camera, ZAV_APIValues& values);
