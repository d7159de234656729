/*
 * Caches one Picture (values plus HUD flag) per repaint under a mutex, replacing it only when a
 * new picture begins. It paints requested parts from that cache, either clipped or whole. Take
 * hands the same picture to a deferred capture.
 */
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
  // Clipped to the client area unless every paint fills the whole.
  const platform::RECT part =
      wholePictures_ ? whole
                     : platform::RECT{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, whole.right),
                                      std::min(area.bottom, whole.bottom)};
  std::shared_ptr<const Picture> picture;
  {
    std::lock_guard lock(mutex_);
    // With whole pictures, a later part of the same picture has already been painted by its first
    // part.
    if (!newPicture && picture_ && wholePictures_) {
      return;  // painted whole with its first part
    }
    // The picture is taken under the lock but painted outside it. The local shared_ptr keeps it
    // alive if another thread starts a new picture meanwhile.
    picture = PictureLocked(newPicture);
  }
  // An empty part still fixes the picture above, so later parts match it.
  if (part.left >= part.right || part.top >= part.bottom) {
    return;
  }
  PaintPart(*picture, client, part);
}

void RenderWindowPainter::PaintWhole(platform::Bitmap& client) {
  Paint(client, platform::RECT{0, 0, client.Width(), client.Height()}, true);
}

platform::DeferredCapture::PictureSource RenderWindowPainter::Take(bool newPicture) {
  std::shared_ptr<const Picture> picture;
  {
    std::lock_guard lock(mutex_);
    picture = PictureLocked(newPicture);
  }
  // The lambda owns its picture, so a capture painted later shows these values even after picture_
  // has moved on.
  return [picture](platform::Bitmap& client, const platform::RECT& area) { PaintPart(*picture, client, area); };
}

std::shared_ptr<const RenderWindowPainter::Picture> RenderWindowPainter::PictureLocked(bool newPicture) {
  if (newPicture || !picture_) {
    // Both callbacks run under mutex_. They must not call back into this painter, or the lock
    // deadlocks.
    picture_ = std::make_shared<const Picture>(Picture{valuesNow_(), hudShownNow_()});
  }
  return picture_;
}

void RenderWindowPainter::PaintPart(const Picture& picture, platform::Bitmap& client, const platform::RECT& part) {
  if (picture.hasHud) {
    HudRenderer().Render(picture.values, client, part);
  } else {
    // The scene the HUD would be drawn over, seen with the HUD's focal length.
    SceneRenderer().Render(picture.values, HudLayout(client.Width(), client.Height()).FocalLength(), client, part);
  }
}

}  // namespace simulator
