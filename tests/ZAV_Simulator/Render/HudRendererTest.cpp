#include "ZAV_Simulator/Render/HudRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "HudReaderModel.h"
#include "ZAV_Simulator/Render/HudLayout.h"
#include "ZAV_Simulator/Render/SceneRenderer.h"

namespace simulator {
namespace {

using test::HudReaderModel;
using test::Readings;

struct Size {
  int width;
  int height;
};

constexpr Size kSizes[] = {{1024, 768},
                           {1278, 933},
                           {1920, 1080},
                           {2560, 1440},
                           {HudLayout::kMinimumSide, HudLayout::kMinimumSide},
                           {860, HudLayout::kMinimumSide},
                           {HudLayout::kMinimumSide, 900}};

double AngleError(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return std::abs(d);
}

HudValues RandomState(std::mt19937& random) {
  auto uniform = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  HudValues v;
  v.altitudeFt = uniform(-300, 45000);
  v.speedKt = uniform(0, 650);
  v.headingDeg = uniform(0, 360);
  v.bankDeg = uniform(-180, 180);
  v.pitchDeg = uniform(-40, 40);
  v.verticalSpeedFpm = uniform(-6000, 6000);
  v.throttle = uniform(0, 1000);
  v.elevator = uniform(-1, 1);
  v.heightAboveGroundFt = uniform(3, 20000);
  v.northFt = uniform(-1e6, 1e6);
  v.eastFt = uniform(-1e6, 1e6);
  if (random() % 3 == 0) {
    v.runway = RunwayInView{uniform(-20000, 3000), uniform(-800, 800), uniform(0, 360), 9000, 150};
  }
  return v;
}

struct Worst {
  double altitude = 0, speed = 0, heading = 0, bank = 0, throttle = 0, inner = 0;
  int failures = 0;
};

void Check(const HudValues& v, const Readings& r, Worst* worst) {
  const bool all = r.altitude && r.speed && r.heading && r.bank && r.throttle && r.innerGauge && r.verticalSpeed;
  if (!all) {
    ++worst->failures;
    ADD_FAILURE() << "a reading failed: alt " << r.altitude.has_value() << " speed " << r.speed.has_value()
                  << " heading " << r.heading.has_value() << " bank " << r.bank.has_value() << " throttle "
                  << r.throttle.has_value() << " inner " << r.innerGauge.has_value() << " vs "
                  << r.verticalSpeed.has_value() << " at alt " << v.altitudeFt << " speed " << v.speedKt << " heading "
                  << v.headingDeg << " bank " << v.bankDeg << " vs " << v.verticalSpeedFpm;
    return;
  }
  worst->altitude = std::max(worst->altitude, std::abs(*r.altitude - v.altitudeFt));
  worst->speed = std::max(worst->speed, std::abs(*r.speed - v.speedKt));
  worst->heading = std::max(worst->heading, AngleError(*r.heading, v.headingDeg));
  worst->bank = std::max(worst->bank, AngleError(*r.bank, v.bankDeg));
  worst->throttle = std::max(worst->throttle, std::abs(*r.throttle - v.throttle));
  worst->inner = std::max(worst->inner, std::abs(*r.innerGauge - HudRenderer::InnerGaugeValue(v.elevator)));
  EXPECT_EQ(*r.verticalSpeed, HudRenderer::DrawnVerticalSpeed(v.verticalSpeedFpm));
}

// Decorations are green to the character reader and must stay out of the
// rectangles the tape, heading and vertical speed readers capture.
void ExpectNoDecorationWhereGreenIsRead(const HudReaderModel& model, const HudValues& v) {
  platform::Bitmap hud(model.Width(), model.Height());
  HudRenderer().DrawHud(v, hud);
  for (const HudReaderModel::Rect& r : model.GreenReadRects()) {
    for (int y = r.ty; y <= r.by; ++y) {
      for (int x = r.lx; x <= r.rx; ++x) {
        ASSERT_NE(hud.GetPixel(x, y), HudRenderer::kDecoration) << x << "," << y;
      }
    }
  }
}

// The HUD setup finds every element and the readers read what was drawn, at
// every supported window size and over the whole range of each value.
TEST(HudRendererTest, TheReadersReadWhatIsDrawnAtEverySupportedSize) {
  std::mt19937 random(20261212);
  const HudRenderer renderer;
  for (const Size size : kSizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    Worst worst;
    platform::Bitmap picture(size.width, size.height);
    for (int i = 0; i < 60; ++i) {
      const HudValues v = RandomState(random);
      renderer.Render(v, picture);
      HudReaderModel model;
      ASSERT_TRUE(model.Setup(picture)) << "failed setups 0x" << std::hex << model.FailedSetups();
      Check(v, model.Read(picture), &worst);
      ExpectNoDecorationWhereGreenIsRead(model, v);
    }
    EXPECT_LE(worst.altitude, 5.0);
    EXPECT_LE(worst.speed, 1.0);
    EXPECT_LE(worst.heading, 1.0);
    EXPECT_LE(worst.bank, 1.0);
    EXPECT_LE(worst.throttle, 10.0);
    EXPECT_LE(worst.inner, 3109.0 / 100);
    RecordProperty("worst_" + std::to_string(size.width) + "x" + std::to_string(size.height),
                   testing::PrintToString(std::vector<double>{worst.altitude, worst.speed, worst.heading, worst.bank,
                                                              worst.throttle, worst.inner}));
  }
}

// Values at the edges of their ranges and where the readings turn: the
// throttle's middle (a marker on the middle row would read 0), headings
// halfway between fine marks and at north, banks at +-180 and the arc's ends
// at the readers' band corners, labels with a minus sign.
TEST(HudRendererTest, EdgeValuesReadCorrectly) {
  struct Case {
    double altitude, speed, heading, bank, vs, throttle, elevator;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 500, 0},
      {-120, 2, 359.9, 180, -9999, 0, -1},
      {99.9, 9.9, 15, -180, 99999, 1000, 1},
      {45000, 649, 345, 60, -1, 499, 0.01},
      {1234, 135, 5, -60, 1, 501, -0.01},
      {-1, 0.4, 180, 90, -500, 250, 0.5},
      {20, 5, 270, -90, 25, 750, -0.5},
      {5550, 95, 90, 135, 4321, 10, 0.99},
      {7770, 333, 123.4, -135, -4321, 990, -0.99},
  };
  const HudRenderer renderer;
  for (const Size size : {kSizes[0], kSizes[3], kSizes[4]}) {
    platform::Bitmap picture(size.width, size.height);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << " alt " << c.altitude << " heading "
                                      << c.heading << " bank " << c.bank << " throttle " << c.throttle);
      HudValues v;
      v.altitudeFt = c.altitude;
      v.speedKt = c.speed;
      v.headingDeg = c.heading;
      v.bankDeg = c.bank;
      v.verticalSpeedFpm = c.vs;
      v.throttle = c.throttle;
      v.elevator = c.elevator;
      renderer.Render(v, picture);
      HudReaderModel model;
      ASSERT_TRUE(model.Setup(picture)) << "failed setups 0x" << std::hex << model.FailedSetups();
      Worst worst;
      Check(v, model.Read(picture), &worst);
      EXPECT_LE(worst.altitude, 5.0);
      EXPECT_LE(worst.speed, 1.0);
      EXPECT_LE(worst.heading, 1.0);
      EXPECT_LE(worst.bank, 1.0);
      EXPECT_LE(worst.throttle, 10.0);
    }
  }
}

