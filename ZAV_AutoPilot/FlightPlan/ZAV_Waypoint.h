#pragma once
// One step of a flight plan as the flying thread follows it: an action flag,
// a flag for each argument given, and seven numeric slots. Plain data, zero
// when made; a slot whose argument was not given stays 0.0.

#include <cstdint>
#include <type_traits>

// ZAV_Flags: the arguments given (0x0002 is never set) ...
inline constexpr std::uint32_t ZAV_WPF_POSITION = 0x0001;       // kind B, C or D
inline constexpr std::uint32_t ZAV_WPF_HEADING = 0x0004;        // kind E
inline constexpr std::uint32_t ZAV_WPF_SPEED = 0x0008;          // kind F
inline constexpr std::uint32_t ZAV_WPF_VERTICALSPEED = 0x0010;  // kind G
inline constexpr std::uint32_t ZAV_WPF_HEIGHT = 0x0020;         // kind H
// ... and exactly one action in a record made from a valid line.
inline constexpr std::uint32_t ZAV_WPF_WAYPOINT = 0x0040;     // "Waypoint"
inline constexpr std::uint32_t ZAV_WPF_LAND = 0x0080;         // "Land"
inline constexpr std::uint32_t ZAV_WPF_TAKEOFF = 0x0100;      // "TakeOff"
inline constexpr std::uint32_t ZAV_WPF_SPEEDCHANGE = 0x0200;  // "Speed"
inline constexpr std::uint32_t ZAV_WPF_GEAR = 0x0400;         // "Gear"

struct ZAV_Waypoint {
  std::uint32_t ZAV_Flags = 0;
  double ZAV_Latitude = 0.0;       // slot 1, kind B: degrees, north positive
  double ZAV_Longitude = 0.0;      // slot 2, kind C: degrees, east positive
  double ZAV_Altitude = 0.0;       // slot 3, kind D: feet; the runway's elevation for a landing
  double ZAV_Heading = 0.0;        // slot 4, kind E: degrees; the runway heading for a landing
  double ZAV_Speed = 0.0;          // slot 5, kind F: knots, target speed
  double ZAV_VerticalSpeed = 0.0;  // slot 6, kind G: feet per minute, during a take-off
  double ZAV_Height = 0.0;         // slot 7, kind H: feet above the runway where a take-off ends
};

static_assert(std::is_trivially_copyable_v<ZAV_Waypoint>);
