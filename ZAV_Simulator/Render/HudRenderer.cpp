#include "ZAV_Simulator/Render/HudRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "ZAV_Platform/Units/Units.h"
#include "ZAV_Simulator/Render/PixelFont.h"
#include "ZAV_Simulator/Render/SceneRenderer.h"

namespace simulator {

namespace {

using platform::Bitmap;
using platform::COLORREF;
using platform::kRadiansPerDegreeTwelvePlaces;

int Round(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Angle difference in (-180, 180].
double Wrap(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d <= -180.0) d += 360.0;
  if (d > 180.0) d -= 360.0;
  return d;
}

// The bitmap with the part of it being painted: writes outside that part
// are dropped, so each pixel inside gets what the whole picture gives it.
struct Canvas {
  Bitmap& bitmap;
  platform::RECT clip;  // inside the bitmap

  bool Inside(int x, int y) const { return x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom; }
  // Whether a box of pixels, its corners included, may touch the clip.
  bool Touches(int left, int top, int right, int bottom) const {
    return left < clip.right && right >= clip.left && top < clip.bottom && bottom >= clip.top;
  }
  // Whether the disc of the given radius about (cx, cy) may touch the clip.
  bool TouchesDisc(double cx, double cy, double radius) const {
    const double dx = std::max({clip.left - cx, 0.0, cx - (clip.right - 1)});
    const double dy = std::max({clip.top - cy, 0.0, cy - (clip.bottom - 1)});
    return dx * dx + dy * dy <= radius * radius;
  }
  void Set(int x, int y, COLORREF c) {
    if (Inside(x, y)) bitmap.SetPixel(x, y, c);
  }
};

void HLine(Canvas& b, int x0, int x1, int y, COLORREF c) {
  if (y < b.clip.top || y >= b.clip.bottom) return;
  const int from = std::max(std::min(x0, x1), b.clip.left);
  const int to = std::min(std::max(x0, x1), b.clip.right - 1);
  for (int x = from; x <= to; ++x) b.bitmap.SetPixel(x, y, c);
}

void VLine(Canvas& b, int x, int y0, int y1, COLORREF c) {
  if (x < b.clip.left || x >= b.clip.right) return;
  const int from = std::max(std::min(y0, y1), b.clip.top);
  const int to = std::min(std::max(y0, y1), b.clip.bottom - 1);
  for (int y = from; y <= to; ++y) b.bitmap.SetPixel(x, y, c);
}

// A line clipped to a circle (decorations only), with the given thickness.
void Line(Canvas& b, double x0, double y0, double x1, double y1, COLORREF c, double clipX, double clipY,
          double clipRadius, int thickness = 1) {
  // Its points round to pixels within a margin of its box.
  constexpr int kMargin = 2;
  if (!b.Touches(static_cast<int>(std::floor(std::min(x0, x1))) - kMargin,
                 static_cast<int>(std::floor(std::min(y0, y1))) - kMargin,
                 static_cast<int>(std::ceil(std::max(x0, x1))) + kMargin,
                 static_cast<int>(std::ceil(std::max(y0, y1))) + thickness + kMargin)) {
    return;
  }
  const double length = std::hypot(x1 - x0, y1 - y0);
  const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
  // Only the steps whose points can round into the clip (a pixel and a step
  // to spare): each step's pixel is its own, so the rest change nothing.
  double tFrom = 0.0;
  double tTo = 1.0;
  const auto narrow = [&tFrom, &tTo](double from, double delta, double low, double high) {
    if (delta == 0.0) {
      if (from < low || from > high) tTo = -1.0;
      return;
    }
    const double atLow = (low - from) / delta;
    const double atHigh = (high - from) / delta;
    tFrom = std::max(tFrom, std::min(atLow, atHigh));
    tTo = std::min(tTo, std::max(atLow, atHigh));
  };
  narrow(x0, x1 - x0, b.clip.left - 1.0, b.clip.right + 1.0);
  narrow(y0, y1 - y0, b.clip.top - thickness - 1.0, b.clip.bottom + 1.0);
  if (tFrom > tTo) return;
  const int first = std::max(0, static_cast<int>(std::floor(tFrom * steps)) - 1);
  const int last = std::min(steps, static_cast<int>(std::ceil(tTo * steps)) + 1);
  for (int i = first; i <= last; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double x = x0 + (x1 - x0) * t;
    const double y = y0 + (y1 - y0) * t;
    if (std::hypot(x - clipX, y - clipY) > clipRadius) continue;
    for (int k = 0; k < thickness; ++k) {
      b.Set(Round(x), Round(y) + k, c);
    }
  }
}

struct Painter {
  const HudLayout& layout;
  const HudValues& values;
  Canvas bitmap;
  const PixelFont font{1};

