#pragma once
// The render window's picture with the HUD switched off: the scene alone,
// painted when and where it is read, the values of one picture taken once
// when its first part is painted (as RenderWindowPainter does with the HUD).

#include <functional>
#include <mutex>
#include <optional>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Simulator/Render/HudValues.h"

namespace simulator {

class ScenePainter {
 public:
  explicit ScenePainter(std::function<HudValues()> values);

  // area in client coordinates; newPicture as RenderWindowPainter::Paint has it.
  void Paint(platform::Bitmap& client, const platform::RECT& area, bool newPicture);

 private:
  std::function<HudValues()> valuesNow_;
  std::mutex mutex_;
  std::optional<HudValues> picture_;
};

}  // namespace simulator
