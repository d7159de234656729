/*
 * Holds three constant gain tables and writes them, or a blend of them, into a command record.
 * Every path ends in ZAV_WriteGains, which skips rows whose auto-sensitivity-off flag is set, sets
 * each gain of the other rows and then sets the sensitivity. The slider starts from the Low table
 * and replaces only the Bank, Heading and VerticalSpeed rows with geometric blends between Low and
 * High values; the other rows are the same in both tables. Airspeed maps to a sensitivity, which
 * then goes through the slider.
 */
#include "ZAV_AutoPilot/ControlLaws/ZAV_GainPresets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_AutoSensitivityOff.h"

namespace {

// P, I and the third gain (the prediction horizon in samples; Steering's
// gains are key-press milliseconds) of each row, in the record's order.
using ZAV_GainSet = std::array<std::array<double, ZAV_NGAINS>, ZAV_NCONTROLLERS>;

constexpr ZAV_GainSet kLow{{
    {-3, 0, 5},                // Altitude
    {-0.20, -0.0030, 5},       // Bank
    {-4.0, -0.010, 5},         // Heading
    {-8, -1, 5},               // Speed
    {99, 99, 0},               // Steering
    {-0.00010, -0.000010, 5},  // VerticalSpeed
}};
constexpr ZAV_GainSet kMedium{{
    {-3, 0, 5},
    {-0.20, -0.0030, 5},
    {-4.0, -0.010, 5},
    {-8, -1, 5},
    {99, 99, 0},
    {-0.010, -0.0010, 5},
}};
constexpr ZAV_GainSet kHigh{{
    {-3, 0, 5},
    {-7.0, -0.10, 5},
    {-1.0, -0.010, 5},
    {-8, -1, 5},
    {99, 99, 0},
    {-0.080, -0.0080, 5},
}};

bool ZAV_RowIsExempt(int controllerN) {
  const std::atomic<bool>* flag = ZAV_AutoSensitivityOffFlag(controllerN);
  // A null flag (Steering or any other number) counts as not exempt, so such rows are always
  // written.
  return flag != nullptr && flag->load();
}

// The sensitivity is written even when every flagged row is skipped.
void ZAV_WriteGains(ZAV_AutopilotCommand& command, const ZAV_GainSet& gains, int sensitivity) {
  for (int k = 0; k < ZAV_NCONTROLLERS; ++k) {
    if (ZAV_RowIsExempt(k)) {
      continue;
    }
    for (int n = 0; n < ZAV_NGAINS; ++n) {
      command.ZAV_SetGainValue(k, n, gains[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)]);
    }
  }
  command.ZAV_SetSensitivity(sensitivity);
}

}  // namespace

void ZAV_SetGainsLow(ZAV_AutopilotCommand& command) { ZAV_WriteGains(command, kLow, 0); }
void ZAV_SetGainsMedium(ZAV_AutopilotCommand& command) { ZAV_WriteGains(command, kMedium, 50); }
void ZAV_SetGainsHigh(ZAV_AutopilotCommand& command) { ZAV_WriteGains(command, kHigh, 100); }

double ZAV_GeometricInterpolation(double a, double b, int lo, int hi, int x) {
  ZAV_CHECK(hi != lo);
  ZAV_CHECK(b / a > 0);
  // Computes a * (b/a)^((x - lo)/(hi - lo)), with the division done in double. For example, a =
  // -0.2, b = -7.0 and x = 50 on 0..100 give -0.2 * sqrt(35), about -1.18.
  return a * std::exp(std::log(b / a) * (x - lo) / (hi - lo));
}

void ZAV_SetSensitivity(ZAV_AutopilotCommand& command, int s) {
  s = std::clamp(s, 0, 100);
  const auto blend = [s](double atLow, double atHigh) { return ZAV_GeometricInterpolation(atLow, atHigh, 0, 100, s); };
  ZAV_GainSet gains = kLow;
  // Heading keeps its integral gain fixed at -0.010, the value shared by both tables.
  gains[ZAV_CONTROLLER_BANK] = {blend(-0.2, -7.0), blend(-0.003, -0.1), 5};
  gains[ZAV_CONTROLLER_HEADING] = {blend(-4.0, -1.0), -0.010, 5};
  gains[ZAV_CONTROLLER_VERTICALSPEED] = {blend(-0.0001, -0.08), blend(-0.00001, -0.008), 5};
  ZAV_WriteGains(command, gains, s);
}

int ZAV_SensitivityFromSpeed(double knots) {
  if (knots < 400) {
    return 100;
  }
  if (knots <= 2000) {
    // trunc rounds toward zero. 1200 knots gives 100 - 50 = 50, 401 knots still gives 100, and
    // 2000 knots gives 0.
    return 100 + static_cast<int>(std::trunc((knots - 400) * (-100) / 1600));
  }
  return 0;
}

void ZAV_SetSensitivityFromSpeed(ZAV_AutopilotCommand& command, double knots) {
  ZAV_SetSensitivity(command, ZAV_SensitivityFromSpeed(knots));
}