  void Text(int x, int y, const std::string& text, COLORREF c) { font.Draw(bitmap.bitmap, x, y, text, c, bitmap.clip); }

  // Tapes: the line, marks every mark interval (majors longer, labelled),
  // the pointer box and the value inside it as a decoration.
  void Tape(const HudLayout::Tape& tape, double value) {
    const int dir = tape.direction;
    const int centreOffset = Round(value * tape.markSpacing / tape.unitsPerMark);
    const int kCentre = static_cast<int>(std::floor(value / tape.unitsPerMark));
    const int reach = (tape.bottom - tape.top) / std::max(tape.markSpacing, 1) + 2;
    for (int k = kCentre - reach; k <= kCentre + reach; ++k) {
      const int y = tape.pointerY + centreOffset - k * tape.markSpacing;
      if (y < tape.top || y > tape.bottom) continue;
      const bool major = ((k % tape.marksPerMajor) + tape.marksPerMajor) % tape.marksPerMajor == 0;
      const int length = major ? tape.majorLength : tape.minorLength;
      HLine(bitmap, tape.lineX + dir, tape.lineX + dir * length, y, HudRenderer::kGreen);
      const int textTop = y - PixelFont::kGlyphHeight / 2;
      if (!major || textTop < tape.top || textTop + PixelFont::kGlyphHeight - 1 > tape.bottom) continue;
      const std::string label = std::to_string(static_cast<long long>(std::llround(k * tape.unitsPerMark)));
      const int end = tape.lineX + dir * tape.majorLength;
      const int width = font.TextWidth(label);
      Text(dir > 0 ? end + tape.labelGap : end - tape.labelGap - width + 1, textTop, label, HudRenderer::kGreen);
    }
    VLine(bitmap, tape.lineX, tape.top, tape.bottom, HudRenderer::kGreen);

    const int boxTop = tape.pointerY - tape.boxHalfHeight;
    const int boxBottom = tape.pointerY + tape.boxHalfHeight;
    const std::string readout = std::to_string(static_cast<long long>(std::llround(value)));
    const int readoutWidth = font.TextWidth(readout);
    const int boxLeft = std::min(tape.boxNear, tape.boxFar);
    const int boxRight = std::max(tape.boxNear, tape.boxFar);
    // A darker ground under the readout; scaling all three components keeps
    // the scene's green below its red plus blue.
    for (int y = std::max(boxTop + 1, bitmap.clip.top); y < std::min(boxBottom, bitmap.clip.bottom); ++y) {
      for (int x = std::max(boxLeft + 1, bitmap.clip.left); x < std::min(boxRight, bitmap.clip.right); ++x) {
        const COLORREF c = bitmap.bitmap.GetPixel(x, y);
        if (c == platform::CLR_INVALID) continue;
        bitmap.bitmap.SetPixel(x, y,
                               platform::RGB(static_cast<std::uint8_t>(platform::GetRValue(c) * 3 / 8),
                                             static_cast<std::uint8_t>(platform::GetGValue(c) * 3 / 8),
                                             static_cast<std::uint8_t>(platform::GetBValue(c) * 3 / 8)));
      }
    }
    Text((boxLeft + boxRight + 1 - readoutWidth) / 2, tape.pointerY - PixelFont::kGlyphHeight / 2, readout,
         HudRenderer::kDecoration);
    HLine(bitmap, boxLeft, boxRight, boxTop, HudRenderer::kGreen);
    HLine(bitmap, boxLeft, boxRight, boxBottom, HudRenderer::kGreen);
    VLine(bitmap, boxLeft, boxTop, boxBottom, HudRenderer::kGreen);
    VLine(bitmap, boxRight, boxTop, boxBottom, HudRenderer::kGreen);
  }

