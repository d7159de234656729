#pragma once
// The geometry of joining the final approach, apart from the landing that
// flies it. A landing that starts where it cannot line up with the runway
// (past the threshold, abeam, too close or too high) first flies at its
// altitude to an entry point on the extended centre line: a turn's radius
// farther out than the glide path stands at that altitude (never closer
// than two minutes' flight at the final approach speed), room to line up
// before the glide path is met. It gets there along a tangent to a turn
// circle beside the entry and then round the circle, so that it arrives on
// the final course, lines up, and from there flies the approach.
//
// Positions in the runway's frame: feet before the threshold (negative past
// it) and feet right of the extended centre line, looking along the landing
// direction. Tracks relative to the final course, degrees, right positive.
// Feet, knots, degrees.

#include "ZAV_AutoPilot/Flying/ZAV_ApproachGuidance.h"

struct ZAV_RunwayPlace {
  double ZAV_Before;
  double ZAV_Right;
};
ZAV_RunwayPlace ZAV_PlaceOnRunway(const ZAV_Runway& runway, double latitude, double longitude);

// Where the final begins for an aircraft `height` feet above the runway:
// the glide path's distance at that height, at least `shortest` feet.
double ZAV_EntryDistance(double height, double shortest);
// The shortest final: two minutes at the final approach speed.
double ZAV_ShortestFinal(double finalApproachSpeed);
// The join's bank, two thirds of the aircraft's most (25 degrees at most),
// and the radius of the turn onto the final at it, at `groundSpeed` knots.
double ZAV_JoinBank(double maximumBank);
double ZAV_JoinTurnRadius(double groundSpeed, double maximumBank);

// Whether the aircraft, tracking `track` (relative to the final course),
// must join first; else it can fly the approach from where it is: far
// enough out to turn onto the centre line before the shortest final, seen
// within 30 degrees of it from the threshold, heading no more than 90
// degrees off it, and no more than 4 degrees above the aim point.
bool ZAV_MustJoin(const ZAV_RunwayPlace& place, double track, double height, double shortestFinal, double radius);

// Along the centre line, flown by bank: the track toward a point ahead on
// the line, relative to the course, and the bank that turns the present
// track toward it, at most `mostBank`. The bank turns the track onto the
// wanted one in about 3 seconds at any speed; with the bank's own second and
// a half, looking twice as far ahead as that flies, the aircraft closes on
// the line without overshooting it.
double ZAV_LookAhead(double groundSpeed);
double ZAV_LineTrack(double right, double lookAhead);
double ZAV_BankForTrack(double wantedTrack, double track, double groundSpeed, double mostBank);

// The join as planned when the landing starts.
struct ZAV_JoinPlan {
  double ZAV_Entry;   // feet before the threshold
  double ZAV_Radius;  // feet
  int ZAV_Side;       // +1: the turn circle right of the centre line (the turn onto the final is to the right)
};
// The side the aircraft will be on a minute from now (right when it is on the line and heading along it).
int ZAV_JoinSide(const ZAV_RunwayPlace& place, double track, double groundSpeed);

// One step of the join: the track to fly, relative to the final course,
// whether the aircraft is lining up and whether it is on the final. Along a
// tangent and round the circle until within 45 degrees of the entry; from
// there (or from the centre line near the entry), once `liningUp`, along the
// line (ZAV_LineTrack, `lookAhead`), until lined up: within 100 feet of the
// line, the present `track` within 5 degrees of the course and the wings
// within 5 degrees of level; or a radius inside the entry.
struct ZAV_JoinStep {
  double ZAV_Track;
  bool ZAV_LiningUp;
  bool ZAV_OnFinal;
};
ZAV_JoinStep ZAV_JoinTrack(const ZAV_JoinPlan& plan, const ZAV_RunwayPlace& place, double track, double bank,
                           bool liningUp, double lookAhead);
