#pragma once
// Hand-made HUD and automation records for the flying step, and the render
// window they place the aircraft's picture in.

#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/Types.h"

namespace flying_test {

inline constexpr platform::RECT kRenderRect{100, 80, 1100, 880};
inline constexpr platform::POINT kHudCentre{600, 480};
inline constexpr double kGround = 1000.0;
inline constexpr double kLatitude = 51.0;
inline constexpr double kLongitude = -1.0;
inline constexpr platform::WPARAM kGearKey = 0x47;

struct Reading {
  double altitude = 4000.0;
  double bank = 0.0;
  double heading = 90.0;
  double speed = 120.0;
  double verticalSpeed = 0.0;
  bool hasThrottle = true;
};

// Where a position fix puts the aircraft.
struct Fix {
  double altitude = 4000.0;
  double latitude = kLatitude;
  double longitude = kLongitude;
  double heading = 90.0;
};

// A HUD record with every reading, measured now.
inline ZAV_Thread_HUD_Stuff HudRecord(const Reading& r) {
  ZAV_Thread_HUD_Stuff record;
  record.ZAV_HasAltitude = record.ZAV_HasBank = record.ZAV_HasHeading = record.ZAV_HasSpeed = true;
  record.ZAV_HasVerticalSpeed = record.ZAV_HasInnerGauge = true;
  record.ZAV_HasThrottle = r.hasThrottle;
  record.ZAV_Measured_HUD_Altitude = r.altitude;
  record.ZAV_Measured_HUD_Bank = r.bank;
  record.ZAV_Measured_HUD_Heading = r.heading;
  record.ZAV_Measured_HUD_Speed = r.speed;
  record.ZAV_Measured_HUD_VerticalSpeed = r.verticalSpeed;
  record.ZAV_Measured_HUD_Throttle = 500.0;
  record.ZAV_HUDCentre = kHudCentre;
  record.ZAV_MeasurementTimer = platform::Now();
  return record;
}

// An automation record with a position fix over ground at kGround, read now.
inline ZAV_APIValues FixRecord(const Fix& fix, platform::HWND renderWindow) {
  ZAV_APIValues values;
  values.HasAPIAltitude = values.HasAPILatitude = values.HasAPILongitude = values.HasAPIGroundAltitude = true;
  values.HasAPIHeading = true;
  values.APIAltitude = fix.altitude;
  values.APILatitude = fix.latitude;
  values.APILongitude = fix.longitude;
  values.APIHeading = fix.heading;
  values.APIGroundAltitude = kGround;
  values.TimeOfReading = platform::Now();
  values.RenderWindow = renderWindow;
  return values;
}

}  // namespace flying_test
