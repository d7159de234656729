#pragma once
// A runway as pilots and the autopilot's landing use it: the threshold one
// lands over, its elevation, the heading flown along it and its length.
// Named "ICAO NN", NN the designator: the heading in tens of degrees, 01 to 36.

#include <string>

#include "ZAV_Simulator/Model/Vec3.h"

namespace simulator {

struct Runway {
  std::string name;
  double thresholdLatitude = 0.0;   // degrees
  double thresholdLongitude = 0.0;  // degrees
  double elevationFt = 0.0;
  double headingDeg = 0.0;  // true
  double lengthFt = 0.0;
  double widthFt = 150.0;

  Vec3 Threshold() const;
  // Where a point lies relative to the runway: along it from the threshold
  // (negative before it) and across it (positive right of the centreline), feet.
  struct Offset {
    double alongFt = 0.0;
    double acrossFt = 0.0;
  };
  Offset OffsetOf(Vec3 unit) const;
  // The point at an offset (the inverse of OffsetOf, on the surface).
  Vec3 PointAt(double alongFt, double acrossFt) const;

  // The centreline's directions, worked out once for many offsets.
  struct Centreline {
    Vec3 threshold;
    Vec3 along;
    Vec3 left;  // threshold x along: the normal of the centreline's great circle
    Offset OffsetOf(Vec3 unit) const;
  };
  Centreline CentrelineFrame() const;

  // The same strip flown the other way: the threshold at this one's far end,
  // the heading + 180, the designator + 18 ("EGLL 27" -> "EGLL 09"); the
  // same length and width, and (airfields being level) the same elevation.
  Runway Reciprocal() const;
};

}  // namespace simulator