// The bank walkers' description leaves open whether the fail branch marks
// what it tests; the arc reads the same either way. (A probe sequence must
// stop at its first green probe, as "if either is green" reads in code:
// probing on would complement the very pixels of the line the walker tests
// next, and no drawing can be followed then.)
TEST(HudRendererTest, TheBankArcReadsWhicheverWayTheFailBranchTests) {
  const HudRenderer renderer;
  for (const Size size : {kSizes[0], kSizes[1], kSizes[3], kSizes[4]}) {
    platform::Bitmap picture(size.width, size.height);
    HudValues v;
    renderer.DrawHud(v, picture);
    HudReaderModel model;
    ASSERT_TRUE(model.Setup(picture));
    for (const bool failBranchMarks : {false, true}) {
      double worst = 0;
      for (double bank = -180; bank <= 180; bank += 0.7) {
        v.bankDeg = bank;
        picture.Fill(platform::RGB(0, 0, 0));
        renderer.DrawHud(v, picture);
        const auto read = model.Read(picture, test::WalkerVariant{true, failBranchMarks}).bank;
        ASSERT_TRUE(read.has_value()) << size.width << " bank " << bank;
        worst = std::max(worst, AngleError(*read, bank));
      }
      EXPECT_LE(worst, 0.6) << size.width << " x " << size.height << " fail marks " << failBranchMarks;
    }
  }
}

