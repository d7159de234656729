#pragma once
// The start or runway point that take-off, circuit and landing share: where
// the aircraft stood when a take-off began, or the runway of a Land record.
// Each part has no value until it is set; a sequence that needs a part
// without one ends the program (ZAV_GetTheValue's check).

#include "ZAVLIB/ZAV_Diagnostic_Type.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_Waypoint.h"
#include "ZAV_AutoPilot/Flying/ZAV_ApproachGuidance.h"
#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"

struct ZAV_TakeOffPoint {
  ZAV_Diagnostic_Type<double> ZAV_Altitude;   // feet
  ZAV_Diagnostic_Type<double> ZAV_Heading;    // degrees
  ZAV_Diagnostic_Type<double> ZAV_Latitude;   // degrees
  ZAV_Diagnostic_Type<double> ZAV_Longitude;  // degrees

  // Where the COM interface says the aircraft is; parts the reading lacks are left alone.
  void ZAV_SetFrom(const ZAV_APIValues& values) {
    if (values.HasAPIAltitude) ZAV_Altitude.ZAV_Set(values.APIAltitude);
    if (values.HasAPIHeading) ZAV_Heading.ZAV_Set(values.APIHeading);
    if (values.HasAPILatitude) ZAV_Latitude.ZAV_Set(values.APILatitude);
    if (values.HasAPILongitude) ZAV_Longitude.ZAV_Set(values.APILongitude);
  }
  // The runway of a Land record.
  void ZAV_SetFrom(const ZAV_Waypoint& land) {
    ZAV_Altitude.ZAV_Set(land.ZAV_Altitude);
    ZAV_Heading.ZAV_Set(land.ZAV_Heading);
    ZAV_Latitude.ZAV_Set(land.ZAV_Latitude);
    ZAV_Longitude.ZAV_Set(land.ZAV_Longitude);
  }
  ZAV_Runway ZAV_GetRunway() const {
    return {ZAV_Latitude.ZAV_GetTheValue(), ZAV_Longitude.ZAV_GetTheValue(), ZAV_Altitude.ZAV_GetTheValue(),
            ZAV_Heading.ZAV_GetTheValue()};
  }
};
