/*
 * Checks that the gain presets and the sensitivity setters rewrite the gains of every controller
 * row and then the sensitivity, each with a newer stamp. Sensitivity 0, 50 and 100 must give the
 * low, geometric-mean and high tables. The fixture owns one ZAV_AutopilotCommand, compares gains
 * in packed form and flattens their stamps row by row. TearDown clears every auto-sensitivity-off
 * flag so that an exemption does not carry into the next test. Further tests cover the
 * speed-to-sensitivity mapping, the interpolation, flag-exempt rows, the flagless steering row and
 * the interpolation's fatal checks.
 */
#include "ZAV_AutoPilot/ControlLaws/ZAV_GainPresets.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>

#include "ZAV_AutoPilot/ControlLaws/ZAV_AutoSensitivityOff.h"
#include "ZAV_AutoPilot/Records/ZAV_PackedNumber.h"
#include "tests/Support/FailedCheckMessage.h"

namespace {

using Gains = std::array<std::array<double, ZAV_NGAINS>, ZAV_NCONTROLLERS>;

// Rows: Altitude, Bank, Heading, Speed, Steering, VerticalSpeed.
constexpr Gains kLow{{{-3, 0, 5}, {-0.2, -0.003, 5}, {-4, -0.01, 5}, {-8, -1, 5}, {99, 99, 0}, {-0.0001, -0.00001, 5}}};
// Same as kLow except for the vertical-speed row; kHigh also changes the bank and heading rows.
constexpr Gains kMedium{{{-3, 0, 5}, {-0.2, -0.003, 5}, {-4, -0.01, 5}, {-8, -1, 5}, {99, 99, 0}, {-0.01, -0.001, 5}}};
constexpr Gains kHigh{{{-3, 0, 5}, {-7, -0.1, 5}, {-1, -0.01, 5}, {-8, -1, 5}, {99, 99, 0}, {-0.08, -0.008, 5}}};
// Sensitivity 50: the geometric means, to two significant digits:
// 0.2 sqrt(35) = 1.18, 0.003 sqrt(33.3) = 0.0173, 4 sqrt(0.25) = 2,
// 0.0001 sqrt(800) = 0.00283, 0.00001 sqrt(800) = 0.000283.
constexpr Gains kHalfway{
    {{-3, 0, 5}, {-1.2, -0.017, 5}, {-2, -0.01, 5}, {-8, -1, 5}, {99, 99, 0}, {-0.0028, -0.00028, 5}}};

class ZAV_GainPresetsTest : public testing::Test {
 protected:
  // The flags are reached through a function rather than owned by the fixture, so a flag left set
  // would keep its row exempt in later tests; null entries are rows without a flag.
  void TearDown() override {
    for (int k = 0; k < ZAV_NCONTROLLERS; ++k) {
      if (std::atomic<bool>* flag = ZAV_AutoSensitivityOffFlag(k)) {
        flag->store(false);
      }
    }
  }

  // Every gain as its packed two-digit form, so 0.0030 and 0.003 compare
  // alike and so do the records' roundings.
  void ExpectGains(const Gains& expected) const {
    for (int k = 0; k < ZAV_NCONTROLLERS; ++k) {
      for (int n = 0; n < ZAV_NGAINS; ++n) {
        EXPECT_EQ(command.ZAV_Gain(k, n).ZAV_GetTheValue(),
                  ZAV_PackNumber(expected[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)]))
            << "row " << k << " gain " << n;
      }
    }
  }
  // Row k, gain n lands at index k * ZAV_NGAINS + n, so row 1 gain 0 is at ZAV_NGAINS; comparing
  // two snapshots shows which gains were rewritten.
  std::array<std::int32_t, ZAV_NCONTROLLERS * ZAV_NGAINS> Stamps() const {
    std::array<std::int32_t, ZAV_NCONTROLLERS * ZAV_NGAINS> stamps{};
    for (int k = 0; k < ZAV_NCONTROLLERS; ++k) {
      for (int n = 0; n < ZAV_NGAINS; ++n) {
        stamps[static_cast<std::size_t>(k * ZAV_NGAINS + n)] = command.ZAV_Gain(k, n).ZAV_GetStamp();
      }
    }
    return stamps;
  }

  ZAV_AutopilotCommand command;
};

struct PresetCase {
  const char* name;
  std::function<void(ZAV_AutopilotCommand&)> load;
  const Gains* gains;
  int sensitivity;
};

