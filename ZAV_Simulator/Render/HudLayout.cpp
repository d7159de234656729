#include "ZAV_Simulator/Render/HudLayout.h"

#include <algorithm>

namespace simulator {

namespace {

// Reference positions in the 798 x 620 window of the HUD setup. The setup's
// own start points (speed (186, 215), altitude (609, 215), throttle (95, 464),
// inner gauge (188, 464)) lie just outside these lines and below the pointer
// boxes, which is what its searches expect.
constexpr int kSpeedLineX = 182;
constexpr int kAltitudeLineX = 616;
constexpr int kTapeTopY = 120;            // clear of the vertical speed number above
constexpr int kPointerY = 180;            // above the setup's start row 215
constexpr int kTapeBottomY = 240;         // below it, so the setup's row crosses the line
constexpr int kAltitudeMarkSpacing = 12;  // per 20 ft: 100 ft = 60
constexpr int kSpeedMarkSpacing = 15;     // per 5 kt: 10 kt = 30
constexpr int kMinorLength = 7;           // the setup's mark column is the line + 5
constexpr int kMajorLength = 13;
constexpr int kBoxWidth = 56;
constexpr int kBoxHalfHeight = 9;

constexpr int kHeadingRowY = 114;
constexpr int kHeadingLeftX = 357;
constexpr int kHeadingRightX = 441;
constexpr int kFineRowY = 100;
constexpr int kFineMarkHeight = 6;

constexpr int kThrottleLineX = 112;
constexpr int kInnerLineX = 204;
// Half a gauge is over 120 px at the smallest window: a marker one row off
// the middle then reads within 10 of half throttle.
constexpr int kGaugeTopY = 320;
constexpr int kGaugeBottomY = 560;
constexpr int kGaugeMarkLength = 8;

constexpr int kVerticalSpeedX = 615;
constexpr int kVerticalSpeedY = 106;

// The bank arc's radius is half the attitude square's side (373 px at 1278 x 933).
constexpr double kBankRadiusAtSquareRef = 186.5;

}  // namespace

HudLayout::HudLayout(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), smaller_(std::min(width_, height_)) {
  const int s = smaller_;
  auto scaled = [s](int length) { return (length * s) / kTapeRefHeight; };

  const int tapeTop = ScaleTape(0, kTapeTopY).y;
  const int tapeBottom = ScaleTape(0, kTapeBottomY).y;
  const int pointer = ScaleTape(0, kPointerY).y;
  for (Tape* tape : {&altitude_, &speed_}) {
    tape->top = tapeTop;
    tape->bottom = tapeBottom;
    tape->pointerY = pointer;
    tape->minorLength = std::max(kMinorLength, scaled(kMinorLength));
    tape->majorLength = std::max(kMajorLength, scaled(kMajorLength));
    tape->boxHalfHeight = std::max(kBoxHalfHeight, scaled(kBoxHalfHeight));
  }
  altitude_.lineX = ScaleTape(kAltitudeLineX, 0).x;
  altitude_.direction = 1;
  altitude_.markSpacing = scaled(kAltitudeMarkSpacing);
  altitude_.unitsPerMark = 20.0;
  altitude_.marksPerMajor = 5;
  speed_.lineX = ScaleTape(kSpeedLineX, 0).x;
  speed_.direction = -1;
  speed_.markSpacing = scaled(kSpeedMarkSpacing);
  speed_.unitsPerMark = 5.0;
  speed_.marksPerMajor = 2;
  const int boxWidth = std::max(66, scaled(kBoxWidth));
  for (Tape* tape : {&altitude_, &speed_}) {
    tape->boxNear = tape->lineX - 2 * tape->direction;
    tape->boxFar = tape->boxNear - boxWidth * tape->direction;
  }

  headingRowY_ = ScaleTape(0, kHeadingRowY).y;
  headingLeft_ = ScaleTape(kHeadingLeftX, 0).x;
  headingRight_ = ScaleTape(kHeadingRightX, 0).x;
  // The coarse reader counts -41 degrees per row width.
  headingPixelsPerDegree_ = (headingRight_ - headingLeft_) / 41.0;
  fineRowY_ = ScaleTape(0, kFineRowY).y;
  fineMarkHeight_ = std::max(5, scaled(kFineMarkHeight));

  bankRadius_ = kBankRadiusAtSquareRef * s / kSquareRefHeight;
  attitudeRadius_ = bankRadius_ - 10.0;
  focalLength_ = s;

  throttle_.lineX = ScaleTape(kThrottleLineX, 0).x;
  inner_.lineX = ScaleTape(kInnerLineX, 0).x;
  throttle_.markLength = inner_.markLength = std::max(kGaugeMarkLength, scaled(kGaugeMarkLength));
  gaugeTop_ = ScaleTape(0, kGaugeTopY).y;
  gaugeBottom_ = ScaleTape(0, kGaugeBottomY).y;

  verticalSpeedCentre_ = ScaleTape(kVerticalSpeedX, kVerticalSpeedY);
}

platform::POINT HudLayout::Scale(int refWidth, int refHeight, int x, int y) const {
  const int d = std::min(refWidth, refHeight);
  return {width_ / 2 + ((x - refWidth / 2) * smaller_) / d, height_ / 2 + ((y - refHeight / 2) * smaller_) / d};
}

}  // namespace simulator
