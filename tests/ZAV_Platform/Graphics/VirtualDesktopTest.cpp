#include "ZAV_Platform/Graphics/VirtualDesktop.h"

#include <gtest/gtest.h>

#include "ZAV_Platform/Graphics/Gdi.h"

namespace platform {
namespace {

constexpr HWND kWindow = 0x601;
constexpr COLORREF kBlue = RGB(0, 0, 255);

class VirtualDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Desktop().Reset();
    ASSERT_TRUE(Desktop().PlaceWindowWithClient(kWindow, 100, 80, 40, 30));
    Desktop().SetPainter(kWindow, [](Bitmap& client) { client.Fill(kBlue); });
  }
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
  EXPECT_LT(client.left, 0);
  EXPECT_EQ(Desktop().GetClientPixel(kWindow, 0, 0), CLR_INVALID);
  EXPECT_EQ(Desktop().GetScreenPixel(110, 90), VirtualDesktop::kBackground);

  ASSERT_TRUE(Desktop().Restore(kWindow));
  EXPECT_FALSE(Desktop().IsMinimised(kWindow));
  ASSERT_TRUE(Desktop().GetClientRectOnScreen(kWindow, &client));
  EXPECT_EQ(client, (RECT{100, 80, 140, 110}));
  EXPECT_EQ(Desktop().GetScreenPixel(110, 90), kBlue) << "painted again";
}

TEST_F(VirtualDesktopTest, MovingAMinimisedWindowRestoresItAtTheNewPlace) {
  ASSERT_TRUE(Desktop().Minimise(kWindow));
  ASSERT_TRUE(Desktop().MoveWindow(kWindow, 300, 200, 48, 58));
  EXPECT_FALSE(Desktop().IsMinimised(kWindow));
  RECT client;
  ASSERT_TRUE(Desktop().GetClientRectOnScreen(kWindow, &client));
  EXPECT_EQ(client, (RECT{304, 224, 344, 254})) << "inside its 4 px border and 24 px title";
  EXPECT_FALSE(Desktop().Minimise(0x999)) << "no such window";
}

}  // namespace
}  // namespace platform
