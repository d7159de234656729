#pragma once
// What the COM interface thread learnt from the simulator's automation
// interface in one reading. Plain data of 128 bytes, copied whole (as 32
// words) through a ZAV_InterlockedObject and announced with
// ZAV_MSG_APIVALUES. All fields start at 0 / false; the producer never clears
// them, so a value keeps the last good reading.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/Types.h"

struct ZAV_APIValues {
  double FocusPointLatitude = 0.0;   // degrees, the camera's focus point
  double FocusPointLongitude = 0.0;  // degrees
  double Range = 0.0;                // feet, camera to focus point
  double Tilt = 0.0;                 // degrees from looking straight down
  double Azimuth = 0.0;              // degrees, 0 .. 360
  double TerrainAltitude = 0.0;      // feet, terrain under the probed screen point

  // Whether each of the six estimates below has been made yet.
  bool HasAPIAltitude = false;
  bool HasAPIGroundAltitude = false;
  bool HasAPIHeading = false;
  bool HasAPIHeightAboveGround = false;
  bool HasAPILatitude = false;
  bool HasAPILongitude = false;

  double APIAltitude = 0.0;           // feet above the sphere of radius 20902231 ft
  double APIGroundAltitude = 0.0;     // feet, copy of TerrainAltitude
  double APIHeading = 0.0;            // degrees, copy of Azimuth
  double APIHeightAboveGround = 0.0;  // feet, APIAltitude - max(APIGroundAltitude, 0)
  double APILatitude = 0.0;           // degrees, estimated camera latitude
  double APILongitude = 0.0;          // degrees, estimated camera longitude

  double TimeOfReading = 0.0;  // seconds, when the camera was read

  std::uint32_t RenderWindow = 0;  // the simulator's render window; 0 = none yet

  std::int32_t VersionMajor = 0;
  std::int32_t VersionMinor = 0;
  std::int32_t VersionBuild = 0;
};

static_assert(std::is_trivially_copyable_v<ZAV_APIValues>);
static_assert(std::is_standard_layout_v<ZAV_APIValues>);
static_assert(sizeof(ZAV_APIValues) == 128, "ZAV_APIValues travels as 32 words");
static_assert(offsetof(ZAV_APIValues, APIAltitude) == 56);
static_assert(offsetof(ZAV_APIValues, RenderWindow) == 112);
