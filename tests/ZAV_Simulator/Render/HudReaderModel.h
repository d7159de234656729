#pragma once
// A small model of the autopilot's HUD setup and readers, written from their
// description, for checking the HUD drawing here without the autopilot's
// code. Character recognition is replaced by an exact comparison with the
// pixel font after the same band, ink and cutting rules, so a reading fails
// as soon as anything but clean glyphs reaches a number area.

#include <optional>
#include <vector>

#include "ZAV_Platform/Graphics/Bitmap.h"

namespace simulator::test {

struct Readings {
  std::optional<double> altitude;
  std::optional<double> speed;
  std::optional<double> headingCoarse;
  std::optional<double> headingFine;
  std::optional<double> heading;
  std::optional<double> bank;
  std::optional<double> innerGauge;
  std::optional<double> throttle;
  std::optional<double> verticalSpeed;
};

// Variants of the bank walkers where their description leaves room: whether
// a probe sequence stops at the first green probe, and whether the fail
// branch's tests mark the pixels like probes do.
struct WalkerVariant {
  bool shortCircuit = true;
  bool failBranchMarks = false;
};

class HudReaderModel {
 public:
  // The setup on a full-window picture; false if any of the twelve fails.
  bool Setup(const platform::Bitmap& window);
  int FailedSetups() const { return failed_; }
  Readings Read(const platform::Bitmap& window, WalkerVariant variant = {}) const;

  // Reads one number from a rectangle (inclusive) of a picture.
  static std::optional<int> ReadNumber(const platform::Bitmap& picture, int lx, int rx, int ty, int by);

  struct Tape {
    int lx, rx, ty, by;
    int refX, refY;  // relative to the rectangle
    int limit;
    int dlx, drx, dty, dby;
    double multiplier;
    int pixelsPerStep;
    double scale;
  };
  struct Gauge {
    int lx, rx, ty, by;
    int step1x, step1y, step2x, step2y;
    double scale, offset;
  };
  struct Bank {
    int lx, rx, ty, by;
    int startX, startY, endX, endY, pivotX, pivotY;  // relative to the rectangle
    int table;                                       // 0 top, 1 bottom, 2 left, 3 right
  };

  struct Rect {
    int lx, rx, ty, by;
  };
  // Where readers test green enough or green-ness: the tape captures and the
  // vertical speed's number area.
  std::vector<Rect> GreenReadRects() const {
    return {{altitude_.lx, altitude_.rx, altitude_.ty, altitude_.by},
            {speed_.lx, speed_.rx, speed_.ty, speed_.by},
            {heading_.lx, heading_.rx, heading_.ty, heading_.by},
            {vsLx_, vsRx_, vsTy_, vsBy_}};
  }
  int Width() const { return width_; }
  int Height() const { return height_; }

  const Tape& AltitudeTape() const { return altitude_; }
  const Tape& SpeedTape() const { return speed_; }
  const Tape& HeadingTape() const { return heading_; }
  const Gauge& InnerGauge() const { return inner_; }
  const Gauge& ThrottleGauge() const { return throttle_; }

 private:
  Tape altitude_{};
  Tape speed_{};
  Tape heading_{};
  Gauge headingFine_{};
  Gauge inner_{};
  Gauge throttle_{};
  Bank banks_[4]{};  // top, bottom, left, right
  int vsLx_ = 0, vsRx_ = 0, vsTy_ = 0, vsBy_ = 0;
  int failed_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace simulator::test
