#include "app/Demo/DemoPilot.h"

#include <algorithm>
#include <cmath>

#include "ZAV_Simulator/Model/AircraftParameters.h"
#include "ZAV_Simulator/Model/Earth.h"

namespace ornavel {

namespace {

constexpr double kLiftOffHeightFt = 50.0;
constexpr double kTurnOutHeightFt = 1000.0;
constexpr double kGearUpHeightFt = 200.0;
constexpr double kSecondsLevelBeforeTurningBack = 30.0;
constexpr double kBankLimitDeg = 25.0;

// Pitch loop, stick per degree and stick per degree-second.
constexpr double kPitchP = 0.04;
constexpr double kPitchI = 0.03;

// In order: pitch held while rotating, the climb's pitch ceiling, the level altitude above the
// field, and the throttle once levelling off, on the 0 .. 1000 scale.
struct Plan {
  double rotatePitchDeg;
  double maxPitchDeg;
  double levelAboveFieldFt;
  double cruiseThrottle;
};

// Any type not listed gets the SR22's plan through the default.
Plan PlanOf(simulator::AircraftType type) {
  switch (type) {
    case simulator::AircraftType::F16:
      return {10.0, 20.0, 6000.0, 600.0};
    case simulator::AircraftType::Other:
      return {9.0, 15.0, 4000.0, 650.0};
    case simulator::AircraftType::SR22:
    default:
      return {8.0, 12.0, 2500.0, 750.0};
  }
}

}  // namespace

DemoPilot::DemoPilot(simulator::AircraftType type, double runwayHeadingDeg, double fieldElevationFt)
    : runwayHeadingDeg_(runwayHeadingDeg), fieldElevationFt_(fieldElevationFt) {
  const simulator::AircraftParameters& p = simulator::ParametersOf(type);
  const Plan plan = PlanOf(type);
  // Rotation at 1.25 times the rotation authority and the climb at 1.45 times that: 60 kt of
  // authority gives 75 kt and 108.75 kt.
  rotateKt_ = 1.25 * p.rotationAuthorityKt;
  climbKt_ = 1.45 * rotateKt_;
  rotatePitchDeg_ = plan.rotatePitchDeg;
  maxPitchDeg_ = plan.maxPitchDeg;
  levelFt_ = fieldElevationFt + plan.levelAboveFieldFt;
  cruiseThrottle_ = plan.cruiseThrottle;
  maxRollRateDegS_ = p.maxRollRateDegS;
  retractableGear_ = p.retractableGear;
}

std::string_view DemoPilot::Activity() const {
  // Turns are named first; Climb, Outbound and Inbound fall through to the vertical mode.
  switch (phase_) {
    case Phase::TakeOffRoll:
      return "take-off roll";
    case Phase::Rotate:
      return "rotate";
    case Phase::TurnOut:
      return "turn right";
    case Phase::TurnBack:
      return "turn left";
    default:
      break;
  }
  switch (vertical_) {
    case Vertical::Climbing:
      return "climb";
    case Vertical::LevellingOff:
      return "level off";
    case Vertical::Level:
      return "level";
  }
  return "?";
}

void DemoPilot::NextPhase(const simulator::TruthSnapshot& a) {
  const double heightFt = a.altitudeFt - fieldElevationFt_;
  // Each case moves at most one leg on per look, and no leg ever goes back.
  switch (phase_) {
    case Phase::TakeOffRoll:
      if (a.airspeedKt >= rotateKt_) phase_ = Phase::Rotate;
      break;
    case Phase::Rotate:
      if (!a.onGround && heightFt > kLiftOffHeightFt) phase_ = Phase::Climb;
      break;
    case Phase::Climb:
      if (heightFt >= kTurnOutHeightFt) phase_ = Phase::TurnOut;
      break;
    case Phase::TurnOut:
      if (std::abs(simulator::WrapDegrees180(runwayHeadingDeg_ + 90.0 - a.headingDeg)) < 2.0) {
        phase_ = Phase::Outbound;
      }
      break;
    case Phase::Outbound:
      // levelTime_ accrues in Decide whenever the aircraft is within 100 ft of the level altitude,
      // even during the turn out, so Outbound can end on its first look.
      if (levelTime_ >= kSecondsLevelBeforeTurningBack) phase_ = Phase::TurnBack;
      break;
    case Phase::TurnBack:
      if (std::abs(simulator::WrapDegrees180(runwayHeadingDeg_ - a.headingDeg)) < 2.0) phase_ = Phase::Inbound;
      break;
    case Phase::Inbound:
      break;
  }
}

DemoPilotHands DemoPilot::Decide(const simulator::TruthSnapshot& a, double seconds) {
  NextPhase(a);
  DemoPilotHands hands;
  // Full throttle in every leg until levelling off; only that branch sets cruiseThrottle_.
  hands.throttle = 1000.0;
  if (phase_ == Phase::TakeOffRoll) {
    // Keeps the pitch integral at zero on the ground, so it has not wound up when rotation starts.
    pitchIntegral_ = 0.0;
    return hands;
  }
  if (phase_ == Phase::Rotate) {
    hands.stickY = PitchStick(a, rotatePitchDeg_, seconds);
    hands.stickX = BankStick(a, 0.0);
    return hands;
  }

  // Vertically: climb at the climb speed, then hold the level altitude.
  const double toLevelFt = levelFt_ - a.altitudeFt;
  // Once levelling off, it stays so.
  if (vertical_ == Vertical::Climbing && toLevelFt < std::max(300.0, a.verticalSpeedFpm / 5.0)) {
    // The lead grows with the climb rate: at 2000 fpm it starts 400 ft below, at 1000 fpm the 300
    // ft floor decides.
    vertical_ = Vertical::LevellingOff;
  }
  double pitchTargetDeg = 0.0;
  if (vertical_ == Vertical::Climbing) {
    // Too fast raises the nose, too slow lowers it: an SR22 10 kt above the climb speed wants 8 +
    // 5 = 13 degrees, clamped to 12.
    pitchTargetDeg = std::clamp(rotatePitchDeg_ + 0.5 * (a.airspeedKt - climbKt_), 2.0, maxPitchDeg_);
  } else {
    // Five fpm per foot to go: 200 ft below asks 1000 fpm, and above the level altitude it asks
    // for a descent of at most 1500 fpm.
    const double wantedFpm = std::clamp(5.0 * toLevelFt, -1500.0, 6000.0);
    // A degree of pitch is worth more vertical speed the faster it flies.
    const double degreesPerFpm = 0.5 / std::max(a.airspeedKt, 60.0);
    // At 120 kt and 600 fpm short, 0.5 / 120 * 600 = 2.5 degrees above the present pitch; never
    // more than 3 either way.
    pitchTargetDeg = a.pitchDeg + std::clamp(degreesPerFpm * (wantedFpm - a.verticalSpeedFpm), -3.0, 3.0);
    hands.throttle = cruiseThrottle_;
    if (std::abs(toLevelFt) < 100.0) {
      vertical_ = Vertical::Level;
      levelTime_ += seconds;
    }
  }
  hands.stickY = PitchStick(a, pitchTargetDeg, seconds);

  // Laterally: the runway heading, 90 degrees right of it, then back.
  double headingDeg = runwayHeadingDeg_;
  // Climb, TurnBack and Inbound all steer the runway heading.
  if (phase_ == Phase::TurnOut || phase_ == Phase::Outbound) headingDeg += 90.0;
  hands.stickX = BankStick(a, BankForHeading(a, headingDeg));

  const double heightFt = a.altitudeFt - fieldElevationFt_;
  // gearRaised_ makes gearUp true on one look only, and only while climbing above 200 ft.
  if (retractableGear_ && !gearRaised_ && heightFt > kGearUpHeightFt && a.verticalSpeedFpm > 0.0) {
    hands.gearUp = true;
    gearRaised_ = true;
  }
  return hands;
}

double DemoPilot::PitchStick(const simulator::TruthSnapshot& a, double pitchTargetDeg, double seconds) {
  const double error = pitchTargetDeg - a.pitchDeg;
  // The integral is held within 0.6 of stick: a 5 degree error over 0.25 s adds 0.0375.
  pitchIntegral_ = std::clamp(pitchIntegral_ + kPitchI * error * seconds, -0.6, 0.6);
  return std::clamp(pitchIntegral_ + kPitchP * error, -1.0, 1.0);
}

double DemoPilot::BankStick(const simulator::TruthSnapshot& a, double bankTargetDeg) const {
  // Full stick for half a second of the maximum roll rate: at 80 degrees a second, 20 degrees of
  // bank to go gives 0.5.
  return std::clamp(2.0 / maxRollRateDegS_ * simulator::WrapDegrees180(bankTargetDeg - a.bankDeg), -1.0, 1.0);
}

double DemoPilot::BankForHeading(const simulator::TruthSnapshot& a, double headingDeg) const {
  // Faster aircraft turn slower at the same bank: more bank per degree to go.
  const double bankPerDegree = 1.5 * std::max(1.0, a.airspeedKt / 150.0);
  return std::clamp(bankPerDegree * simulator::WrapDegrees180(headingDeg - a.headingDeg), -kBankLimitDeg,
                    kBankLimitDeg);
}

}  // namespace ornavel