// Nothing of the scene may look green to a reader: no pure green, nothing
// green enough, no green-ness for the character reader.
TEST(HudRendererTest, TheSceneNeverLooksGreen) {
  std::mt19937 random(7);
  const SceneRenderer scene;
  platform::Bitmap picture(320, 240);
  for (int i = 0; i < 40; ++i) {
    const HudValues v = RandomState(random);
    scene.Render(v, 240, picture);
    for (platform::COLORREF c : picture.Pixels()) {
      ASSERT_LE(platform::GetGValue(c), platform::GetRValue(c) + platform::GetBValue(c)) << std::hex << c;
    }
  }
  EXPECT_NE(platform::GetRValue(HudRenderer::kDecoration), 0);  // never green enough, never pure
  EXPECT_EQ(SceneRenderer::SceneSafe(0, 255, 0), platform::RGB(0, 0, 0));
  EXPECT_EQ(SceneRenderer::SceneSafe(300, -5, 20), platform::RGB(255, 0, 20));
}

// The HUD is drawn only in pure green, the pale decoration colour and the
// heading labels' dots: nothing anti-aliased.
TEST(HudRendererTest, TheHudUsesItsFewColoursOnly) {
  platform::Bitmap picture(1278, 933, platform::RGB(0, 0, 0));
  HudValues v;
  v.bankDeg = 23;
  v.pitchDeg = -7;
  HudRenderer().DrawHud(v, picture);
  int green = 0;
  for (platform::COLORREF c : picture.Pixels()) {
    EXPECT_TRUE(c == platform::RGB(0, 0, 0) || c == HudRenderer::kGreen || c == HudRenderer::kDecoration ||
                c == HudRenderer::kHeadingDot)
        << std::hex << c;
    green += c == HudRenderer::kGreen ? 1 : 0;
  }
  EXPECT_GT(green, 1000);
}

// A gauge reader's view of a marker row between end marks at top and bottom:
// the signed position of the nearer mark about the middle row.
double GaugeFraction(int top, int bottom, int row) {
  const int middle = top + (bottom - top + 1) / 2;
  const int d1 = row <= middle ? middle - row : middle - top;
  const int d2 = row >= middle ? row - middle : bottom - middle;
  if (d1 + d2 == 0) return 0.0;
  return d1 >= d2 ? static_cast<double>(d2) / (d1 + d2) : -static_cast<double>(d1) / (d1 + d2);
}

TEST(HudRendererTest, GaugeMarkersGiveTheReadingTheFractionAsked) {
  for (const auto& [top, bottom] : {std::pair{100, 340}, std::pair{50, 171}}) {
    for (double fraction = -0.5; fraction <= 0.5; fraction += 0.01) {
      const int row = HudRenderer::GaugeMarkerRow(top, bottom, fraction, true);
      EXPECT_GT(row, top);
      EXPECT_LT(row, bottom);
      EXPECT_NEAR(GaugeFraction(top, bottom, row), fraction, 0.01) << fraction;
    }
    EXPECT_NE(HudRenderer::GaugeMarkerRow(top, bottom, 0.0, false), top + (bottom - top + 1) / 2);
  }
}

