/*
 * Tests the shared simulated desktop through one window that the fixture places and that a painter
 * fills blue. The tests cover minimising and restoring the window, which changes make its painter
 * run again, and how a removed window refuses every call. The desktop is global state, so each
 * test starts and ends with a reset. Painting owed to a window happens when something reads
 * pixels, which is why the repaint test reads before it counts.
 */
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "ZAV_Platform/Graphics/Gdi.h"

namespace platform {
namespace {

// The handle the fixture places its window under; the other handles used below, 0x999 and 0x602,
// are never this one.
constexpr HWND kWindow = 0x601;
constexpr COLORREF kBlue = RGB(0, 0, 255);

class VirtualDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Desktop() is shared by every test, so it is cleared before the window is placed again.
    Desktop().Reset();
    // The x, y, width and height here are the client area's, so the client on screen is {100, 80,
    // 140, 110}, which is what the restore check expects.
    ASSERT_TRUE(Desktop().PlaceWindowWithClient(kWindow, 100, 80, 40, 30));
    // The painter fills the whole client area, so any pixel read inside it equals kBlue once
    // painting has happened.
    Desktop().SetPainter(kWindow, [](Bitmap& client) { client.Fill(kBlue); });
  }
  // Reset again so that a window left behind by this test cannot reach the next one.
  void TearDown() override { Desktop().Reset(); }
};

// As Windows has it: the client area of no size and off the screen, so a
// capture finds nothing there and the screen shows what lay under it.
TEST_F(VirtualDesktopTest, AMinimisedWindowHasNoClientAreaAndRestoresWhereItWas) {
  ASSERT_TRUE(Desktop().Minimise(kWindow));
  EXPECT_TRUE(Desktop().IsMinimised(kWindow));
  RECT client;
  ASSERT_TRUE(GetClientRect(kWindow, &client));
  EXPECT_EQ(client, (RECT{0, 0, 0, 0}));
  ASSERT_TRUE(Desktop().GetClientRectOnScreen(kWindow, &client));
  // A negative left edge puts the client area off the screen, so the read at 39 cannot hit it.
  EXPECT_LT(client.left, 0);
  EXPECT_EQ(Desktop().GetClientPixel(kWindow, 0, 0), CLR_INVALID);
  // (110, 90) lies inside the client rect {100, 80, 140, 110}, so seeing kBackground there shows
  // the minimised window no longer covers it.
  EXPECT_EQ(Desktop().GetScreenPixel(110, 90), VirtualDesktop::kBackground);

  ASSERT_TRUE(Desktop().Restore(kWindow));
  EXPECT_FALSE(Desktop().IsMinimised(kWindow));
  ASSERT_TRUE(Desktop().GetClientRectOnScreen(kWindow, &client));
  EXPECT_EQ(client, (RECT{100, 80, 140, 110}));
  EXPECT_EQ(Desktop().GetScreenPixel(110, 90), kBlue) << "painted again";
}

TEST_F(VirtualDesktopTest, MovingAMinimisedWindowRestoresItAtTheNewPlace) {
  ASSERT_TRUE(Desktop().Minimise(kWindow));
  // MoveWindow takes the outer frame. With a 4 px border and a 24 px title, a 48 x 58 frame at
  // (300, 200) gives a 40 x 30 client at (304, 224), and the move also ends the minimised state.
  ASSERT_TRUE(Desktop().MoveWindow(kWindow, 300, 200, 48, 58));
  EXPECT_FALSE(Desktop().IsMinimised(kWindow));
  RECT client;
  ASSERT_TRUE(Desktop().GetClientRectOnScreen(kWindow, &client));
  EXPECT_EQ(client, (RECT{304, 224, 344, 254})) << "inside its 4 px border and 24 px title";
  EXPECT_FALSE(Desktop().Minimise(0x999)) << "no such window";
}

