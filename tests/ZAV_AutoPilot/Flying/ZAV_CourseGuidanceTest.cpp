#include "ZAV_AutoPilot/Flying/ZAV_CourseGuidance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Headings compared the short way round.
double HeadingDifference(double a, double b) { return std::remainder(a - b, 360.0); }

TEST(ZAV_CourseGuidanceTest, SteersOntoTheCourseLineByHowFarOffItIs) {
  struct Case {
    const char* what;
    double x, y, course;
    double heading;
  };
  const Case cases[] = {
      {"far out on the line: the course itself", -20000, 0, 90, 90.0},
      // 2.86 degrees off to the left of the line: twice that to the right.
      {"far out, a little north of an eastward line", -20000, 1000, 90, 98.58721568},
      {"far out and far off: the correction stops at 30", -20000, 20000, 90, 165.0},
      // Between 2000 and 500 feet the gain falls from 2 to 0.1 (here 1.05).
      {"fading in 1250 feet before the point", -1250, 100, 90, 99.37653858},
      // Inside 500 feet: aim 500 feet ahead of the abeam point, gain 0.1.
      {"close in, aiming along the line", -300, 100, 90, 102.44092572},
      {"past the point, still along the line", 1000, 0, 90, 90.0},
      {"north course from east of the line comes round through 360", 1000, -20000, 0, 351.41278432},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ZAV_CourseGuidanceResult result = ZAV_CourseGuidance(c.x, c.y, c.course);
    EXPECT_NEAR(HeadingDifference(result.ZAV_Heading, c.heading), 0.0, 1e-6);
    EXPECT_GE(result.ZAV_Heading, 0.0);
    EXPECT_LT(result.ZAV_Heading, 360.0);
    EXPECT_NEAR(result.ZAV_Distance, std::hypot(c.x, c.y), 1e-6);
  }
}

TEST(ZAV_CourseGuidanceTest, AlongIsNegativeBeforeThePointAndPositivePastIt) {
  EXPECT_NEAR(ZAV_CourseGuidance(-20000, 1000, 90).ZAV_Along, -20000.0, 1e-6);
  EXPECT_NEAR(ZAV_CourseGuidance(1000, -20000, 0).ZAV_Along, -20000.0, 1e-6);
  EXPECT_NEAR(ZAV_CourseGuidance(0, 3000, 0).ZAV_Along, 3000.0, 1e-6);
  // Landing westward: east of the threshold is before it.
  EXPECT_NEAR(ZAV_CourseGuidance(5000, 0, 270).ZAV_Along, -5000.0, 1e-6);
}

}  // namespace
