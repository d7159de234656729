#pragma once
// A window's client picture copied out of the virtual desktop on a platform
// thread of its own, on a timer. Reading a stale frame makes its painter
// render it (the simulator's picture takes tens of milliseconds), so the
// copying stays off the GUI thread, which only takes the newest copy.

#include <cstdint>
#include <memory>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/Bitmap.h"

namespace ui {

class PictureFeed {
 public:
  // The first picture is copied before this returns; then one every
  // `milliseconds` on the platform clock.
  PictureFeed(platform::HWND window, platform::UINT milliseconds);
  ~PictureFeed();
  PictureFeed(const PictureFeed&) = delete;
  PictureFeed& operator=(const PictureFeed&) = delete;

  // The newest picture into `out` if it is newer than the one numbered
  // `*sequence` (which then gets its number); false, leaving both, if not.
  bool TakeNewer(std::uint64_t* sequence, platform::Bitmap* out);

 private:
  struct Shared;

  std::shared_ptr<Shared> shared_;
  platform::DWORD thread_ = 0;
};

}  // namespace ui
