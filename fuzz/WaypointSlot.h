#pragma once
// Where a converted argument of each kind letter lands in a waypoint: what
// the fuzz targets check a conversion's result against.

#include "ZAV_AutoPilot/FlightPlan/ZAV_Waypoint.h"

inline double ZAV_Waypoint::*SlotOfKind(char kind) {
  switch (kind) {
    case 'B':
      return &ZAV_Waypoint::ZAV_Latitude;
    case 'C':
      return &ZAV_Waypoint::ZAV_Longitude;
    case 'D':
      return &ZAV_Waypoint::ZAV_Altitude;
    case 'E':
      return &ZAV_Waypoint::ZAV_Heading;
    case 'F':
      return &ZAV_Waypoint::ZAV_Speed;
    case 'G':
      return &ZAV_Waypoint::ZAV_VerticalSpeed;
    default:
      return &ZAV_Waypoint::ZAV_Height;
  }
}
