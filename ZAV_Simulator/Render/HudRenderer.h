#pragma once
// The render window's picture: the scene with the HUD drawn over it. What the
// HUD readers use is drawn in pure green (0, 255, 0) without anti-aliasing;
// decorations no reader needs (pitch ladder, horizon, aircraft symbol, bank
// scale ticks, readouts in the pointer boxes) use a green that is not pure and
// not "green enough" (its red is not 0), and they stay out of every rectangle
// where a reader looks for green-ness: the number areas and tape captures.

#include <string>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Simulator/Render/HudLayout.h"
#include "ZAV_Simulator/Render/HudValues.h"

namespace simulator {

class HudRenderer {
 public:
  static constexpr platform::COLORREF kGreen = platform::RGB(0, 255, 0);
  static constexpr platform::COLORREF kDecoration = platform::RGB(48, 224, 72);
  // The heading label's reference dot: green enough for the label search,
  // too faint to count as ink, so it is never part of a character.
  static constexpr platform::COLORREF kHeadingDot = platform::RGB(0, 120, 0);

  // Scene and HUD, filling the bitmap.
  void Render(const HudValues& values, platform::Bitmap& bitmap) const;
  // Scene and HUD inside area (bitmap coordinates) only, every pixel there
  // the same as Render gives it; the rest of the bitmap is left as it was.
  void Render(const HudValues& values, platform::Bitmap& bitmap, const platform::RECT& area) const;
  // The HUD alone over what the bitmap holds, everywhere or inside area.
  void DrawHud(const HudValues& values, platform::Bitmap& bitmap) const;
  void DrawHud(const HudValues& values, platform::Bitmap& bitmap, const platform::RECT& area) const;

  // What the HUD shows, for those who check the readings.
  static int DrawnVerticalSpeed(double fpm);       // rounded, within -9999 .. 99999
  static double InnerGaugeValue(double elevator);  // the inner gauge reading that stands for it
  static std::string HeadingLabel(int degrees);    // N, 3, 6, E, 12, ... for multiples of 30

  // Row of a gauge's marker between the end marks at top and bottom, placed so
  // that the gauge reading's fraction (the signed position of the nearer
  // mark about the middle) comes out as close to the given fraction as the
  // pixels allow. A blank row always separates it from the end marks, which
  // the setup finds by searching past them. Without allowMiddle the middle row
  // is avoided: a marker there reads 0 whatever the gauge's offset.
  static int GaugeMarkerRow(int top, int bottom, double fraction, bool allowMiddle);
};

}  // namespace simulator
