/*
 * Paints a window's captured picture into a bitmap lazily, one tile at a time. The constructor
 * splits the area into tiles and marks them all pending. Paint and PaintAt paint only the
 * unpainted tiles they touch. Each tile is painted by letting the picture source paint its
 * client-coordinate rectangle into a per-thread, client-sized scratch bitmap, then copying those
 * rows into the target.
 */
#include "ZAV_Platform/Graphics/DeferredCapture.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// One client-sized bitmap per thread to paint tiles in: a picture paints in
// client coordinates, and a new one per tile would cost more than the tile.
Bitmap& Scratch(int width, int height) {
  thread_local Bitmap scratch;
  // The scratch bitmap is reallocated only when the client size changes; stale pixels left from
  // earlier tiles are never copied, because only the tile's own rectangle is taken from it.
  if (scratch.Width() != width || scratch.Height() != height) scratch = Bitmap(width, height);
  return scratch;
}

}  // namespace

// Tiles hold about 256 pixels; an area 5 wide, for example, gets 5 x 51 tiles. An empty or
// negative area gets no columns, so pending starts at 0 and the capture is finished at once.
DeferredCapture::DeferredCapture(PictureSource source, int clientWidth, int clientHeight, const RECT& area,
                                 POINT clientAtArea)
    : source_(std::move(source)),
      clientWidth_(clientWidth),
      clientHeight_(clientHeight),
      area_(area),
      clientAtArea_(clientAtArea),
      tileWidth_(std::clamp(area.Width(), 1, kTile)),
      tileHeight_(kTile * kTile / tileWidth_),
      columns_(std::max(0, (area.Width() + tileWidth_ - 1) / tileWidth_)),
      rows_(std::max(0, (area.Height() + tileHeight_ - 1) / tileHeight_)),
      painted_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0),
      pending_(columns_ * rows_) {}

void DeferredCapture::Paint(Bitmap& bitmap, const RECT& rect) {
  if (pending_ == 0) return;
  const int left = std::max(rect.left, area_.left) - area_.left;
  const int top = std::max(rect.top, area_.top) - area_.top;
  const int right = std::min(rect.right, area_.right) - area_.left;
  const int bottom = std::min(rect.bottom, area_.bottom) - area_.top;
  if (left >= right || top >= bottom) return;
  for (int row = top / tileHeight_; row <= (bottom - 1) / tileHeight_; ++row) {
    for (int column = left / tileWidth_; column <= (right - 1) / tileWidth_; ++column) {
      const int tile = TileIndex(column, row);
      if (!painted_[static_cast<std::size_t>(tile)]) PaintTile(bitmap, tile);
    }
  }
}

void DeferredCapture::PaintTile(Bitmap& bitmap, int tile) {
  const int x = area_.left + (tile % columns_) * tileWidth_;
  const int y = area_.top + (tile / columns_) * tileHeight_;
  // Edge tiles are trimmed: with an area 40 wide and 16-wide tiles, column 2 starts at offset 32
  // and is 8 wide.
  const int width = std::min(tileWidth_, area_.right - x);
  const int height = std::min(tileHeight_, area_.bottom - y);
  const int clientX = clientAtArea_.x + (x - area_.left);
  const int clientY = clientAtArea_.y + (y - area_.top);
  Bitmap& client = Scratch(clientWidth_, clientHeight_);
  source_(client, RECT{clientX, clientY, clientX + width, clientY + height});
  for (int j = 0; j < height; ++j) {
    const COLORREF* from = client.Pixels().data() +
                           static_cast<std::size_t>(clientY + j) * static_cast<std::size_t>(clientWidth_) +
                           static_cast<std::size_t>(clientX);
    COLORREF* to = bitmap.Pixels().data() + static_cast<std::size_t>(y + j) * static_cast<std::size_t>(bitmap.Width()) +
                   static_cast<std::size_t>(x);
    std::copy(from, from + width, to);
  }
  // Paint and PaintAt skip marked tiles, so each tile is painted once and pending_ reaches exactly
  // zero.
  painted_[static_cast<std::size_t>(tile)] = 1;
  --pending_;
}

}  // namespace platform
