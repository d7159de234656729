#include "ZAV_UI/SimulatorView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "ZAV_Simulator/Render/HudLayout.h"

namespace ui {
namespace {

constexpr int kWidth = 1278;
constexpr int kHeight = 933;

// One per test, made before and ended after the view: a QApplication left
// for the process's exit outlives Qt's own globals and crashes there.
struct OffscreenApplication {
  static int& Arguments() {
    // No display needed: the offscreen platform, chosen before Qt starts.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    return argc;
  }
  static inline char name[] = "test_ui";
  static inline char* argv[] = {name, nullptr};
  QApplication application{Arguments(), argv};
};

// Waits on the real clock the host runs on, handling Qt's events meanwhile.
bool Eventually(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < end) {
    QCoreApplication::processEvents();
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

int PureGreenPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFFu) == 0x00FF00u) ++count;
    }
  }
  return count;
}

void SendKey(QWidget& widget, QEvent::Type type, int key) {
  QKeyEvent event(type, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

class SimulatorViewConcurrency : public ::testing::Test {
 protected:
  static simulator::SimulatorHostOptions Options() {
    simulator::SimulatorHostOptions options;
    options.trimmedStick = false;  // a click's stick as it is
    options.inFlight = simulator::InFlightStart{};
    options.width = kWidth;
    options.height = kHeight;
    options.refreshMilliseconds = 40;
    options.registerAutomation = false;
    return options;
  }

  OffscreenApplication application_;
  simulator::SimulatorHost host_{Options()};
  SimulatorView view_{host_.RenderWindow()};
};

TEST_F(SimulatorViewConcurrency, ShowsTheRenderWindowWithItsPureGreenHud) {
  EXPECT_EQ(view_.size(), QSize(kWidth, kHeight));
  ASSERT_EQ(view_.Picture().size(), QSize(kWidth, kHeight));
  EXPECT_GT(PureGreenPixels(view_.Picture()), 1000);
  // What the widget paints is that picture.
  EXPECT_GT(PureGreenPixels(view_.grab().toImage()), 1000);
}

TEST_F(SimulatorViewConcurrency, DoubleClickBelowTheCentreRaisesTheNose) {
  const platform::POINT centre = simulator::HudLayout(kWidth, kHeight).Centre();
  const QPointF below(centre.x, centre.y + 150);
  QMouseEvent click(QEvent::MouseButtonDblClick, below, view_.mapToGlobal(below), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&view_, &click);
  const double expected = 150.0 / (kHeight / 2.0);
  EXPECT_TRUE(Eventually([&] { return host_.Observe().elevator > expected / 2; }));
  const simulator::TruthSnapshot now = host_.Observe();
  EXPECT_NEAR(now.elevator, expected, 1e-6);
  EXPECT_NEAR(now.stickX, 0.0, 1e-6);
}

TEST_F(SimulatorViewConcurrency, PageUpHeldOpensTheThrottleUntilReleased) {
  const double before = host_.Observe().throttle;
  SendKey(view_, QEvent::KeyPress, Qt::Key_PageUp);
  EXPECT_TRUE(Eventually([&] { return host_.Observe().throttle > before + 50; }));
  SendKey(view_, QEvent::KeyRelease, Qt::Key_PageUp);
  // Once the release is taken the throttle stays where it is.
  double released = 0.0;
  EXPECT_TRUE(Eventually([&] {
    released = host_.Observe().throttle;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return host_.Observe().throttle == released;
  }));
}

}  // namespace
}  // namespace ui