  // Heading: fine marks every 10 degrees drawn upward from the fine row
  // (taller every 30), labels every 30 degrees below the label search row,
  // each with its reference dot on that row at the label's exact heading.
  void Heading() {
    const int cx = layout.Centre().x;
    const double ppd = layout.HeadingPixelsPerDegree();
    // Wider than the readers' rows: what lies outside their capture is
    // never read.
    const int halfShown = layout.HeadingRight() - layout.HeadingLeft();
    const double heading = values.headingDeg;
    const int base = static_cast<int>(std::floor(heading / 10.0)) * 10;
    for (int mark = base - 50; mark <= base + 60; mark += 10) {
      const int x = cx + Round(Wrap(mark - heading) * ppd);
      if (std::abs(x - cx) > halfShown) continue;
      const bool labelled = ((mark % 30) + 30) % 30 == 0;
      const int height = layout.FineMarkHeight() + (labelled ? 3 : 0);
      VLine(bitmap, x, layout.FineRowY() - height + 1, layout.FineRowY(), HudRenderer::kGreen);
      if (!labelled) continue;
      const std::string label = HudRenderer::HeadingLabel(((mark % 360) + 360) % 360);
      const int textLeft = label.size() == 1 ? x + 1 : x - PixelFont::GlyphWidth(label[0]);
      if (std::abs(textLeft - cx) > halfShown || std::abs(textLeft + font.TextWidth(label) - cx) > halfShown) continue;
      Text(textLeft, layout.HeadingDotY() + 1, label, HudRenderer::kGreen);
      bitmap.Set(x, layout.HeadingDotY(), HudRenderer::kHeadingDot);
    }
    // The fixed index under the labels.
    const int tip = layout.HeadingDotY() + PixelFont::kGlyphHeight + 4;
    for (int k = 0; k < 5; ++k) HLine(bitmap, cx - k, cx + k, tip + k, HudRenderer::kDecoration);
  }

  void Arc(double radius, double from, double to, COLORREF c, double halfThickness) {
    const platform::POINT centre = layout.Centre();
    const int reach = static_cast<int>(std::ceil(radius + halfThickness)) + 1;
    const double span = to - from;
    const int yEnd = std::min(centre.y + reach, bitmap.clip.bottom - 1);
    const int xEnd = std::min(centre.x + reach, bitmap.clip.right - 1);
    // A pixel more than a pixel off the ring by its squared distance is
    // surely off it: that spares the exact test to all but the ring's own.
    const double inner = std::max(0.0, radius - halfThickness - 1.0);
    const double outer = radius + halfThickness + 1.0;
    const int xStart = std::max(centre.x - reach, bitmap.clip.left);
    for (int y = std::max(centre.y - reach, bitmap.clip.top); y <= yEnd; ++y) {
      // Only the columns where this row can meet the ring, found from the
      // squared bounds with a pixel to spare each way; the test below still
      // decides every pixel exactly as before.
      const double dyRow = centre.y - y;
      const double outerReach = std::sqrt(std::max(0.0, outer * outer - dyRow * dyRow)) + 1.0;
      const double innerSquared = inner * inner - dyRow * dyRow;
      const double innerReach = innerSquared > 0.0 ? std::sqrt(innerSquared) - 1.0 : -1.0;
      const int far = static_cast<int>(std::ceil(outerReach));
      const int near = innerReach > 0.0 ? static_cast<int>(std::floor(innerReach)) : -1;
      for (int x = std::max(xStart, centre.x - far); x <= std::min(xEnd, centre.x + far); ++x) {
        if (near >= 0 && std::abs(x - centre.x) < near) {
          x = centre.x + near - 1;  // across the hole inside the ring
          continue;
        }
        const double dx = x - centre.x;
        const double dy = centre.y - y;
        const double squared = dx * dx + dy * dy;
        if (squared < inner * inner || squared > outer * outer) continue;
        if (std::abs(std::hypot(dx, dy) - radius) > halfThickness) continue;
        double angle = std::atan2(dy, dx) / kRadiansPerDegreeTwelvePlaces - from;
        angle = std::fmod(angle, 360.0);
        if (angle < 0) angle += 360.0;
        if (angle <= span) bitmap.bitmap.SetPixel(x, y, c);
      }
    }
  }

  // Bank: an arc fixed to the world, 30 to 150 degrees in level flight,
  // turned counter-clockwise by a right bank; its scale ticks outside and the
  // aircraft's pointer inside in pale green.
  void BankDecorations() {
    const platform::POINT c = layout.Centre();
    const double r = layout.BankRadius();
    const double tick = std::max(5.0, r * 0.05);
    for (int mark : {-60, -45, -30, -20, -10, 0, 10, 20, 30, 45, 60}) {
      const double a = (90.0 + mark + values.bankDeg) * kRadiansPerDegreeTwelvePlaces;
      const double length = (mark % 30 == 0) ? tick * 2 : tick;
      Line(bitmap, c.x + (r + 4) * std::cos(a), c.y - (r + 4) * std::sin(a), c.x + (r + 4 + length) * std::cos(a),
           c.y - (r + 4 + length) * std::sin(a), HudRenderer::kDecoration, c.x, c.y, 1e9, 1);
    }
    const double tipY = c.y - r + 4;
    for (int k = 0; k <= static_cast<int>(tick); ++k) {
      HLine(bitmap, c.x - k / 2, c.x + k / 2, Round(tipY + k), HudRenderer::kDecoration);
    }
  }

