#include "ZAV_Simulator/Host/ScenePainter.h"

#include <algorithm>
#include <utility>

#include "ZAV_Simulator/Render/HudLayout.h"
#include "ZAV_Simulator/Render/SceneRenderer.h"

namespace simulator {

ScenePainter::ScenePainter(std::function<HudValues()> values) : valuesNow_(std::move(values)) {}

void ScenePainter::Paint(platform::Bitmap& client, const platform::RECT& area, bool newPicture) {
  const platform::RECT part{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, client.Width()),
                            std::min(area.bottom, client.Height())};
  std::lock_guard lock(mutex_);
  if (newPicture || !picture_) {
    picture_ = valuesNow_();
  }
  if (part.left >= part.right || part.top >= part.bottom) {
    return;
  }
  // The focal length the HUD's pitch scale would use, so the scene is the one under the HUD.
  SceneRenderer().Render(*picture_, HudLayout(client.Width(), client.Height()).FocalLength(), client, part);
}

}  // namespace simulator
