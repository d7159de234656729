#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/Bitmap.h"

namespace platform {

// What a capture of a window left unpainted in a bitmap: the picture the
// window showed at the capture and the area of the bitmap it goes to. A
// reader usually looks at a few hundred pixels of a capture, so its pixels
// are painted a tile at a time, when the tile is first read or written, each
// exactly as the window would have painted it at the capture.
class DeferredCapture {
 public:
  // Paints area (client coordinates) of a bitmap of the window's client
  // size, leaving the rest; it holds the picture's values, so it may run on
  // any thread at any later time.
  using PictureSource = std::function<void(Bitmap& client, const RECT& area)>;

  // A paint call has a cost of its own (the HUD's elements are each checked
  // against the tile), so tiles are kTile x kTile (16 flew a whole flight
  // faster than 8, 24 or 32), and in an area narrower than that as tall as
  // it takes to hold as many pixels: a one-pixel column, a tape reader's
  // capture, is painted 256 rows at a time.
  static constexpr int kTile = 16;

  // area: where the picture goes in the bitmap; clientAtArea: the client
  // coordinates of area's top-left corner.
  DeferredCapture(PictureSource source, int clientWidth, int clientHeight, const RECT& area, POINT clientAtArea);

  const RECT& Area() const { return area_; }
  bool Finished() const { return pending_ == 0; }

  // Paints what is still pending at (x, y), inside rect, or anywhere.
  void PaintAt(Bitmap& bitmap, int x, int y) {
    if (x >= area_.left && x < area_.right && y >= area_.top && y < area_.bottom) {
      const int tile = TileIndex((x - area_.left) / tileWidth_, (y - area_.top) / tileHeight_);
      if (!painted_[static_cast<std::size_t>(tile)]) PaintTile(bitmap, tile);
    }
  }
  void Paint(Bitmap& bitmap, const RECT& rect);
  void PaintAll(Bitmap& bitmap) { Paint(bitmap, area_); }

 private:
  int TileIndex(int column, int row) const { return row * columns_ + column; }
  void PaintTile(Bitmap& bitmap, int tile);

  PictureSource source_;
  int clientWidth_;
  int clientHeight_;
  RECT area_;
  POINT clientAtArea_;
  int tileWidth_;
  int tileHeight_;
  int columns_;
  int rows_;
  std::vector<std::uint8_t> painted_;
  int pending_;
};

}  // namespace platform