// Each change to what a window shows paints it again at the next read, once;
// anything else leaves the frame painted.
TEST_F(VirtualDesktopTest, ChangesToWhatAWindowShowsRepaintItOnceAtTheNextRead) {
  // One change to the window, with the number of painter calls it must cause by the time of the
  // reads that follow it.
  struct Case {
    std::string name;
    std::function<void()> change;
    int repaints;
  };
  int painted = 0;
  // A painter shared by every case that counts its calls and still fills blue.
  const VirtualDesktop::Painter counting = [&painted](Bitmap& client) {
    ++painted;
    client.Fill(kBlue);
  };
  const Case cases[] = {
      {"invalidated", [] { Desktop().Invalidate(kWindow); }, 1},
      {"a new painter", [&] { Desktop().SetPainter(kWindow, counting); }, 1},
      {"moved, the same size", [] { Desktop().MoveWindow(kWindow, 300, 200, 48, 58); }, 1},
      {"resized", [] { Desktop().MoveWindow(kWindow, 100, 80, 60, 40); }, 1},
      {"placed again", [] { Desktop().PlaceWindowWithClient(kWindow, 10, 10, 40, 30); }, 1},
      {"minimised and restored",
       [] {
         Desktop().Minimise(kWindow);
         Desktop().Restore(kWindow);
       },
       1},
      {"restored while not minimised", [] { Desktop().Restore(kWindow); }, 0},
      {"painted now", [] { Desktop().Paint(kWindow, [](Bitmap& client) { client.Fill(kBlue); }); }, 0},
      {"invalidated, then painted now",
       [] {
         Desktop().Invalidate(kWindow);
         Desktop().Paint(kWindow, [](Bitmap&) {});
       },
       0},
      {"raised, measured, copied",
       [] {
         Bitmap copy;
         RECT rect;
         Desktop().BringToTop(kWindow);
         Desktop().GetWindowRect(kWindow, &rect);
         Desktop().CopyClient(kWindow, &copy);
       },
       0},
      {"another window placed over it", [] { Desktop().PlaceWindowWithClient(0x602, 90, 70, 20, 20); }, 0},
  };
  // Each case starts again from SetUp, so no case inherits a change or a pending repaint from an
  // earlier one.
  for (const Case& c : cases) {
    SetUp();
    Desktop().SetPainter(kWindow, counting);
    // This first read runs the painting owed since placement, so that painting is not counted
    // against the change.
    Desktop().GetScreenPixel(0, 0);
    painted = 0;
    c.change();
    // The screen read and the client copy are both done after the change; an expected count of 1
    // therefore means the second read did not paint a second time.
    Desktop().GetScreenPixel(0, 0);
    Bitmap copy;
    Desktop().CopyClient(kWindow, &copy);
    EXPECT_EQ(painted, c.repaints) << c.name;
  }
}

TEST_F(VirtualDesktopTest, AVanishedWindowRefusesEverything) {
  int painted = 0;
  // The painter is installed before removal, so a call to it by any operation below would show in
  // painted.
  Desktop().SetPainter(kWindow, [&painted](Bitmap&) { ++painted; });
  ASSERT_TRUE(Desktop().RemoveWindow(kWindow));
  Bitmap bitmap(4, 4);
  RECT rect;
  const std::pair<const char*, std::function<bool()>> operations[] = {
      {"RemoveWindow", [] { return Desktop().RemoveWindow(kWindow); }},
      {"HasWindow", [] { return Desktop().HasWindow(kWindow); }},
      {"BringToTop", [] { return Desktop().BringToTop(kWindow); }},
      {"MoveWindow", [] { return Desktop().MoveWindow(kWindow, 0, 0, 10, 10); }},
      {"GetWindowRect", [&] { return Desktop().GetWindowRect(kWindow, &rect); }},
      {"GetClientRectOnScreen", [&] { return Desktop().GetClientRectOnScreen(kWindow, &rect); }},
      {"Minimise", [] { return Desktop().Minimise(kWindow); }},
      {"Restore", [] { return Desktop().Restore(kWindow); }},
      {"IsMinimised", [] { return Desktop().IsMinimised(kWindow); }},
      {"SetPainter", [] { return Desktop().SetPainter(kWindow, [](Bitmap&) {}); }},
      {"SetAreaPainter", [] { return Desktop().SetAreaPainter(kWindow, [](Bitmap&, const RECT&, bool) {}); }},
      {"Invalidate", [] { return Desktop().Invalidate(kWindow); }},
      {"Paint", [] { return Desktop().Paint(kWindow, [](Bitmap&) {}); }},
      {"CopyClient", [&] { return Desktop().CopyClient(kWindow, &bitmap); }},
      {"GetClientPixel", [] { return Desktop().GetClientPixel(kWindow, 0, 0) != CLR_INVALID; }},
      {"SetClientPixel", [] { return Desktop().SetClientPixel(kWindow, 0, 0, kBlue); }},
      {"ReadRect", [&] { return Desktop().ReadRect(kWindow, 0, 0, 4, 4, bitmap, 0, 0); }},
      {"DeferRead", [] { return Desktop().DeferRead(kWindow, 0, 0, 4, 4, 4, 4, 0, 0).has_value(); }},
      {"WriteRect", [&] { return Desktop().WriteRect(kWindow, 0, 0, 4, 4, bitmap, 0, 0); }},
  };
  for (const auto& [name, operation] : operations) {
    // Every entry must report failure, including a second RemoveWindow and the query calls, which
    // return false rather than an error.
    EXPECT_FALSE(operation()) << name;
  }
  EXPECT_EQ(painted, 0);
  // The window's pixels are gone from the screen, and none of the refused calls painted them back.
  EXPECT_EQ(Desktop().GetScreenPixel(110, 90), VirtualDesktop::kBackground);
}

}  // namespace
}  // namespace platform
