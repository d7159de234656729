/*
 * Checks that PictureFeed copies a window's client picture on a timer and hands it out through
 * TakeNewer. The test runs under a simulated clock on the virtual desktop. The caller keeps a
 * sequence number, so a picture is given out only once and TakeNewer says whether a newer one
 * came.
 */
#include "ZAV_UI/PictureFeed.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>

#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

namespace ui {
namespace {

using platform::Bitmap;
using platform::RGB;

constexpr platform::HWND kWindow = 0x7A1;

TEST(PictureFeedConcurrency, CopiesTheNewestPictureOnItsTimer) {
  platform::SimulatedClock clock;
  // Held for the whole test, so the feed is made and destroyed while the simulated clock is in
  // use.
  platform::ScopedClock scope(clock);
  ASSERT_TRUE(platform::Desktop().PlaceWindowWithClient(kWindow, 10, 10, 8, 6));
  std::atomic<std::uint8_t> shade{10};
  // The painter fills the client with the current shade of red. Shade is atomic so that the later
  // write of 20 and the painter's read do not race.
  platform::Desktop().SetPainter(kWindow, [&shade](Bitmap& client) { client.Fill(RGB(shade.load(), 0, 0)); });
  {
    PictureFeed feed(kWindow, 40);
    std::uint64_t sequence = 0;
    Bitmap picture;
    // The first picture is there at once, and nothing newer until the timer ticks.
    ASSERT_TRUE(feed.TakeNewer(&sequence, &picture));
    EXPECT_EQ(picture.Width(), 8);
    EXPECT_EQ(picture.GetPixel(7, 5), RGB(10, 0, 0));
    // The sequence now names the first picture, so without a tick there is nothing newer to give.
    EXPECT_FALSE(feed.TakeNewer(&sequence, &picture));

    shade = 20;
    platform::Desktop().Invalidate(kWindow);
    // 50 ms is more than the 40 ms period, so at least one tick has copied the repainted client.
    platform::Sleep(50);
    ASSERT_TRUE(feed.TakeNewer(&sequence, &picture));
    EXPECT_EQ(picture.GetPixel(0, 0), RGB(20, 0, 0));
  }
  // Removed only after the inner scope has destroyed the feed.
  platform::Desktop().RemoveWindow(kWindow);
}

TEST(PictureFeedConcurrency, AWindowThatIsNotThereGivesNoPicture) {
  platform::SimulatedClock clock;
  platform::ScopedClock scope(clock);
  PictureFeed feed(kWindow + 1, 40);
  platform::Sleep(200);
  std::uint64_t sequence = 0;
  Bitmap picture;
  // The handle was never placed, so even after 200 ms, five periods, there is no picture and the
  // bitmap stays empty.
  EXPECT_FALSE(feed.TakeNewer(&sequence, &picture));
  EXPECT_EQ(picture.Width(), 0);
}

}  // namespace
}  // namespace ui
