#pragma once
// The world behind the HUD: sky, fields, a runway, seen from the cockpit with
// the aircraft's pitch and bank. No colour of the scene has more green than
// red and blue together, so the HUD readers never take any of it for green.

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Simulator/Render/HudValues.h"

namespace simulator {

class SceneRenderer {
 public:
  // Fills the whole bitmap; focal length in pixels (the HUD's pitch scale).
  void Render(const HudValues& values, double focalLength, platform::Bitmap& bitmap) const;
  // Only the pixels inside area (bitmap coordinates), each the same as the
  // whole picture has it; the rest of the bitmap is left as it was.
  void Render(const HudValues& values, double focalLength, platform::Bitmap& bitmap, const platform::RECT& area) const;

  // Takes green down to red plus blue; every scene colour passes here.
  static platform::COLORREF SceneSafe(int r, int g, int b);
};

}  // namespace simulator