  void BankArc() {
    const double halfThickness = layout.SmallerSide() >= 1000 ? 1.0 : 0.75;
    Arc(layout.BankRadius(), 30.0 + values.bankDeg, 150.0 + values.bankDeg, HudRenderer::kGreen, halfThickness);
  }

  // Pitch ladder and horizon line, turning with the bank, inside the arc.
  void PitchLadder() {
    const platform::POINT c = layout.Centre();
    const double clip = layout.AttitudeRadius();
    const double f = layout.FocalLength();
    const double cosBank = std::cos(values.bankDeg * kRadiansPerDegreeTwelvePlaces);
    const double sinBank = std::sin(values.bankDeg * kRadiansPerDegreeTwelvePlaces);
    const double s = layout.SmallerSide();
    // The horizon line reaches beyond the arc but stays clear of the heading
    // row's capture above it.
    const double horizonClip = s * 0.29 - 14;
    const int first = static_cast<int>(std::floor((values.pitchDeg - 30) / 5.0)) * 5;
    for (int p = first; p <= first + 60; p += 5) {
      if (p < -90 || p > 90) continue;
      const double rel = (p - values.pitchDeg) * kRadiansPerDegreeTwelvePlaces;
      if (std::abs(rel) >= 80 * kRadiansPerDegreeTwelvePlaces) continue;
      // The ladder rung's centre: straight ahead at elevation p, seen pitched.
      const double offset = f * std::tan(rel);
      const double mx = c.x - offset * sinBank;
      const double my = c.y - offset * cosBank;
      const double half = p == 0 ? s * 0.3 : (p % 10 == 0 ? s * 0.085 : s * 0.05);
      const double gap = p == 0 ? s * 0.06 : s * 0.025;
      for (int side : {-1, 1}) {
        Line(bitmap, mx + side * gap * cosBank, my - side * gap * sinBank, mx + side * half * cosBank,
             my - side * half * sinBank, HudRenderer::kDecoration, c.x, c.y, p == 0 ? horizonClip : clip, 1);
      }
      if (p != 0 && p % 10 == 0) {
        const std::string label = std::to_string(p);
        const double lx = mx + (half + 6 + font.TextWidth(label) / 2.0) * cosBank;
        const double ly = my - (half + 6 + font.TextWidth(label) / 2.0) * sinBank;
        if (std::hypot(lx - c.x, ly - c.y) + 10 < clip) {
          Text(Round(lx - font.TextWidth(label) / 2.0), Round(ly - PixelFont::kGlyphHeight / 2.0), label,
               HudRenderer::kDecoration);
        }
      }
    }
  }

  // The aircraft symbol at the HUD centre, the neutral point of the stick.
  void AircraftSymbol() {
    const platform::POINT c = layout.Centre();
    const double u = std::max(1.0, layout.SmallerSide() / 768.0);
    const double big = 1e9;
    Line(bitmap, c.x - 40 * u, c.y, c.x - 14 * u, c.y, HudRenderer::kDecoration, c.x, c.y, big, 2);
    Line(bitmap, c.x - 14 * u, c.y, c.x - 7 * u, c.y + 7 * u, HudRenderer::kDecoration, c.x, c.y, big, 2);
    Line(bitmap, c.x - 7 * u, c.y + 7 * u, c.x, c.y, HudRenderer::kDecoration, c.x, c.y, big, 2);
    Line(bitmap, c.x, c.y, c.x + 7 * u, c.y + 7 * u, HudRenderer::kDecoration, c.x, c.y, big, 2);
    Line(bitmap, c.x + 7 * u, c.y + 7 * u, c.x + 14 * u, c.y, HudRenderer::kDecoration, c.x, c.y, big, 2);
    Line(bitmap, c.x + 14 * u, c.y, c.x + 40 * u, c.y, HudRenderer::kDecoration, c.x, c.y, big, 2);
  }