// The throttle's errors are the pixels' own and carry no bias: each value is
// drawn where the reading comes nearest it of all the rows a marker could
// honestly take (a blank row from either end mark, reading above half above
// the middle). Half throttle itself cannot be read (the middle row reads 0),
// nor full throttle (a marker as far above the middle as the bottom mark is
// below it reads 0): their errors are a row's worth, 7.8 at 659 x 659.
TEST(HudRendererTest, TheThrottleMarkerStandsWhereTheReadingComesNearest) {
  for (const Size size : kSizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    const HudLayout layout(size.width, size.height);
    const int top = layout.GaugeTop();
    const int bottom = layout.GaugeBottom();
    const int middle = top + (bottom - top + 1) / 2;
    auto reading = [&](int row) { return GaugeFraction(top, bottom, row) * -1000.0 + 500.0; };
    double errorSum = 0.0;
    int count = 0;
    for (double throttle = 0.0; throttle <= 1000.0; throttle += 0.5) {
      double nearest = std::numeric_limits<double>::infinity();
      for (int row = top + 2; row <= bottom - 2; ++row) {
        if (row != middle && (row < middle) == (reading(row) > 500.0)) {
          nearest = std::min(nearest, std::abs(reading(row) - throttle));
        }
      }
      const int drawn = HudRenderer::GaugeMarkerRow(top, bottom, (500.0 - throttle) / 1000.0, false);
      const double error = reading(drawn) - throttle;
      ASSERT_LE(std::abs(error), nearest + 0.1) << throttle;
      errorSum += error;
      ++count;
    }
    EXPECT_LT(std::abs(errorSum / count), 0.1);
  }
}

// Values from a model gone wrong still give a picture.
TEST(HudRendererTest, ValuesOutOfAnyRangeStillDraw) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  HudValues v;
  v.altitudeFt = nan;
  v.speedKt = inf;
  v.headingDeg = -inf;
  v.bankDeg = 1e300;
  v.pitchDeg = nan;
  v.verticalSpeedFpm = -inf;
  v.throttle = nan;
  v.elevator = 1e9;
  v.heightAboveGroundFt = nan;
  v.northFt = 1e300;
  v.eastFt = -inf;
  v.runway = RunwayInView{nan, inf, nan, -5, nan};
  platform::Bitmap picture(700, 700);
  HudRenderer().Render(v, picture);
  const HudValues s = v.Sanitised();
  EXPECT_EQ(s.altitudeFt, 0.0);
  EXPECT_EQ(s.speedKt, 0.0);
  EXPECT_EQ(s.elevator, 1.0);
  EXPECT_EQ(s.heightAboveGroundFt, 1000.0);
  HudValues angles;
  angles.headingDeg = -30;
  angles.bankDeg = 200;
  EXPECT_DOUBLE_EQ(angles.Sanitised().headingDeg, 330.0);
  EXPECT_DOUBLE_EQ(angles.Sanitised().bankDeg, -160.0);
}

