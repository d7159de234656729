// The simulator's HUD read back by the HUD readers over the flight envelope,
// at the window sizes pilots use.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_HUDReaders.h"
#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/Gdi.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_Simulator/Render/HudLayout.h"
#include "ZAV_Simulator/Render/HudRenderer.h"
#include "ZAV_Simulator/Render/HudValues.h"
#include "ZAV_Simulator/Render/SceneRenderer.h"

namespace {

using platform::HWND;
using platform::RECT;
using simulator::HudRenderer;
using simulator::HudValues;

// Random states per window size, read after the edge states.
constexpr int kStates = 5000;

// Angle difference in degrees, -180 .. 180.
double AngleError(double measured, double truth) {
  // fmod keeps the sign of the difference, so d lies strictly between -360 and 360 and one
  // correction is enough. For example, 359.6 against 0.4 gives 359.2, which becomes -0.8.
  double d = std::fmod(measured - truth, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d;
}

HudValues RandomState(std::mt19937& random) {
  // Values are drawn in a fixed order, so one seed always gives the same sequence of states.
  auto uniform = [&random](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  HudValues v;
  v.altitudeFt = uniform(-1000.0, 60000.0);
  v.speedKt = uniform(0.0, 900.0);
  v.headingDeg = uniform(0.0, 360.0);
  v.bankDeg = uniform(-180.0, 180.0);
  v.verticalSpeedFpm = uniform(-30000.0, 30000.0);
  v.throttle = uniform(0.0, 1000.0);
  v.pitchDeg = uniform(-30.0, 30.0);
  v.elevator = uniform(-1.0, 1.0);
  // Height above ground is kept at 10 or more, even for altitudes below zero.
  v.heightAboveGroundFt = std::max(10.0, v.altitudeFt);
  v.northFt = uniform(-50000.0, 50000.0);
  v.eastFt = uniform(-50000.0, 50000.0);
  return v;
}

// The envelope's corners and the values that sit on a mark, a label or a
// reader's boundary.
std::vector<HudValues> EdgeStates() {
  struct Edge {
    double altitude, speed, heading, bank, verticalSpeed, throttle, elevator;
  };
  const Edge edges[] = {
      {-1000.0, 0.0, 0.0, -180.0, -30000.0, 0.0, -1.0},
      {60000.0, 900.0, 359.999, 180.0, 30000.0, 1000.0, 1.0},
      {0.0, 100.0, 90.0, 0.0, 0.0, 500.0, 0.0},
      {100.0, 10.0, 30.0, 30.0, -1.0, 250.0, 0.5},
      {150.0, 15.0, 15.0, 90.0, 9999.0, 750.0, -0.5},
      {59999.9, 0.4, 359.6, -90.0, -9999.0, 999.0, 0.99},
      {-999.0, 899.6, 0.4, 150.0, 10000.0, 1.0, -0.99},
      {12345.0, 5.0, 270.0, -30.0, 1.0, 499.5, 0.01},
      {-20.0, 2.5, 180.0, -150.0, -0.4, 500.5, -0.01},
      {9990.0, 455.0, 5.0, 60.0, 29999.6, 10.0, 0.25},
      {30010.0, 95.0, 355.0, -60.0, -29999.6, 990.0, -0.25},
      {45678.9, 123.4, 345.6, 120.0, 123.0, 333.0, 0.75},
      {777.0, 777.0, 200.0, -120.0, -123.0, 666.0, -0.75},
      {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
  };
  // Fields the table does not set (pitch, position) keep HudValues' own defaults.
  std::vector<HudValues> states;
  for (const Edge& e : edges) {
    HudValues v;
    v.altitudeFt = e.altitude;
    v.speedKt = e.speed;
    v.headingDeg = e.heading;
    v.bankDeg = e.bank;
    v.verticalSpeedFpm = e.verticalSpeed;
    v.throttle = e.throttle;
    v.elevator = e.elevator;
    v.heightAboveGroundFt = std::max(10.0, e.altitude);
    states.push_back(v);
  }
  return states;
}

// The simulator's render window on the virtual desktop, painting the HUD of
// whatever state it is given. With scenes given, the HUD is drawn over one of
// them instead of a scene of its own: the scene is most of the painting time
// and never shows a colour the readers take for green.
class RenderWindow {
 public:
  RenderWindow(int clientLeft, int clientTop, int width, int height)
      : handle_(platform::CreateWindow(nullptr, "Google Earth")) {
    platform::Desktop().PlaceWindowWithClient(handle_, clientLeft, clientTop, width, height);
    // The painter gets its own shared_ptr, so updates from Show and HideHud are seen at every
    // repaint.
    std::shared_ptr<Content> content = content_;
    platform::Desktop().SetPainter(handle_, [content](platform::Bitmap& client) {
      if (!content->hud) {
        client.Fill(platform::RGB(90, 120, 170));
      } else if (content->scenes.empty()) {
        HudRenderer().Render(content->state, client);
      } else {
        // The scenes are used in rotation, one per paint, and each one is copied into the client
        // before the HUD is drawn over it, so the stored scenes stay clean.
        client = content->scenes[content->frameN++ % content->scenes.size()];
        HudRenderer().DrawHud(content->state, client);
      }
    });
  }
  ~RenderWindow() { Close(); }
  RenderWindow(const RenderWindow&) = delete;
  RenderWindow& operator=(const RenderWindow&) = delete;

  HWND Handle() const { return handle_; }
  // Every scene is rendered from a random state, so this call also uses up random numbers and
  // changes which states the sweep draws later.
  void UseScenes(std::mt19937& random, int width, int height, int count) {
    const simulator::HudLayout layout(width, height);
    for (int n = 0; n < count; ++n) {
      platform::Bitmap scene(width, height);
      simulator::SceneRenderer().Render(RandomState(random), layout.FocalLength(), scene);
      content_->scenes.push_back(std::move(scene));
    }
  }
  // The state is stored before invalidating, so the next capture paints this state.
  void Show(const HudValues& values) {
    content_->state = values;
    platform::Desktop().Invalidate(handle_);
  }
  void HideHud() {
    content_->hud = false;
    platform::Desktop().Invalidate(handle_);
  }
  void Close() {
    platform::Desktop().RemoveWindow(handle_);
    platform::DestroyWindow(handle_);
  }

 private:
  struct Content {
    HudValues state;
    bool hud = true;
    std::vector<platform::Bitmap> scenes;
    std::size_t frameN = 0;
  };
  HWND handle_;
  std::shared_ptr<Content> content_ = std::make_shared<Content>();
};

class HudSweep : public ::testing::Test {
 protected:
  // The desktop is reset so no window from an earlier test remains, and it is made large enough
  // for a 2560x1440 client at (40, 60). The matcher must have its bitmaps loaded before any reader
  // uses it.
  void SetUp() override {
    platform::Desktop().Reset();
    platform::Desktop().SetScreenSize(2800, 1600);
    matcher.ZAV_LoadBitmaps();
    ASSERT_TRUE(matcher.ZAV_IsLoaded());
  }
  void TearDown() override { platform::Desktop().Reset(); }

  ZAV_MatchCharacters matcher;
  double clock = 100.0;
  // Each call moves the clock 0.5 forward, so successive reads see strictly increasing times.
  std::function<double()> now = [this] { return clock += 0.5; };
};

// Largest errors seen, counted only over reads that produced all seven values.
struct Worst {
  double altitude = 0, speed = 0, heading = 0, bank = 0, verticalSpeed = 0, throttle = 0, innerGauge = 0;
};

class HudSweepSizes : public HudSweep, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HudSweepSizes, EveryReadingOverTheFlightEnvelope) {
  const auto [width, height] = GetParam();
  RenderWindow window(40, 60, width, height);
  // Seeding from the size gives each size its own repeatable sequence; for 1024x768 the seed is
  // 1024*7919+768.
  std::mt19937 random(static_cast<unsigned>(width * 7919 + height));
  window.UseScenes(random, width, height, 8);
  // A first random state gives ZAV_FindHUD a HUD to locate before the loop starts.
  window.Show(RandomState(random));
  ZAV_HUDReaders readers(&matcher);
  ZAV_Thread_HUD_Stuff record;
  int code = 0;
  ASSERT_TRUE(readers.ZAV_FindHUD(window.Handle(), record, code)) << "result code " << code;

  const std::vector<HudValues> edges = EdgeStates();
  const int nEdges = static_cast<int>(edges.size());
  Worst worst;
  int failures = 0;
  // The loop stops after 10 failures so a broken reader does not flood the output.
  for (int n = 0; n < nEdges + kStates && failures < 10; ++n) {
    const HudValues truth = n < nEdges ? edges[n] : RandomState(random);
    window.Show(truth);
    // Now and then the setup runs on this state too, as after a window move.
    if (n % 250 == 0) {
      ASSERT_TRUE(readers.ZAV_FindHUD(window.Handle(), record, code)) << "state " << n << " result code " << code;
    }
    // Flags are cleared before each read, so a stale value cannot pass for this state's reading.
    record.ZAV_ClearFlags();
    readers.ZAV_ReadHUD(window.Handle(), record, now);

    const bool all = record.ZAV_HasAltitude && record.ZAV_HasBank && record.ZAV_HasHeading && record.ZAV_HasSpeed &&
                     record.ZAV_HasVerticalSpeed && record.ZAV_HasInnerGauge && record.ZAV_HasThrottle;
    const double altitude = std::abs(record.ZAV_Measured_HUD_Altitude - truth.altitudeFt);
    const double speed = std::abs(record.ZAV_Measured_HUD_Speed - truth.speedKt);
    const double heading = std::abs(AngleError(record.ZAV_Measured_HUD_Heading, truth.headingDeg));
    const double bank = std::abs(AngleError(record.ZAV_Measured_HUD_Bank, truth.bankDeg));
    // The HUD shows a drawn value of the vertical speed, and the reading must match that value
    // exactly.
    const double verticalSpeed =
        std::abs(record.ZAV_Measured_HUD_VerticalSpeed - HudRenderer::DrawnVerticalSpeed(truth.verticalSpeedFpm));
    const double throttle = std::abs(record.ZAV_Measured_HUD_Throttle - truth.throttle);
    const double innerGauge =
        std::abs(record.ZAV_Measured_HUD_InnerGauge - HudRenderer::InnerGaugeValue(truth.elevator));
    if (all) {
      worst.altitude = std::max(worst.altitude, altitude);
      worst.speed = std::max(worst.speed, speed);
      worst.heading = std::max(worst.heading, heading);
      worst.bank = std::max(worst.bank, bank);
      worst.verticalSpeed = std::max(worst.verticalSpeed, verticalSpeed);
      worst.throttle = std::max(worst.throttle, throttle);
      worst.innerGauge = std::max(worst.innerGauge, innerGauge);
    }
    // The inner gauge enters only the worst-error summary and never decides a failure.
    const bool good = all && altitude <= 5.0 && speed <= 1.0 && heading <= 1.0 && bank <= 1.0 && verticalSpeed == 0.0 &&
                      throttle <= 10.0;
    if (!good) {
      ++failures;
      ADD_FAILURE() << "state " << n << ": altitude " << truth.altitudeFt << " read "
                    << (record.ZAV_HasAltitude ? std::to_string(record.ZAV_Measured_HUD_Altitude) : "-") << ", speed "
                    << truth.speedKt << " read "
                    << (record.ZAV_HasSpeed ? std::to_string(record.ZAV_Measured_HUD_Speed) : "-") << ", heading "
                    << truth.headingDeg << " read "
                    << (record.ZAV_HasHeading ? std::to_string(record.ZAV_Measured_HUD_Heading) : "-") << ", bank "
                    << truth.bankDeg << " read "
                    << (record.ZAV_HasBank ? std::to_string(record.ZAV_Measured_HUD_Bank) : "-") << ", vertical speed "
                    << HudRenderer::DrawnVerticalSpeed(truth.verticalSpeedFpm) << " read "
                    << (record.ZAV_HasVerticalSpeed ? std::to_string(record.ZAV_Measured_HUD_VerticalSpeed) : "-")
                    << ", throttle " << truth.throttle << " read "
                    << (record.ZAV_HasThrottle ? std::to_string(record.ZAV_Measured_HUD_Throttle) : "-")
                    << ", inner gauge " << (record.ZAV_HasInnerGauge ? "read" : "-");
    }
  }
  std::printf(
      "%d x %d, %d states and %d edge states: worst errors altitude %.2f ft, speed %.3f kt, heading %.3f deg, bank "
      "%.3f deg, "
      "vertical speed %.0f fpm, throttle %.2f, inner gauge %.1f\n",
      width, height, kStates, nEdges, worst.altitude, worst.speed, worst.heading, worst.bank, worst.verticalSpeed,
      worst.throttle, worst.innerGauge);
}

// Each size becomes a test named after it, such as 1024x768.
INSTANTIATE_TEST_SUITE_P(WindowSizes, HudSweepSizes,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1278, 933}, std::pair{1920, 1080},
                                           std::pair{2560, 1440}),
                         [](const auto& testInfo) {
                           return std::to_string(testInfo.param.first) + "x" + std::to_string(testInfo.param.second);
                         });

TEST_F(HudSweep, TheHudIsFoundAgainAfterTheWindowMovesOrResizes) {
  RenderWindow window(40, 60, 1278, 933);
  HudValues truth;
  truth.altitudeFt = 12345.0;
  truth.speedKt = 234.5;
  truth.headingDeg = 271.3;
  truth.bankDeg = -17.0;
  truth.verticalSpeedFpm = -1500.0;
  truth.throttle = 640.0;
  window.Show(truth);
  ZAV_HUDReaders readers(&matcher);
  ZAV_Thread_HUD_Stuff record;
  int code = 0;
  ASSERT_TRUE(readers.ZAV_FindHUD(window.Handle(), record, code)) << code;
  // The centre lies at the middle of the client area: 1278/2 = 639 and 933/2 = 466 with integer
  // division, offset by the client origin (40, 60).
  EXPECT_EQ(record.ZAV_HUDCentre, (platform::POINT{40 + 639, 60 + 466}));

  struct Move {
    int x, y, width, height;
  };
  // The outer sizes add 8 and 28 for the frame, and the client rect is read back from the desktop
  // rather than worked out.
  for (const Move& move :
       {Move{300, 200, 1278 + 8, 933 + 28}, Move{0, 0, 1024 + 8, 768 + 28}, Move{500, 100, 1920 + 8, 1080 + 28}}) {
    ASSERT_TRUE(platform::MoveWindow(window.Handle(), move.x, move.y, move.width, move.height));
    window.Show(truth);
    record.ZAV_ClearFlags();
    // ZAV_FindHUD is not called after the move, so the read itself has to notice the changed
    // client rect and locate the HUD again.
    readers.ZAV_ReadHUD(window.Handle(), record, now);
    RECT client;
    platform::Desktop().GetClientRectOnScreen(window.Handle(), &client);
    EXPECT_EQ(readers.ZAV_ClientRectOnScreen.ZAV_GetTheValue(), client);
    EXPECT_EQ(record.ZAV_HUDCentre,
              (platform::POINT{(client.left + client.right) / 2, (client.top + client.bottom) / 2}));
    ASSERT_TRUE(record.ZAV_HasAltitude && record.ZAV_HasSpeed && record.ZAV_HasHeading && record.ZAV_HasBank &&
                record.ZAV_HasVerticalSpeed && record.ZAV_HasThrottle && record.ZAV_HasInnerGauge);
    EXPECT_NEAR(record.ZAV_Measured_HUD_Altitude, truth.altitudeFt, 5.0);
    EXPECT_NEAR(record.ZAV_Measured_HUD_Speed, truth.speedKt, 1.0);
    EXPECT_NEAR(record.ZAV_Measured_HUD_Heading, truth.headingDeg, 1.0);
    EXPECT_NEAR(record.ZAV_Measured_HUD_Bank, truth.bankDeg, 1.0);
    // The -1500 fpm vertical speed must be read exactly.
    EXPECT_EQ(record.ZAV_Measured_HUD_VerticalSpeed, -1500.0);
    EXPECT_NEAR(record.ZAV_Measured_HUD_Throttle, truth.throttle, 10.0);
  }
}

TEST_F(HudSweep, FailuresGiveTheirCodes) {
  RenderWindow window(40, 60, 1278, 933);
  // An all-default state still draws a HUD that the setup can find.
  window.Show(HudValues{});
  ZAV_HUDReaders readers(&matcher);
  ZAV_Thread_HUD_Stuff record;
  int code = 0;
  ASSERT_TRUE(readers.ZAV_FindHUD(window.Handle(), record, code));
  EXPECT_EQ(code, 0);

  // The window moved and shows no HUD: the setup runs again and fails.
  window.HideHud();
  // Moving the window changes its client rect, which makes the next read run the setup again.
  ASSERT_TRUE(platform::MoveWindow(window.Handle(), 100, 100, 1278 + 8, 933 + 28));
  try {
    readers.ZAV_ReadHUD(window.Handle(), record, now);
    ADD_FAILURE() << "no error for a window without HUD";
  } catch (ZAV_ErrorType error) {
    EXPECT_EQ(error, ZAV_ERROR_CANT_FIND_HUD);
  }
  // The failed read sets no flags.
  EXPECT_FALSE(record.ZAV_HasAnything());
  // Not set up any more, so every cycle tries again, even with the window
  // back where it was.
  EXPECT_FALSE(readers.ZAV_ClientRectOnScreen.ZAV_HasAValue());
  EXPECT_FALSE(readers.ZAV_FindHUD(window.Handle(), record, code));
  // With a window present the result code is built from bits; for a window that cannot be had it
  // is negative, as below.
  EXPECT_EQ(code, 0x1 | 0x100 | 0x400 | 0x800);

  // The window closed: it cannot be had, the setup fails with -3.
  window.Close();
  try {
    readers.ZAV_ReadHUD(window.Handle(), record, now);
    ADD_FAILURE() << "no error for a closed window";
  } catch (ZAV_ErrorType error) {
    EXPECT_EQ(error, ZAV_ERROR_CANT_FIND_HUD);
  }
  // After the window has closed, ZAV_FindHUD fails with -3.
  EXPECT_FALSE(readers.ZAV_FindHUD(window.Handle(), record, code));
  EXPECT_EQ(code, -3);
}

}  // namespace
