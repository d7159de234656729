#pragma once
// Distance and course between two positions on the sphere (latitude and
// longitude in degrees, north and east positive), for flying to a waypoint
// and for knowing how far the circuit has gone from its runway.

// Nautical miles, by the spherical law of cosines on the colatitudes.
double ZAV_GreatCircleDistanceNM(double fromLatitude, double fromLongitude, double toLatitude, double toLongitude);

// The initial great-circle course from the first position to the second,
// degrees 0 ... 360 (true).
double ZAV_InitialGreatCircleCourse(double fromLatitude, double fromLongitude, double toLatitude, double toLongitude);
