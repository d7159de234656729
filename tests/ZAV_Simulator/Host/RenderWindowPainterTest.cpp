#include "ZAV_Simulator/Host/RenderWindowPainter.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Simulator/Render/HudRenderer.h"

namespace simulator {
namespace {

constexpr int kSide = 659;
constexpr platform::COLORREF kUntouched = platform::RGB(1, 2, 3);

// The aircraft turns and climbs between any two looks at it.
struct TurningAircraft {
  int looks = 0;
  HudValues Next() {
    HudValues v;
    v.headingDeg = 10.0 * looks;
    v.altitudeFt = 1000.0 + 50.0 * looks;
    v.bankDeg = 3.0 * looks;
    ++looks;
    return v;
  }
};

platform::Bitmap WholePicture(const HudValues& v) {
  platform::Bitmap picture(kSide, kSide);
  HudRenderer().Render(v, picture);
  return picture;
}

// Pixels inside the areas as whole has them, kUntouched elsewhere.
bool ShowsPartsOf(const platform::Bitmap& painted, const platform::Bitmap& whole,
                  std::initializer_list<platform::RECT> areas) {
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      bool inside = false;
      for (const platform::RECT& a : areas)
        inside = inside || (x >= a.left && x < a.right && y >= a.top && y < a.bottom);
      if (painted.GetPixel(x, y) != (inside ? whole.GetPixel(x, y) : kUntouched)) return false;
    }
  }
  return true;
}

// A picture's parts painted at different times still show one moment: the
// one of its first part; the next picture shows a later one.
TEST(RenderWindowPainterTest, PartsOfOnePictureShowTheMomentOfItsFirstPart) {
  TurningAircraft aircraft;
  RenderWindowPainter painter([&aircraft] { return aircraft.Next(); }, false);
  const platform::RECT tape{20, 100, 200, 560};
  const platform::RECT arc{150, 120, 500, 200};
  platform::Bitmap client(kSide, kSide, kUntouched);

  painter.Paint(client, tape, true);
  painter.Paint(client, arc, false);
  EXPECT_EQ(aircraft.looks, 1);
  EXPECT_TRUE(ShowsPartsOf(client, WholePicture(TurningAircraft{}.Next()), {tape, arc}));

  client.Fill(kUntouched);
  painter.Paint(client, arc, true);
  EXPECT_EQ(aircraft.looks, 2);
  TurningAircraft later;
  later.Next();
  EXPECT_TRUE(ShowsPartsOf(client, WholePicture(later.Next()), {arc}));
}

TEST(RenderWindowPainterTest, PaintsTheWholePictureWhenToldToWhateverPartIsAsked) {
  TurningAircraft aircraft;
  RenderWindowPainter painter([&aircraft] { return aircraft.Next(); }, true);
  platform::Bitmap client(kSide, kSide, kUntouched);
  painter.Paint(client, platform::RECT{300, 300, 302, 301}, true);
  EXPECT_TRUE(ShowsPartsOf(client, WholePicture(TurningAircraft{}.Next()), {platform::RECT{0, 0, kSide, kSide}}));
}

}  // namespace
}  // namespace simulator
