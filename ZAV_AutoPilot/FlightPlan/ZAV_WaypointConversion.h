#pragma once
// Turning the texts of a flight plan line into the numbers of a waypoint.
//
// Plain numbers (kinds D to H): the whole text is one decimal number,
// "[sign] digits [. digits] [e|E [sign] digits]", white space allowed before
// it and nothing after it: "83", "-1.5e3", "12.5" (not "12.5 ft", not "12.5 ").
//
// Angles (kinds B and C): the first of three forms that fits, numbers
// separated by white space, then a hemisphere letter, directly or after
// white space, and nothing after it:
//   decimal degrees                         "51.4775N"    51.4775
//   whole degrees, decimal minutes          "51 28.65 N"  51 + 28.65 / 60
//   whole degrees, whole minutes, seconds   "51 28 39N"   51 + (28 + 39 / 60) / 60
// The letter is looked up case-sensitively: the first of the pair ("N", "E")
// keeps the value, the second ("S", "W") negates it. Minutes and seconds are
// not range-checked; a sign on the degrees stays with the degrees
// ("-51.5S" is 51.5, "-1 30 N" is -1 + 30 / 60). A letter E straight after a
// number starts an exponent, so "12.5E" and "0E" fail: write "12.5 E".
//
// These are the notations of sscanf with "%lf%1c" (plain) and
// "%lf%1s%1c", "%u%lf%1s%1c", "%u%u%lf%1s%1c" (angles), read without the
// locale (see ZAV_ScanfReader). Any result that is not a finite number, and
// any text holding a NUL byte, fails.

#include <array>
#include <string>
#include <string_view>

#include "ZAV_AutoPilot/FlightPlan/ZAV_Waypoint.h"

// `hemispheres` is "NS" for a latitude, "EW" for a longitude. False, and
// value untouched, when the text is not an angle.
bool ZAV_ReadAngle(std::string_view text, std::string_view hemispheres, double& value);
// False, and value untouched, when the text is not one number.
bool ZAV_ReadPlainNumber(std::string_view text, double& value);

// Sets the action flag from the action text (any case), then for each kind
// letter, at most four, in order, the kind's flag and its slot from the
// argument of the same place. An unknown action sets no action flag; a failed
// argument leaves its slot at 0.0 with its flag set; either makes the result
// false, and every argument is still converted. `waypoint` comes zero-filled.
bool ZAV_ConvertWaypoint(std::string_view action, const std::array<std::string, 4>& arguments, std::string_view kinds,
                         ZAV_Waypoint& waypoint);
