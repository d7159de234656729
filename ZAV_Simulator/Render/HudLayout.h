#pragma once
// Where every HUD element stands in a window of a given client size. The
// positions come from the HUD setup's reference points (798 x 620 for the
// tapes, heading, gauges and vertical speed; 1278 x 933 for the attitude
// square) and are scaled about the window centre by the smaller side with the
// readers' own integer arithmetic, so that the setup finds every element.
//
// Smallest supported window: smaller side kMinimumSide = 659 px. The fine
// row of the heading (where its marks stand) must lie above the rows the
// heading label reader reads (its search row, 2 px above the tape row, and
// 12 rows either side): floor(210 s / 620) - floor(196 s / 620) >= 15. With
// the truncations that holds from 623 px on only for some sizes, and for
// every size from 659 px on. Every other element has room to spare there.
//
// Text the readers read is drawn at font scale 1 at every window size: the
// readers' number areas are fixed in pixels (+-10 rows and 68 columns on the
// tapes, +-12 rows on the heading row, 69 x 21 for the vertical speed) and a
// character must fit the matcher's 17 x 19 box, so the glyphs cannot grow.

#include "ZAV_Platform/Core/Types.h"

namespace simulator {

class HudLayout {
 public:
  static constexpr int kMinimumSide = 659;

  // Reference sizes of the HUD setup's points.
  static constexpr int kTapeRefWidth = 798;
  static constexpr int kTapeRefHeight = 620;
  static constexpr int kSquareRefWidth = 1278;
  static constexpr int kSquareRefHeight = 933;

  // A vertical tape: line, marks on its outer side (direction), labels
  // beyond the major marks' ends, the pointer box on its inner side.
  struct Tape {
    int lineX = 0;
    int direction = 1;  // +1: marks and labels to the right (altitude), -1: to the left (speed)
    int top = 0;        // first and last row of the line
    int bottom = 0;
    int pointerY = 0;         // the current value's row, the pointer box's centre
    int markSpacing = 0;      // pixels per mark interval
    double unitsPerMark = 0;  // 20 ft, 5 kt
    int marksPerMajor = 0;    // 5 (100 ft), 2 (10 kt)
    int minorLength = 0;      // mark pixels beyond the line
    int majorLength = 0;
    int labelGap = 3;  // from a major mark's end to its label
    int boxNear = 0;   // pointer box columns, nearest to and farthest from the line
    int boxFar = 0;
    int boxHalfHeight = 0;
  };

  // A lower-left gauge: a vertical line with end marks at top and bottom and
  // a marker; its reading column is lineX + 2.
  struct Gauge {
    int lineX = 0;
    int markLength = 0;
  };

  HudLayout(int width, int height);

  // The readers' point scaling, for a client area of this size.
  platform::POINT Scale(int refWidth, int refHeight, int x, int y) const;
  platform::POINT ScaleTape(int x, int y) const { return Scale(kTapeRefWidth, kTapeRefHeight, x, y); }
  platform::POINT ScaleSquare(int x, int y) const { return Scale(kSquareRefWidth, kSquareRefHeight, x, y); }

  bool Supported() const { return smaller_ >= kMinimumSide; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  int SmallerSide() const { return smaller_; }
  platform::POINT Centre() const { return {width_ / 2, height_ / 2}; }

  const Tape& Altitude() const { return altitude_; }
  const Tape& Speed() const { return speed_; }

  // Heading: labels every 30 degrees below the label row's search row, fine
  // marks every 10 degrees upward from the fine row.
  int HeadingRowY() const { return headingRowY_; }      // the tape row of the setup
  int HeadingDotY() const { return headingRowY_ - 2; }  // the row the label reader searches
  int HeadingLeft() const { return headingLeft_; }      // the tape row's ends
  int HeadingRight() const { return headingRight_; }
  double HeadingPixelsPerDegree() const { return headingPixelsPerDegree_; }
  int FineRowY() const { return fineRowY_; }
  int FineMarkHeight() const { return fineMarkHeight_; }

  double BankRadius() const { return bankRadius_; }
  // Pitch ladder and scene: pixels per degree near the centre, and the
  // camera's focal length in pixels.
  double FocalLength() const { return focalLength_; }
  double AttitudeRadius() const { return attitudeRadius_; }

  const Gauge& Throttle() const { return throttle_; }
  const Gauge& Inner() const { return inner_; }
  int GaugeTop() const { return gaugeTop_; }
  int GaugeBottom() const { return gaugeBottom_; }

  platform::POINT VerticalSpeedCentre() const { return verticalSpeedCentre_; }

 private:
  int width_;
  int height_;
  int smaller_;
  Tape altitude_;
  Tape speed_;
  int headingRowY_ = 0;
  int headingLeft_ = 0;
  int headingRight_ = 0;
  double headingPixelsPerDegree_ = 0;
  int fineRowY_ = 0;
  int fineMarkHeight_ = 0;
  double bankRadius_ = 0;
  double focalLength_ = 0;
  double attitudeRadius_ = 0;
  Gauge throttle_;
  Gauge inner_;
  int gaugeTop_ = 0;
  int gaugeBottom_ = 0;
  platform::POINT verticalSpeedCentre_;
};

}  // namespace simulator
