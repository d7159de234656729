/*
 * Tests the mapping in both directions between a client-area point and a stick deflection, where
 * the centre is zero and half the width or height is full deflection. It also tests how render
 * window messages are translated into control inputs: key and key-up messages for the simulator's
 * keys become key inputs, a left-button press becomes a stick input, and everything else gives
 * nothing.
 */
#include "ZAV_Simulator/Host/RenderWindowInput.h"

#include <gtest/gtest.h>

namespace simulator {
namespace {

TEST(RenderWindowInputTest, StickFollowsThePointsOffsetFromTheHudCentre) {
  struct Case {
    platform::POINT point;
    double x, y;
  };
  // 1024 x 768: the centre is (512, 384); half the width or height is full deflection.
  const Case cases[] = {{{512, 384}, 0, 0},   {{768, 384}, 0.5, 0}, {{0, 384}, -1, 0},
                        {{512, 576}, 0, 0.5}, {{512, 0}, 0, -1},    {{1024, 768}, 1, 1}};
  for (const Case& c : cases) {
    // For (768, 384): x = (768 - 512) / 512 = 0.5, and y = 0 at the centre row.
    const StickPosition stick = StickFromPoint(c.point, 1024, 768);
    EXPECT_DOUBLE_EQ(stick.x, c.x) << c.point.x;
    EXPECT_DOUBLE_EQ(stick.y, c.y) << c.point.y;
    // The mapping must invert exactly on these points.
    EXPECT_EQ(PointFromStick(stick, 1024, 768), c.point);
  }
}

TEST(RenderWindowInputTest, TheAutopilotsStickValueIsAThousandthOfFullDeflection) {
  // The autopilot offsets the point by truncate(stick / 2000 * size) from the centre.
  for (int stick : {-999, -500, -1, 0, 1, 250, 999}) {
    const int dx = static_cast<int>(stick / 2000.0 * 1278);
    const int dy = static_cast<int>(stick / 2000.0 * 933);
    // Stick 250: dx = trunc(250 / 2000 * 1278) = 159, so x = 798 and (798 - 639) / 639 ≈ 0.2488,
    // within 2/1278 ≈ 0.00156 of 0.25.
    const StickPosition position = StickFromPoint({639 + dx, 466 + dy}, 1278, 933);
    EXPECT_NEAR(position.x, stick / 1000.0, 2.0 / 1278) << stick;
    EXPECT_NEAR(position.y, stick / 1000.0, 2.0 / 933) << stick;
  }
}

TEST(RenderWindowInputTest, TranslatesTheSimulatorsKeysAndClicksOnly) {
  struct Case {
    platform::UINT message;
    platform::WPARAM key;
    ControlInput::Kind kind;
    ControlKey control;
  };
  const Case cases[] = {{platform::WM_KEYDOWN, 0x21, ControlInput::Kind::KeyDown, ControlKey::ThrottleUp},
                        {platform::WM_KEYUP, 0x22, ControlInput::Kind::KeyUp, ControlKey::ThrottleDown},
                        {platform::WM_KEYDOWN, 0xBC, ControlInput::Kind::KeyDown, ControlKey::LeftBrake},
                        {platform::WM_KEYUP, 0xBE, ControlInput::Kind::KeyUp, ControlKey::RightBrake},
                        {platform::WM_KEYDOWN, 0x47, ControlInput::Kind::KeyDown, ControlKey::Gear}};
  for (const Case& c : cases) {
    // Arguments: message, wParam, lParam, time, client width and height; the time is carried into
    // the input unchanged.
    const auto input = TranslateRenderWindowMessage(c.message, c.key, 0, 12.5, 800, 700);
    ASSERT_TRUE(input.has_value()) << c.key;
    EXPECT_EQ(input->kind, c.kind);
    EXPECT_EQ(input->key, c.control);
    EXPECT_EQ(input->time, 12.5);
  }
  const auto click =
      TranslateRenderWindowMessage(platform::WM_LBUTTONDOWN, 0, platform::MAKELPARAM(600, 350), 3.0, 800, 700);
  ASSERT_TRUE(click.has_value());
  EXPECT_EQ(click->kind, ControlInput::Kind::Stick);
  // The click at (600, 350) in 800 x 700: (600 - 400) / 400 = 0.5 across, and 350 is the centre
  // row, so y = 0.
  EXPECT_DOUBLE_EQ(click->stickX, 0.5);
  EXPECT_DOUBLE_EQ(click->stickY, 0.0);
  EXPECT_FALSE(TranslateRenderWindowMessage(platform::WM_LBUTTONUP, 0, 0, 0, 800, 700));
  EXPECT_FALSE(TranslateRenderWindowMessage(platform::WM_KEYDOWN, 'A', 0, 0, 800, 700));
  EXPECT_FALSE(TranslateRenderWindowMessage(platform::WM_CHAR, 'G', 0, 0, 800, 700));
  // Minimised: a click points at nothing, a key is still a key.
  EXPECT_FALSE(TranslateRenderWindowMessage(platform::WM_LBUTTONDOWN, 0, platform::MAKELPARAM(159, 27), 3.0, 0, 0));
  EXPECT_TRUE(TranslateRenderWindowMessage(platform::WM_KEYDOWN, platform::VK_PRIOR, 0, 3.0, 0, 0));
}

}  // namespace
}  // namespace simulator