  // Gauges: a line with end marks and a marker pointing at it; the reading
  // column is the line + 2, where the marker is one pixel tall.
  void Gauge(const HudLayout::Gauge& gauge, double fraction, bool allowMiddle, bool fill) {
    const int top = layout.GaugeTop();
    const int bottom = layout.GaugeBottom();
    const int row = HudRenderer::GaugeMarkerRow(top, bottom, fraction, allowMiddle);
    const int mid = top + (bottom - top + 1) / 2;
    for (int k = 1; k < 4; ++k) {
      const int y = top + (bottom - top) * k / 4;
      HLine(bitmap, gauge.lineX - 2, gauge.lineX - (k == 2 ? 7 : 4), y, HudRenderer::kDecoration);
    }
    if (fill) {
      for (int y = row; y <= bottom; ++y) HLine(bitmap, gauge.lineX - 3, gauge.lineX - 2, y, HudRenderer::kDecoration);
    } else {
      for (int y = std::min(row, mid); y <= std::max(row, mid); ++y) {
        HLine(bitmap, gauge.lineX - 3, gauge.lineX - 2, y, HudRenderer::kDecoration);
      }
    }
    VLine(bitmap, gauge.lineX, top, bottom, HudRenderer::kGreen);
    HLine(bitmap, gauge.lineX + 1, gauge.lineX + gauge.markLength, top, HudRenderer::kGreen);
    HLine(bitmap, gauge.lineX + 1, gauge.lineX + gauge.markLength, bottom, HudRenderer::kGreen);
    bitmap.Set(gauge.lineX + 1, row, HudRenderer::kGreen);
    for (int k = 0; k <= 5; ++k) VLine(bitmap, gauge.lineX + 2 + k, row - k, row + k, HudRenderer::kGreen);
  }

  void VerticalSpeed() {
    const std::string text = std::to_string(HudRenderer::DrawnVerticalSpeed(values.verticalSpeedFpm));
    const platform::POINT c = layout.VerticalSpeedCentre();
    Text(c.x - font.TextWidth(text) / 2, c.y - PixelFont::kGlyphHeight / 2, text, HudRenderer::kGreen);
  }
};

}  // namespace

void HudRenderer::Render(const HudValues& values, platform::Bitmap& bitmap) const {
  Render(values, bitmap, platform::RECT{0, 0, bitmap.Width(), bitmap.Height()});
}

void HudRenderer::Render(const HudValues& values, platform::Bitmap& bitmap, const platform::RECT& area) const {
  const HudLayout layout(bitmap.Width(), bitmap.Height());
  SceneRenderer().Render(values, layout.FocalLength(), bitmap, area);
  DrawHud(values, bitmap, area);
}

void HudRenderer::DrawHud(const HudValues& values, platform::Bitmap& bitmap) const {
  DrawHud(values, bitmap, platform::RECT{0, 0, bitmap.Width(), bitmap.Height()});
}

void HudRenderer::DrawHud(const HudValues& given, platform::Bitmap& bitmap, const platform::RECT& area) const {
  const HudValues values = given.Sanitised();
  const HudLayout layout(bitmap.Width(), bitmap.Height());
  const platform::RECT clip{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, bitmap.Width()),
                            std::min(area.bottom, bitmap.Height())};
  if (clip.left >= clip.right || clip.top >= clip.bottom) return;
  Painter painter{layout, values, Canvas{bitmap, clip}};
  const Canvas& canvas = painter.bitmap;
  // A part is often a small tile: elements whose bounds (with room to spare
  // for rounding and text) miss it are not drawn at all, which changes no
  // pixel, since nothing draws outside its bounds.
  const platform::POINT c = layout.Centre();
  const double s = layout.SmallerSide();
  const double r = layout.BankRadius();
  constexpr int kText = 8 * PixelFont::kMaxGlyphWidth;  // the widest readout or label
  constexpr int kMargin = 3;
  // Decorations first, so that nothing covers a pure green pixel.
  if (canvas.TouchesDisc(c.x, c.y, std::max(layout.AttitudeRadius(), s * 0.29 - 14) + 24)) painter.PitchLadder();
  const double u = std::max(1.0, s / 768.0);
  if (canvas.Touches(static_cast<int>(c.x - 40 * u) - kMargin, c.y - kMargin, static_cast<int>(c.x + 40 * u) + kMargin,
                     static_cast<int>(c.y + 7 * u) + 2 + kMargin)) {
    painter.AircraftSymbol();
  }
  if (canvas.TouchesDisc(c.x, c.y, r + 4 + 2 * std::max(5.0, r * 0.05) + kMargin)) painter.BankDecorations();
  if (canvas.TouchesDisc(c.x, c.y, r + 1.0 + kMargin)) painter.BankArc();
  for (const auto& [tape, value] :
       {std::pair{&layout.Altitude(), values.altitudeFt}, std::pair{&layout.Speed(), values.speedKt}}) {
    const int labelsEnd = tape->lineX + tape->direction * (tape->majorLength + tape->labelGap + kText);
    const int boxMiddle = (tape->boxNear + tape->boxFar) / 2;
    const int left = std::min({tape->lineX, labelsEnd, tape->boxNear, tape->boxFar, boxMiddle - kText});
    const int right = std::max({tape->lineX, labelsEnd, tape->boxNear, tape->boxFar, boxMiddle + kText});
    const int top = std::min(tape->top, tape->pointerY - tape->boxHalfHeight) - PixelFont::kGlyphHeight;
    const int bottom = std::max(tape->bottom, tape->pointerY + tape->boxHalfHeight) + PixelFont::kGlyphHeight;
    if (canvas.Touches(left - kMargin, top - kMargin, right + kMargin, bottom + kMargin)) painter.Tape(*tape, value);
  }
  const int halfShown = layout.HeadingRight() - layout.HeadingLeft();
  if (canvas.Touches(c.x - halfShown - kMargin,
                     std::min(layout.FineRowY() - layout.FineMarkHeight() - 3, layout.HeadingDotY()) - kMargin,
                     c.x + halfShown + kMargin, layout.HeadingDotY() + PixelFont::kGlyphHeight + 9 + kMargin)) {
    painter.Heading();
  }
  const double throttle = std::clamp(values.throttle, 0.0, 1000.0);
  const std::pair<const HudLayout::Gauge*, double> gauges[] = {
      {&layout.Throttle(), (500.0 - throttle) / 1000.0},
      {&layout.Inner(), std::clamp(values.elevator, -1.0, 1.0) / 2.0}};
  for (const auto& [gauge, fraction] : gauges) {
    if (!canvas.Touches(gauge->lineX - 7 - kMargin, layout.GaugeTop() - 5 - kMargin,
                        gauge->lineX + std::max(gauge->markLength, 7) + kMargin, layout.GaugeBottom() + 5 + kMargin)) {
      continue;
    }
    const bool throttleGauge = gauge == &layout.Throttle();
    painter.Gauge(*gauge, fraction, !throttleGauge, throttleGauge);
  }
  const platform::POINT vs = layout.VerticalSpeedCentre();
  if (canvas.Touches(vs.x - kText - kMargin, vs.y - PixelFont::kGlyphHeight - kMargin, vs.x + kText + kMargin,
                     vs.y + PixelFont::kGlyphHeight + kMargin)) {
    painter.VerticalSpeed();
  }
}