class ZAV_GainPresetsLoad : public ZAV_GainPresetsTest, public testing::WithParamInterface<PresetCase> {};

TEST_P(ZAV_GainPresetsLoad, WritesEveryGainAndTheSensitivityWithFreshStamps) {
  const PresetCase& c = GetParam();
  // Defaults come first so every gain already carries a stamp, and the strict greater-than checks
  // below then prove each gain was written again.
  command.ZAV_SetDefaults();
  const auto before = Stamps();
  const std::int32_t sensitivityStampBefore = command.ZAV_Sensitivity().ZAV_GetStamp();
  c.load(command);
  ExpectGains(*c.gains);
  EXPECT_EQ(command.ZAV_Sensitivity().ZAV_GetTheValue(), c.sensitivity);
  EXPECT_GT(command.ZAV_Sensitivity().ZAV_GetStamp(), sensitivityStampBefore);
  const auto after = Stamps();
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_GT(after[i], before[i]) << i;
  }
  // The sensitivity is written after the gains.
  for (const std::int32_t stamp : after) {
    EXPECT_LT(stamp, command.ZAV_Sensitivity().ZAV_GetStamp());
  }
}

// Low, Medium and High stand for sensitivity 0, 50 and 100; out-of-range sensitivities clamp to
// the nearer end; 120, 1200 and 2500 knots give 100, 50 and 0 through the mapping tested next.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZAV_GainPresetsLoad,
    testing::Values(
        PresetCase{"Low", ZAV_SetGainsLow, &kLow, 0}, PresetCase{"Medium", ZAV_SetGainsMedium, &kMedium, 50},
        PresetCase{"High", ZAV_SetGainsHigh, &kHigh, 100},
        PresetCase{"Sensitivity0", [](ZAV_AutopilotCommand& c) { ZAV_SetSensitivity(c, 0); }, &kLow, 0},
        PresetCase{"Sensitivity50", [](ZAV_AutopilotCommand& c) { ZAV_SetSensitivity(c, 50); }, &kHalfway, 50},
        PresetCase{"Sensitivity100", [](ZAV_AutopilotCommand& c) { ZAV_SetSensitivity(c, 100); }, &kHigh, 100},
        PresetCase{"SensitivityAbove100IsClamped", [](ZAV_AutopilotCommand& c) { ZAV_SetSensitivity(c, 150); }, &kHigh,
                   100},
        PresetCase{"SensitivityBelow0IsClamped", [](ZAV_AutopilotCommand& c) { ZAV_SetSensitivity(c, -5); }, &kLow, 0},
        PresetCase{"SlowFlightGetsHigh", [](ZAV_AutopilotCommand& c) { ZAV_SetSensitivityFromSpeed(c, 120); }, &kHigh,
                   100},
        PresetCase{"MidSpeedGetsHalfway", [](ZAV_AutopilotCommand& c) { ZAV_SetSensitivityFromSpeed(c, 1200); },
                   &kHalfway, 50},
        PresetCase{"FastFlightGetsLow", [](ZAV_AutopilotCommand& c) { ZAV_SetSensitivityFromSpeed(c, 2500); }, &kLow,
                   0}),
    [](const testing::TestParamInfo<PresetCase>& param) { return param.param.name; });

TEST(ZAV_GainPresets, SensitivityFallsLinearlyFrom400To2000KnotsTruncatingTowardZero) {
  struct Case {
    double knots;
    int sensitivity;
  };
  // The drop of one point per 16 knots is truncated before it is taken from 100: at 1000 knots the
  // drop is 600 / 16 = 37.5, truncated to 37, giving 63; at 1999 knots it is 99.94, giving 1.
  for (const Case& c : {Case{0, 100}, Case{399.9, 100}, Case{400, 100}, Case{401, 100}, Case{416, 99}, Case{1000, 63},
                        Case{1200, 50}, Case{1999, 1}, Case{2000, 0}, Case{2000.5, 0}, Case{2500, 0}}) {
    EXPECT_EQ(ZAV_SensitivityFromSpeed(c.knots), c.sensitivity) << c.knots;
  }
}

