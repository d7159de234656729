/*
 * The constructor copies once on the calling thread, then starts a platform thread whose timer
 * drives Copy. Shared holds the window, the newest bitmap and a count of successful copies under
 * one mutex. TakeNewer compares that count with the caller's, so a bitmap is handed over only when
 * it is fresh. The destructor posts a stop message and waits a bounded time; the thread holds its
 * own reference to Shared, so the data stays alive if the thread is still copying.
 */
#include "ZAV_UI/PictureFeed.h"

#include <mutex>
#include <utility>

#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Timer.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

namespace ui {

namespace {
constexpr platform::UINT kStopMessage = platform::WM_APP + 1;
// How long the destructor waits for a copy under way to finish.
constexpr platform::DWORD kStopWaitMilliseconds = 5000;
}  // namespace

struct PictureFeed::Shared {
  explicit Shared(platform::HWND w) : window(w) {}

  // Copies outside the lock, so the GUI thread never waits for a render.
  void Copy() {
    platform::Bitmap copy;
    // A failed copy leaves the previous picture and its number as they were.
    if (!platform::Desktop().CopyClient(window, &copy)) {
      return;
    }
    std::lock_guard lock(mutex);
    latest = std::move(copy);
    ++sequence;
  }

  const platform::HWND window;
  std::mutex mutex;
  platform::Bitmap latest;
  std::uint64_t sequence = 0;
};

PictureFeed::PictureFeed(platform::HWND window, platform::UINT milliseconds)
    : shared_(std::make_shared<Shared>(window)) {
  shared_->Copy();
  thread_ = platform::StartThread([shared = shared_, milliseconds] {
    platform::SetTimer(0, 0, milliseconds, nullptr);
    platform::MSG msg;
    while (platform::GetMessage(&msg, 0, 0, 0) && msg.message != kStopMessage) {
      if (msg.message == platform::WM_TIMER) {
        shared->Copy();
      }
    }
  });
}

PictureFeed::~PictureFeed() {
  platform::PostThreadMessage(thread_, kStopMessage, 0, 0);
  platform::WaitForThreads({thread_}, kStopWaitMilliseconds);
}

bool PictureFeed::TakeNewer(std::uint64_t* sequence, platform::Bitmap* out) {
  std::lock_guard lock(shared_->mutex);
  if (shared_->sequence == *sequence) {
    return false;
  }
  *sequence = shared_->sequence;
  *out = shared_->latest;
  return true;
}

}  // namespace ui
