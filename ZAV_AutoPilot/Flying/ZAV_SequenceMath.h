#pragma once
// The small sums of the take-off, the circuit and waypoint following.
// Feet, degrees, knots, seconds.

// The altitude a take-off climbs toward: 2500 feet above the take-off point,
// rounded up to the next 100 feet (1234 gives 3800).
double ZAV_TakeOffAltitude(double takeOffPointAltitude);

// The circuit's departure headings spread by the golden ratio: each circuit
// moves the fraction (0 <= f < 1) on by 0.618..., so no two in a row fly the
// same way. The heading lies in the 160 degrees behind the runway heading,
// 100 ... 260 degrees round from it, as a whole degree 0 ... 359.
double ZAV_NextCircuitFraction(double fraction);
double ZAV_CircuitHeading(double runwayHeading, double fraction);

// Seconds to a waypoint `distance` nautical miles away at `speed` knots; the
// speed counts as at least 0.001 knots.
double ZAV_TimeToGo(double distance, double speed);
// Whole seconds as a message carries them: truncated, and at most the
// largest int (a far waypoint seen from a standing aircraft).
int ZAV_WholeSeconds(double seconds);