int HudRenderer::DrawnVerticalSpeed(double fpm) {
  if (!std::isfinite(fpm)) return 0;
  return static_cast<int>(std::llround(std::clamp(fpm, -9999.0, 99999.0)));
}

double HudRenderer::InnerGaugeValue(double elevator) { return std::clamp(elevator, -1.0, 1.0) / 2.0 * 3109.0; }

std::string HudRenderer::HeadingLabel(int degrees) {
  switch (degrees) {
    case 0:
      return "N";
    case 90:
      return "E";
    case 180:
      return "S";
    case 270:
      return "W";
    default:
      return std::to_string(degrees / 10);
  }
}

int HudRenderer::GaugeMarkerRow(int top, int bottom, double fraction, bool allowMiddle) {
  const int height = bottom - top + 1;
  const int middle = height / 2;             // relative to top, as the reader takes it
  const int toTop = middle;                  // from the middle to the top end mark
  const int toBottom = height - 1 - middle;  // from the middle to the bottom end mark
  fraction = std::clamp(fraction, -0.5, 0.5);
  if (fraction < 0 || (fraction == 0 && !allowMiddle)) {
    // Above the middle: fraction = -d1 / (d1 + toBottom), while d1 < toBottom.
    int d1 = Round(-fraction * toBottom / (1 + fraction));
    d1 = std::clamp(d1, allowMiddle ? 0 : 1, std::max(0, std::min(toTop - 2, toBottom - 1)));
    return top + middle - d1;
  }
  // Below: fraction = d2 / (toTop + d2), while d2 <= toTop.
  int d2 = Round(fraction * toTop / (1 - fraction));
  d2 = std::clamp(d2, allowMiddle ? 0 : 1, std::max(0, std::min(toTop, toBottom - 2)));
  return top + middle + d2;
}

}  // namespace simulator
