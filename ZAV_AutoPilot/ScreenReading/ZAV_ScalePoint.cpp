/*
 * Maps a HUD point measured in a reference-size window onto the current client rectangle. Its
 * offset from the centre is scaled by the ratio of the smaller sides.
 */
#include "ZAV_AutoPilot/ScreenReading/ZAV_ScalePoint.h"

#include <algorithm>

#include "ZAVLIB/ZAV_Check.h"

platform::POINT ZAV_ScalePoint(const platform::RECT& clientOnScreen, int referenceWidth, int referenceHeight, int x,
                               int y) {
  const int d = std::min(referenceWidth, referenceHeight);
  ZAV_CHECK(d > 0);
  const int s = std::min(clientOnScreen.right - clientOnScreen.left, clientOnScreen.bottom - clientOnScreen.top);
  const int centreX = (clientOnScreen.left + clientOnScreen.right) / 2;
  const int centreY = (clientOnScreen.top + clientOnScreen.bottom) / 2;
  // Example: with reference 800x600 and a client area of 1000x800 at (0,0), d is 600, s is 800 and
  // the centre is (500,400); x = 500 gives 500 + (100 x 800) / 600 = 500 + 133 = 633.
  return platform::POINT{centreX + ((x - referenceWidth / 2) * s) / d, centreY + ((y - referenceHeight / 2) * s) / d};
}
