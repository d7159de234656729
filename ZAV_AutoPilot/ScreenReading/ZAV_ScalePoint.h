#pragma once
// HUD positions are stored for the window size in which they were measured
// and scaled about the window centre by the ratio of the smaller sides.

#include "ZAV_Platform/Core/Types.h"

// clientOnScreen: the render window's client rectangle in screen coordinates.
// Integer arithmetic throughout, multiplying before dividing, every division
// truncating toward zero; the result is in screen coordinates.
platform::POINT ZAV_ScalePoint(const platform::RECT& clientOnScreen, int referenceWidth, int referenceHeight, int x,
                               int y);