// The expected values follow a x (b / a)^((x - lo) / (hi - lo)) for arguments (a, b, lo, hi, x):
// for (8, 1, 10, 13, 11) that is 8 x (1/8)^(1/3) = 4.
TEST(ZAV_GainPresets, GeometricInterpolationHasAConstantRatioPerStep) {
  EXPECT_DOUBLE_EQ(ZAV_GeometricInterpolation(1, 100, 0, 100, 0), 1);
  EXPECT_DOUBLE_EQ(ZAV_GeometricInterpolation(1, 100, 0, 100, 100), 100);
  EXPECT_DOUBLE_EQ(ZAV_GeometricInterpolation(1, 100, 0, 100, 50), 10);
  EXPECT_DOUBLE_EQ(ZAV_GeometricInterpolation(-0.2, -7, 0, 100, 50), -0.2 * std::sqrt(35.0));
  EXPECT_DOUBLE_EQ(ZAV_GeometricInterpolation(8, 1, 10, 13, 11), 4);
}

TEST_F(ZAV_GainPresetsTest, ExemptRowsKeepTheirGainsAndSteeringIsAlwaysWritten) {
  for (int exempt = 0; exempt < ZAV_NCONTROLLERS; ++exempt) {
    std::atomic<bool>* flag = ZAV_AutoSensitivityOffFlag(exempt);
    if (flag == nullptr) {
      EXPECT_EQ(exempt, ZAV_CONTROLLER_STEERING);
      continue;
    }
    SCOPED_TRACE(exempt);
    // Medium is loaded before the flag is set, so the exempt row holds known values to check
    // against.
    ZAV_SetGainsMedium(command);
    flag->store(true);
    // Each of the four ways to change gains must leave the exempt row's stamps and values as
    // Medium left them, while every other row, steering included, gets newer stamps.
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { ZAV_SetGainsLow(command); }, [&] { ZAV_SetGainsHigh(command); },
             [&] { ZAV_SetSensitivity(command, 20); }, [&] { ZAV_SetSensitivityFromSpeed(command, 900); }}) {
      const auto before = Stamps();
      change();
      const auto after = Stamps();
      for (int k = 0; k < ZAV_NCONTROLLERS; ++k) {
        for (int n = 0; n < ZAV_NGAINS; ++n) {
          const auto i = static_cast<std::size_t>(k * ZAV_NGAINS + n);
          if (k == exempt) {
            EXPECT_EQ(after[i], before[i]);
            EXPECT_EQ(command.ZAV_Gain(k, n).ZAV_GetTheValue(),
                      ZAV_PackNumber(kMedium[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)]));
          } else {
            EXPECT_GT(after[i], before[i]) << "row " << k;
          }
        }
      }
    }
    flag->store(false);
  }
}

TEST_F(ZAV_GainPresetsTest, SteeringIsResetEvenWithEveryOtherRowExempt) {
  // Steering gain 0 is moved off its preset value first, so the 99 expected below shows it was
  // written again.
  command.ZAV_SetGainValue(ZAV_CONTROLLER_STEERING, 0, 12);
  for (int k = 0; k < ZAV_NCONTROLLERS; ++k) {
    if (std::atomic<bool>* flag = ZAV_AutoSensitivityOffFlag(k)) {
      flag->store(true);
    }
  }
  ZAV_SetSensitivity(command, 70);
  EXPECT_EQ(command.ZAV_GetGainValue(ZAV_CONTROLLER_STEERING, 0), 99);
  EXPECT_EQ(command.ZAV_GetGainValue(ZAV_CONTROLLER_STEERING, 1), 99);
  EXPECT_EQ(command.ZAV_GetGainValue(ZAV_CONTROLLER_STEERING, 2), 0);
  // A stamp of 0 shows the exempt bank row was never written since the fixture built the command.
  EXPECT_EQ(command.ZAV_Gain(ZAV_CONTROLLER_BANK, 0).ZAV_GetStamp(), 0);
  EXPECT_EQ(command.ZAV_Sensitivity().ZAV_GetTheValue(), 70);
}

TEST(ZAV_GainPresetsDeathTest, InterpolationNeedsARangeAndEndsOfOneSign) {
  constexpr const char* kPresetsFile = "ZAV_AutoPilot/ControlLaws/ZAV_GainPresets.cpp";
  // Equal lo and hi leave no range to divide by; ends of opposite sign give a negative ratio,
  // which has no real fractional power.
  EXPECT_DEATH(ZAV_GeometricInterpolation(1, 2, 5, 5, 5), test_support::FailedCheck("hi != lo", kPresetsFile));
  EXPECT_DEATH(ZAV_GeometricInterpolation(-1, 2, 0, 100, 5), test_support::FailedCheck("b / a > 0", kPresetsFile));
}

}  // namespace
