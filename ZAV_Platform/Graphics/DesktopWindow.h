#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Platform/Graphics/DeferredCapture.h"

namespace platform {

// One window on the virtual desktop: its rectangles on the screen, its client
// frame and what paints the frame. A stale frame is painted when it is read;
// an area painter paints only the parts read, each picture once. Unlocked:
// the desktop's lock guards every window.
class DesktopWindow {
 public:
  using Painter = std::function<void(Bitmap& client)>;
  // Paints area (client coordinates) of the frame; newPicture for the first
  // part painted since the frame went stale.
  using AreaPainter = std::function<void(Bitmap& client, const RECT& area, bool newPicture)>;
  // Takes the picture the window shows for painting later, anywhere:
  // newPicture as for the area painter.
  using PictureTaker = std::function<DeferredCapture::PictureSource(bool newPicture)>;

  // Where Windows parks a minimised window's rectangles.
  static constexpr int kMinimisedLeft = -32000;
  static constexpr int kMinimisedTop = -32000;

  const RECT& WindowRect() const { return windowRect_; }
  const RECT& ClientRect() const { return clientRect_; }
  const Bitmap& Frame() const { return frame_; }
  Bitmap& Frame() { return frame_; }
  bool IsMinimised() const { return restored_.has_value(); }

  // The geometry. Each gives a frame of the new client size to be marked
  // stale; Minimise and Restore say whether they changed anything.
  void Place(const RECT& windowRect, const RECT& clientRect);
  // The outer rectangle at (x, y), width x height, the client area keeping
  // its insets; a minimised window is restored there.
  void MoveTo(int x, int y, int width, int height);
  bool Minimise();
  bool Restore();

  void SetPainter(Painter painter);
  void SetAreaPainter(AreaPainter painter, PictureTaker taker);

  void MarkStale();
  // Paints the whole frame if it is stale.
  void Refresh();
  // Paints area (client coordinates) of a stale frame, if the area painter
  // has not painted it yet; without an area painter, the whole frame.
  void RefreshPart(RECT area);
  // Paints the frame now, whatever it shows: it is no longer stale.
  void PaintNow(const Painter& paint);
  // A stale frame's picture may be taken, to be painted elsewhere later.
  bool CanTakePicture() const { return stale_ && taker_ != nullptr; }
  DeferredCapture::PictureSource TakePicture();

 private:
  RECT windowRect_{};
  RECT clientRect_{};
  Bitmap frame_;
  Painter painter_;
  AreaPainter areaPainter_;
  PictureTaker taker_;
  bool stale_ = true;
  bool pictureTaken_ = false;                      // the stale frame's picture has its values
  std::vector<RECT> painted_;                      // parts painted while stale
  std::optional<std::pair<RECT, RECT>> restored_;  // window and client rectangles while minimised
};

}  // namespace platform
