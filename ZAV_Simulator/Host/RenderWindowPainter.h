#pragma once
// The render window's picture, painted when and where it is read. The values
// of one picture are taken once, when its first part is painted, so that
// every part of it shows the aircraft at the same moment, as a picture painted
// whole at that moment would; each part is painted exactly as the whole would
// have it there. With the HUD switched off (Google Earth's HUD key) a
// picture is the scene alone; whether it is shown is taken with the values.

#include <functional>
#include <memory>
#include <mutex>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Platform/Graphics/DeferredCapture.h"
#include "ZAV_Simulator/Render/HudValues.h"

namespace simulator {

class RenderWindowPainter {
 public:
  // values: what the window shows now; called once per picture.
  // wholePictures: every paint fills the whole client area, whatever part was asked for.
  // hudShown: whether the HUD is drawn over the scene; called once per picture.
  RenderWindowPainter(
      std::function<HudValues()> values, bool wholePictures, std::function<bool()> hudShown = [] { return true; });

  // Paints area (client coordinates) of the client frame; newPicture when it
  // is the first part painted since the window was marked for repainting.
  void Paint(platform::Bitmap& client, const platform::RECT& area, bool newPicture);
  // A whole new picture.
  void PaintWhole(platform::Bitmap& client);
  // The picture, for painting later: the values are taken as Paint would
  // take them, so its parts are the same whether painted now or then.
  platform::DeferredCapture::PictureSource Take(bool newPicture);

 private:
  struct Picture {
    HudValues values;
    bool hasHud = true;
  };
  std::shared_ptr<const Picture> PictureLocked(bool newPicture);
  static void PaintPart(const Picture& picture, platform::Bitmap& client, const platform::RECT& part);

  std::function<HudValues()> valuesNow_;
  bool wholePictures_;
  std::function<bool()> hudShownNow_;
  std::mutex mutex_;
  std::shared_ptr<const Picture> picture_;
};

}  // namespace simulator
