#pragma once
// Steering onto a course line through a reference point: far out the
// aircraft aims at the point itself with twice the angle it is off the
// course (at most 30 degrees more); from 2000 feet before the point the
// correction fades, and inside 500 feet it aims 500 feet ahead on the line.
// The landing uses it across the ground toward the runway threshold and, in
// the vertical plane, for the descent toward the glide path's aim point.
//
// Offsets in feet, x east and y north of the reference point; angles in
// degrees, 0 = north, clockwise.

struct ZAV_CourseGuidanceResult {
  double ZAV_Heading;   // degrees 0 ... 360 to fly
  double ZAV_Along;     // feet along the course from the point: negative before it
  double ZAV_Distance;  // feet to the point
};

ZAV_CourseGuidanceResult ZAV_CourseGuidance(double x, double y, double course);
