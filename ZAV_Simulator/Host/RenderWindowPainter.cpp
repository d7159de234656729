#include "ZAV_Simulator/Host/RenderWindowPainter.h"

#include <algorithm>
#include <utility>

#include "ZAV_Simulator/Render/HudLayout.h"
#include "ZAV_Simulator/Render/HudRenderer.h"
#include "ZAV_Simulator/Render/SceneRenderer.h"

namespace simulator {

RenderWindowPainter::RenderWindowPainter(std::function<HudValues()> values, bool wholePictures,
                                         std::function<bool()> hudShown)
    : valuesNow_(std::move(values)), wholePictures_(wholePictures), hudShownNow_(std::move(hudShown)) {}

void RenderWindowPainter::Paint(platform::Bitmap& client, const platform::RECT& area, bool newPicture) {
  const platform::RECT whole{0, 0, client.Width(), client.Height()};
  const platform::RECT part =
      wholePictures_ ? whole
                     : platform::RECT{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, whole.right),
                                      std::min(area.bottom, whole.bottom)};
  std::lock_guard lock(mutex_);
  if (!newPicture && picture_ && wholePictures_) {
    return;  // painted whole with its first part
  }
  if (newPicture || !picture_) {
    picture_ = valuesNow_();
    pictureHasHud_ = hudShownNow_();
  }
  if (part.left >= part.right || part.top >= part.bottom) {
    return;
  }
  if (pictureHasHud_) {
    HudRenderer().Render(*picture_, client, part);
  } else {
    // The scene the HUD would be drawn over, seen with the HUD's focal length.
    SceneRenderer().Render(*picture_, HudLayout(client.Width(), client.Height()).FocalLength(), client, part);
  }
}

void RenderWindowPainter::PaintWhole(platform::Bitmap& client) {
  Paint(client, platform::RECT{0, 0, client.Width(), client.Height()}, true);
}

}  // namespace simulator