// A part painted alone matches the whole picture in every pixel of the
// part and leaves the rest untouched: over random views, random rectangles
// (thin rows and columns, ones over the HUD's elements, ones reaching past
// the window's edges, empty ones) and window sizes that move every element.
TEST(HudRendererTest, APartPaintedAloneIsThatPartOfTheWholePicture) {
  constexpr platform::COLORREF kUntouched = platform::RGB(1, 2, 3);
  const Size sizes[] = {{1278, 933}, {HudLayout::kMinimumSide, HudLayout::kMinimumSide}, {1920, 1080}};
  std::mt19937 random(20261213);
  const HudRenderer renderer;
  for (const Size size : sizes) {
    const HudLayout layout(size.width, size.height);
    const platform::Bitmap untouched(size.width, size.height, kUntouched);
    platform::Bitmap whole(size.width, size.height);
    platform::Bitmap part = untouched;
    for (int view = 0; view < 6; ++view) {
      HudValues v = RandomState(random);
      if (view == 0) v = HudValues{};  // level over the origin, the runway nowhere
      renderer.Render(v, whole);
      for (int k = 0; k < 30; ++k) {
        auto between = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        // Most of them about a HUD element, where clipping has the most to get right.
        const platform::POINT near = k % 2 == 0   ? layout.Centre()
                                     : k % 4 == 1 ? platform::POINT{layout.Altitude().lineX, layout.Altitude().pointerY}
                                                  : platform::POINT{between(0, size.width), between(0, size.height)};
        const int spread = k % 3 == 0 ? 1 : between(1, size.height / 2);
        const int left = near.x + between(-size.width / 3, size.width / 3);
        const int top = near.y + between(-size.height / 3, size.height / 3);
        const platform::RECT area = k % 7 == 0 ? platform::RECT{left, top, left + between(0, 40), top + spread}
                                               : platform::RECT{left, top, left + spread, top + between(0, 80)};
        renderer.Render(v, part, area);
        const std::string where = "area " + std::to_string(area.left) + "," + std::to_string(area.top) + " .. " +
                                  std::to_string(area.right) + "," + std::to_string(area.bottom) + " at " +
                                  std::to_string(size.width) + " x " + std::to_string(size.height) + ", view " +
                                  std::to_string(view);
        // Inside, the whole picture's pixels.
        bool same = true;
        for (int y = std::max(area.top, 0); y < std::min(area.bottom, size.height) && same; ++y) {
          for (int x = std::max(area.left, 0); x < std::min(area.right, size.width); ++x) {
            if (part.GetPixel(x, y) != whole.GetPixel(x, y)) {
              ADD_FAILURE() << "pixel " << x << "," << y << " differs from the whole picture, " << where;
              same = false;
              break;
            }
            part.SetPixel(x, y, kUntouched);
          }
        }
        if (!same) part = untouched;
      }
      // Each area was put back as it was painted, so any other pixel painted shows.
      if (part.Pixels() == untouched.Pixels()) continue;
      ADD_FAILURE() << "a pixel outside its area was painted at " << size.width << " x " << size.height << ", view "
                    << view;
      part = untouched;
    }
  }
}

// A capture paints the picture a small tile at a time, and elements whose
// bounds miss a tile are left out of it: a picture put together from tiles
// is the whole picture in every pixel, at tile sizes that cut every element.
TEST(HudRendererTest, APictureMadeOfSmallTilesIsTheWholePicture) {
  const Size sizes[] = {{1278, 933}, {HudLayout::kMinimumSide, HudLayout::kMinimumSide}, {1920, 1080}};
  const Size tiles[] = {{8, 8}, {3, 17}};
  std::mt19937 random(1213);
  const HudRenderer renderer;
  for (const Size size : sizes) {
    platform::Bitmap whole(size.width, size.height);
    platform::Bitmap tiled(size.width, size.height);
    for (int view = 0; view < 2; ++view) {
      const HudValues v = view == 0 ? HudValues{} : RandomState(random);
      renderer.Render(v, whole);
      const Size tile = tiles[view];
      for (int top = 0; top < size.height; top += tile.height) {
        for (int left = 0; left < size.width; left += tile.width) {
          renderer.Render(v, tiled, platform::RECT{left, top, left + tile.width, top + tile.height});
        }
      }
      EXPECT_TRUE(tiled.Pixels() == whole.Pixels())
          << size.width << " x " << size.height << " in " << tile.width << " x " << tile.height << " tiles";
    }
  }
}

TEST(HudRendererTest, HeadingLabelsAreInTensWithCompassLetters) {
  EXPECT_EQ(HudRenderer::HeadingLabel(0), "N");
  EXPECT_EQ(HudRenderer::HeadingLabel(90), "E");
  EXPECT_EQ(HudRenderer::HeadingLabel(180), "S");
  EXPECT_EQ(HudRenderer::HeadingLabel(270), "W");
  EXPECT_EQ(HudRenderer::HeadingLabel(30), "3");
  EXPECT_EQ(HudRenderer::HeadingLabel(330), "33");
  EXPECT_EQ(HudRenderer::DrawnVerticalSpeed(-123456), -9999);
  EXPECT_EQ(HudRenderer::DrawnVerticalSpeed(649.5), 650);
  EXPECT_EQ(HudRenderer::DrawnVerticalSpeed(std::nan("")), 0);
}

}  // namespace
}  // namespace simulator
