#include "ZAV_AutoPilot/Flying/ZAV_FinalJoin.h"

#include <algorithm>
#include <cmath>

#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"

namespace {

constexpr double kGravity = 32.174;  // feet per second squared
// The aim point's height over the threshold and the glide path's slope, as the approach has them.
constexpr double kAimHeight = 50.0;
constexpr double kGlidePathSlope = 0.052359877559816664;
constexpr double kShortestFinalSeconds = 120.0;
constexpr double kMostJoinBank = 25.0;
constexpr double kShortestLookAhead = 500.0;
// The track follows the bank in this time, the bank its target in about this.
constexpr double kTurnSeconds = 3.0;
constexpr double kBankSeconds = 1.5;
// Seen from the threshold, an aircraft farther off the centre line than this joins.
constexpr double kWidestCapture = 30.0;
constexpr double kMostTrackOff = 90.0;
// Higher above the aim point than this angle, the approach would dive.
constexpr double kSteepestStart = 4.0;
// The side is taken where the aircraft will be this long from now.
constexpr double kSideLookAhead = 60.0;
// Farther from the circle's centre than this (in radii) the aircraft flies a
// tangent; nearer, it follows the circle toward a point this far ahead.
constexpr double kTangentFrom = 1.05;
constexpr double kCircleLead = 30.0;
// The turn ends this near the circle, this far round from the entry.
constexpr double kNearCircle = 1.6;
constexpr double kLineUpFrom = 45.0;
// Or the aircraft is on the centre line already, within this share of the
// radius and heading along it, no nearer the threshold than a radius inside the entry.
constexpr double kOnLineShare = 0.25;
constexpr double kOnLineTrack = 20.0;
// Lined up on the final: this near the centre line, heading this near its
// course, the wings this near level (no longer turning onto it).
constexpr double kLinedUpFeet = 100.0;
constexpr double kLinedUpTrack = 5.0;
constexpr double kLinedUpBank = 5.0;

struct Vector {
  double a;  // along the landing direction
  double c;  // right of it
};
Vector operator-(Vector p, Vector q) { return {p.a - q.a, p.c - q.c}; }
Vector operator+(Vector p, Vector q) { return {p.a + q.a, p.c + q.c}; }
Vector operator*(double k, Vector p) { return {k * p.a, k * p.c}; }
double Length(Vector p) { return std::hypot(p.a, p.c); }
double Dot(Vector p, Vector q) { return p.a * q.a + p.c * q.c; }
double Radians(double degrees) { return degrees * ZAV_RadiansPerDegree; }
double Degrees(double radians) { return radians * ZAV_DegreesPerRadian; }
// Turned by `degrees` toward the right, as seen along the landing direction
// (the way a radial of the turn circle on the right goes round).
Vector Turned(Vector p, double degrees) {
  const double r = Radians(degrees);
  return {p.a * std::cos(r) - p.c * std::sin(r), p.a * std::sin(r) + p.c * std::cos(r)};
}
// The angle of a direction from the landing direction, right positive.
double Angle(Vector p) { return Degrees(std::atan2(p.c, p.a)); }
double Wrapped360(double degrees) {
  const double d = std::fmod(degrees, 360.0);
  return d < 0.0 ? d + 360.0 : d;
}

struct Circle {
  Vector centre;
  double radius;
  int side;
  // Where the aircraft moves at a point of the circle (given as the unit
  // vector from the centre): toward the entry along the circle.
  Vector Motion(Vector radial) const { return side * Vector{-radial.c, radial.a}; }
};

}  // namespace

ZAV_RunwayPlace ZAV_PlaceOnRunway(const ZAV_Runway& runway, double latitude, double longitude) {
  const ZAV_RunwayOffset offset = ZAV_OffsetFromRunway(runway, latitude, longitude);
  const double theta = Radians(runway.ZAV_Heading);
  const double along = offset.ZAV_East * std::sin(theta) + offset.ZAV_North * std::cos(theta);
  const double right = offset.ZAV_East * std::cos(theta) - offset.ZAV_North * std::sin(theta);
  return {-along, right};
}

double ZAV_EntryDistance(double height, double shortest) {
  return std::max(shortest, (height - kAimHeight) / kGlidePathSlope);
}

double ZAV_ShortestFinal(double finalApproachSpeed) {
  return finalApproachSpeed * ZAV_FeetPerSecondPerKnot * kShortestFinalSeconds;
}

double ZAV_JoinBank(double maximumBank) { return std::min(kMostJoinBank, maximumBank * 2.0 / 3.0); }

double ZAV_JoinTurnRadius(double groundSpeed, double maximumBank) {
  const double v = groundSpeed * ZAV_FeetPerSecondPerKnot;
  return v * v / (kGravity * std::tan(Radians(ZAV_JoinBank(maximumBank))));
}

bool ZAV_MustJoin(const ZAV_RunwayPlace& place, double track, double height, double shortestFinal, double radius) {
  const double before = place.ZAV_Before;
  const double right = std::abs(place.ZAV_Right);
  if (before < shortestFinal || Degrees(std::atan2(right, before)) > kWidestCapture ||
      std::abs(track) > kMostTrackOff) {
    return true;
  }
  // Room to turn onto the centre line and come to it before the shortest final.
  const double turning = radius * (1.0 - std::cos(Radians(track))) + 2.0 * right;
  if (before - shortestFinal < turning) {
    return true;
  }
  return Degrees(std::atan2(height - kAimHeight, before)) > kSteepestStart;
}

double ZAV_LineTrack(double right, double lookAhead) { return -Degrees(std::atan2(right, lookAhead)); }

double ZAV_LookAhead(double groundSpeed) {
  return std::max(kShortestLookAhead, 2.0 * groundSpeed * ZAV_FeetPerSecondPerKnot * (kTurnSeconds + kBankSeconds));
}

double ZAV_BankForTrack(double wantedTrack, double track, double groundSpeed, double mostBank) {
  // A bank of k degrees per degree of track to turn turns at g k / v radians
  // a second per radian: the track follows in v / (g k) seconds.
  const double perDegree = groundSpeed * ZAV_FeetPerSecondPerKnot / (kGravity * kTurnSeconds);
  return std::clamp(perDegree * std::remainder(wantedTrack - track, 360.0), -mostBank, mostBank);
}

int ZAV_JoinSide(const ZAV_RunwayPlace& place, double track, double groundSpeed) {
  const double later =
      place.ZAV_Right + groundSpeed * ZAV_FeetPerSecondPerKnot * kSideLookAhead * std::sin(Radians(track));
  return later < 0.0 ? -1 : 1;
}

ZAV_JoinStep ZAV_JoinTrack(const ZAV_JoinPlan& plan, const ZAV_RunwayPlace& place, double track, double bank,
                           bool liningUp, double lookAhead) {
  const Circle circle{{-plan.ZAV_Entry, plan.ZAV_Side * plan.ZAV_Radius}, plan.ZAV_Radius, plan.ZAV_Side};
  const Vector at{-place.ZAV_Before, place.ZAV_Right};
  const Vector fromCentre = at - circle.centre;
  const double distance = Length(fromCentre);
  const Vector radial = distance > 0.0 ? (1.0 / distance) * fromCentre : Vector{0.0, -1.0 * circle.side};
  // How far round the circle the entry still is, degrees.
  const Vector entryRadial{0.0, -1.0 * circle.side};
  const double toEntry = Wrapped360(circle.side * (Angle(entryRadial) - Angle(radial)));

  // Near the end of the turn, or on the centre line near the entry already:
  // from here on toward a point ahead on the line, a radius ahead.
  const bool endOfTurn = distance < kNearCircle * circle.radius && toEntry <= kLineUpFrom;
  const bool onTheLine = std::abs(place.ZAV_Right) < kOnLineShare * circle.radius &&
                         place.ZAV_Before > plan.ZAV_Entry - circle.radius && std::abs(track) < kOnLineTrack;
  if (liningUp || endOfTurn || onTheLine) {
    const bool lined =
        std::abs(place.ZAV_Right) < kLinedUpFeet && std::abs(track) < kLinedUpTrack && std::abs(bank) < kLinedUpBank;
    // Well inside the entry the approach's own guidance takes it on.
    return {ZAV_LineTrack(place.ZAV_Right, lookAhead), true,
            lined || place.ZAV_Before < plan.ZAV_Entry - circle.radius};
  }

  Vector target;
  if (distance >= kTangentFrom * circle.radius) {
    // Of the two tangents from here, the one that goes on round the circle.
    const double spread = Degrees(std::acos(circle.radius / distance));
    Vector touch = Turned(radial, spread);
    if (Dot(circle.centre + circle.radius * touch - at, circle.Motion(touch)) <= 0.0) {
      touch = Turned(radial, -spread);
    }
    target = circle.centre + circle.radius * touch;
  } else {
    target = circle.centre + circle.radius * Turned(radial, circle.side * kCircleLead);
  }
  return {Angle(target - at), false, false};
}
