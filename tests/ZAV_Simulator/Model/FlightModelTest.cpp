/*
 * Exercises FlightModel on LevelWorld through small helpers. Fly steps a model with fixed
 * controls, Holding builds a ControlState of held keys, RollingAt accelerates on the runway to a
 * ground speed, and DescendToTheGround flies until contact. The tests cover the trim that
 * PlaceInFlight returns, pitch response, the F16's g limit, braking and steering on the ground,
 * crash rules at touchdown, gear transit and drag, and bounce handling. Every step uses kDt, so
 * tolerances are stated in steps of 0.01 s.
 */
#include "ZAV_Simulator/Model/FlightModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "ZAV_Simulator/Model/Earth.h"
#include "tests/Support/LevelWorld.h"

namespace simulator {
namespace {

constexpr double kDt = 0.01;
using test_support::LevelWorld;
const Runway& kRunway = test_support::kLevelWorldRunway;

void Fly(FlightModel& model, const ControlState& controls, double seconds) {
  // std::lround makes 0.5 s exactly 50 steps, where truncating seconds / kDt could lose one to
  // rounding.
  const long steps = std::lround(seconds / kDt);
  for (long i = 0; i < steps; ++i) {
    model.Step(controls, kDt);
  }
}

// Wings level.
double FlightPathDeg(const TruthSnapshot& s) { return s.pitchDeg - s.angleOfAttackDeg; }

double DistanceFt(const TruthSnapshot& a, const TruthSnapshot& b) {
  return SurfaceDistanceFt(UnitVector(a.latitude, a.longitude), UnitVector(b.latitude, b.longitude));
}

ControlState Holding(std::initializer_list<ControlKey> keys, double throttle = 0.0) {
  ControlState controls;
  controls.throttle = throttle;
  for (ControlKey key : keys) {
    // held is indexed by the ControlKey's underlying value; keys not listed stay released, and the
    // throttle defaults to 0.
    controls.held[static_cast<int>(key)] = true;
  }
  return controls;
}

// On the runway at full power until the ground speed is reached.
FlightModel RollingAt(AircraftType type, double groundSpeedKt) {
  FlightModel model(type, LevelWorld());
  model.PlaceOnRunway(kRunway, 0.0);
  const ControlState fullPower = Holding({}, Engine::kFullThrottle);
  while (model.Snapshot().groundSpeedKt < groundSpeedKt) {
    model.Step(fullPower, kDt);
  }
  return model;
}

TEST(FlightModelTest, TheTrimFromPlaceInFlightHoldsLevelFlight) {
  struct Case {
    AircraftType type;
    double speedKt, altitudeFt;
  };
  const Case cases[] = {{AircraftType::SR22, 120, 3000},
                        {AircraftType::SR22, 80, 8000},
                        {AircraftType::F16, 300, 10000},
                        {AircraftType::F16, 180, 2000},
                        {AircraftType::Other, 250, 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << AircraftTypeName(c.type) << " at " << c.speedKt << " kt");
    FlightModel model(c.type, LevelWorld());
    // PlaceInFlight returns the controls that trim it. The stick must be strictly inside (-1, 1)
    // and not zero, and the throttle strictly between zero and full.
    const ControlState trim = model.PlaceInFlight(10.0, 20.0, c.altitudeFt, 90.0, c.speedKt);
    EXPECT_GT(std::abs(trim.stickY), 0.0);
    EXPECT_LT(std::abs(trim.stickY), 1.0);
    EXPECT_GT(trim.throttle, 0.0);
    EXPECT_LT(trim.throttle, Engine::kFullThrottle);
    const TruthSnapshot start = model.Snapshot();
    EXPECT_NEAR(start.airspeedKt, c.speedKt, 1e-9);
    // The trim leaves the thrust's share of the lift out: a slow, shallow
    // phugoid of some tens of feet is what remains.
    for (int second = 1; second <= 60; ++second) {
      Fly(model, trim, 1.0);
      const TruthSnapshot now = model.Snapshot();
      ASSERT_NEAR(now.altitudeFt, c.altitudeFt, 100.0) << second << " s";
      ASSERT_NEAR(now.airspeedKt, c.speedKt, 5.0) << second << " s";
      ASSERT_NEAR(now.headingDeg, 90.0, 0.05) << second << " s";
      // With no roll input the bank is never disturbed, so it must stay exactly zero for the whole
      // minute.
      ASSERT_EQ(now.bankDeg, 0.0);
    }
  }
}

TEST(FlightModelTest, StickBackRaisesTheAngleOfAttackFirstThenTheFlightPath) {
  FlightModel model(AircraftType::SR22, LevelWorld());
  ControlState controls = model.PlaceInFlight(10.0, 20.0, 3000.0, 90.0, 120.0);
  const TruthSnapshot start = model.Snapshot();
  const AircraftParameters& p = ParametersOf(AircraftType::SR22);
  controls.stickY += 0.1;
  // The angle of attack asked for by a 0.1 stick step: 0.1 times the aircraft's alphaPerStick.
  const double asked = 0.1 * p.alphaPerStick;

  Fly(model, controls, 0.5);
  const TruthSnapshot early = model.Snapshot();
  const double alphaRise = early.angleOfAttackDeg - start.angleOfAttackDeg;
  // Half a second in, at least half the asked alpha has arrived, while the flight path has risen
  // by less than half as much as alpha.
  EXPECT_GT(alphaRise, 0.5 * asked);
  EXPECT_LT(FlightPathDeg(early) - FlightPathDeg(start), 0.5 * alphaRise);

  // The short period has settled: the angle asked is held while the path goes on rising.
  Fly(model, controls, 2.5);
  const TruthSnapshot later = model.Snapshot();
  // Three seconds in, alpha holds the asked value to 0.01 degree.
  EXPECT_NEAR(later.angleOfAttackDeg - start.angleOfAttackDeg, asked, 0.01);
  EXPECT_GT(FlightPathDeg(later), 3.0);
  EXPECT_GT(later.verticalSpeedFpm, 500.0);
}

TEST(FlightModelTest, TheF16sGLimiterHoldsAFullPullToNineG) {
  FlightModel model(AircraftType::F16, LevelWorld());
  ControlState controls = model.PlaceInFlight(10.0, 20.0, 10000.0, 90.0, 500.0);
  controls.stickY = 1.0;
  // Wings level the load factor is v (d path / dt) / g + cos(path).
  double most = 0.0;
  // 300 steps is 3 s of a full pull from 500 kt. Each step's load factor comes from the finite
  // difference of the flight path across that one step.
  for (int i = 0; i < 300; ++i) {
    const TruthSnapshot a = model.Snapshot();
    model.Step(controls, kDt);
    const TruthSnapshot b = model.Snapshot();
    const double speed = b.trueAirspeedKt * kFeetPerSecondPerKnot;
    const double pathRate = Radians(FlightPathDeg(b) - FlightPathDeg(a)) / kDt;
    most = std::max(most, speed * pathRate / kGravityFtPerS2 + std::cos(Radians(FlightPathDeg(b))));
  }
  EXPECT_GT(most, 8.5);
  // The peak must pass 8.5 g yet stay within maxLoadFactor plus 0.05.
  EXPECT_LE(most, ParametersOf(AircraftType::F16).maxLoadFactor + 0.05);
}

TEST(FlightModelTest, BothBrakesStopTheRollWithinTheirFrictionDistanceAndHoldIt) {
  for (AircraftType type : {AircraftType::SR22, AircraftType::F16, AircraftType::Other}) {
    SCOPED_TRACE(AircraftTypeName(type));
    const AircraftParameters& p = ParametersOf(type);
    FlightModel model = RollingAt(type, 60.0);
    Fly(model, Holding({}), 4.0);  // the engine spools down to idle
    const TruthSnapshot start = model.Snapshot();
    const ControlState braking = Holding({ControlKey::LeftBrake, ControlKey::RightBrake});
    // Up to 3000 steps (30 s) with both brakes, stopping as soon as the ground speed reaches zero.
    // It must reach exactly 0.0, not creep towards it.
    for (int i = 0; i < 3000 && model.Snapshot().groundSpeedKt > 0.0; ++i) {
      model.Step(braking, kDt);
    }
    const TruthSnapshot stopped = model.Snapshot();
    ASSERT_EQ(stopped.groundSpeedKt, 0.0);
    EXPECT_TRUE(stopped.braking);
    // Friction alone would stop it in v^2 / (2 g mu); the idle thrust and
    // the wing's lift on the wheels make it a little longer.
    const double speed = start.groundSpeedKt * kFeetPerSecondPerKnot;
    // For example, at 50 kt (about 84.4 ft/s) with a combined friction of 0.5, the stop is 84.4² /
    // (2 × 32.17 × 0.5), about 221 ft.
    const double frictionDistance = speed * speed / (2.0 * kGravityFtPerS2 * (p.rollingFriction + p.brakingFriction));
    EXPECT_GT(DistanceFt(start, stopped), 0.9 * frictionDistance);
    EXPECT_LT(DistanceFt(start, stopped), 1.2 * frictionDistance);
    EXPECT_NEAR(stopped.headingDeg, start.headingDeg, 1e-3);  // a great circle's own drift

    // The brakes hold it against the idle thrust.
    Fly(model, braking, 10.0);
    EXPECT_EQ(model.Snapshot().groundSpeedKt, 0.0);
    EXPECT_EQ(DistanceFt(stopped, model.Snapshot()), 0.0);
  }
}

TEST(FlightModelTest, OneBrakeSteersToItsSideAsTightAsWheelsAndTyresAllow) {
  const AircraftParameters& p = ParametersOf(AircraftType::SR22);
  // Slow, the tightest radius limits the turn; faster, the steering's rate;
  // faster still, the tyres' grip of 0.3 g.
  enum class Limit { Radius, Rate, Grip };
  struct Case {
    double speedKt;
    Limit limit;
  };
  // One step with one brake from each speed gives the turn rate. At 40 kt (about 67.5 ft/s) the
  // grip limit is 0.3 × 32.17 / 67.5 rad/s, about 8.2 deg/s, and it must be met to 1%.
  for (const Case c : {Case{3, Limit::Radius}, Case{10, Limit::Rate}, Case{40, Limit::Grip}}) {
    for (ControlKey brake : {ControlKey::LeftBrake, ControlKey::RightBrake}) {
      SCOPED_TRACE(testing::Message() << c.speedKt << " kt, " << (brake == ControlKey::LeftBrake ? "left" : "right"));
      FlightModel model = RollingAt(AircraftType::SR22, c.speedKt);
      const TruthSnapshot before = model.Snapshot();
      model.Step(Holding({brake}), kDt);
      const TruthSnapshot after = model.Snapshot();
      const double rate = WrapDegrees180(after.headingDeg - before.headingDeg) / kDt;
      const double speed = after.groundSpeedKt * kFeetPerSecondPerKnot;
      const double expected = c.limit == Limit::Radius ? Degrees(speed / p.turnRadiusFt)
                              : c.limit == Limit::Rate ? p.steeringRateDegS
                                                       : Degrees(0.3 * kGravityFtPerS2 / speed);
      EXPECT_NEAR(std::abs(rate), expected, 0.01 * expected);
      // The right brake turns the heading up (clockwise), the left one down.
      EXPECT_EQ(rate > 0.0, brake == ControlKey::RightBrake);
    }
  }
  FlightModel straight = RollingAt(AircraftType::SR22, 10.0);
  const double heading = straight.Snapshot().headingDeg;
  // Both brakes together at 10 kt must leave the heading within 1e-3 degree after a second.
  Fly(straight, Holding({ControlKey::LeftBrake, ControlKey::RightBrake}), 1.0);
  EXPECT_NEAR(straight.Snapshot().headingDeg, heading, 1e-3);
}

// Flies with the controls held until the wheels (or the belly) touch.
struct Arrival {
  TruthSnapshot before;  // the last moment in the air
  TruthSnapshot after;
};
// Steps up to 60000 times (600 s) until onGround. before is the last snapshot taken before the
// step that touched; if the model is already on the ground, both members are the starting
// snapshot.
Arrival DescendToTheGround(FlightModel& model, const ControlState& controls) {
  Arrival arrival{model.Snapshot(), model.Snapshot()};
  for (int i = 0; i < 60000 && !model.Snapshot().onGround; ++i) {
    arrival.before = model.Snapshot();
    model.Step(controls, kDt);
  }
  arrival.after = model.Snapshot();
  return arrival;
}

TEST(FlightModelTest, TouchDownsBeyondTheSinkOrBankLimitOrWithoutTheGearWreckTheAircraft) {
  struct Case {
    const char* what;
    AircraftType type;
    double speedKt, heightFt;
    double push, roll;  // stick from trim
    bool idle;
    bool lowerGear;
    CrashCause wreckedBy;
  };
  const Case cases[] = {
      {"gentle", AircraftType::SR22, 100, 100, -0.01, 0.0, true, false, CrashCause::None},
      {"a dive", AircraftType::SR22, 100, 100, -0.3, 0.0, true, false, CrashCause::SinkRate},
      {"a wing low", AircraftType::SR22, 100, 20, -0.02, 0.4, false, false, CrashCause::Bank},
      {"gear up", AircraftType::F16, 170, 30, -0.03, 0.0, true, false, CrashCause::WheelsUp},
      {"gear down", AircraftType::F16, 170, 100, -0.03, 0.0, false, true, CrashCause::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlightModel model(c.type, LevelWorld());
    // Each case starts 500 ft plus its heightFt up, with the trim adjusted by push and roll. Gear
    // is lowered only when asked, and the throttle is cut for the idle cases.
    ControlState controls = model.PlaceInFlight(10.0, 20.0, 500.0 + c.heightFt, 90.0, c.speedKt);
    if (c.lowerGear) {
      model.ToggleGear();
    }
    controls.stickY += c.push;
    controls.stickX = c.roll;
    if (c.idle) {
      controls.throttle = 0.0;
    }
    const Arrival arrival = DescendToTheGround(model, controls);
    ASSERT_TRUE(arrival.after.onGround);
    const bool wrecks = c.wreckedBy != CrashCause::None;
    EXPECT_EQ(arrival.after.crashed, wrecks) << arrival.after.touchdownSinkFpm << " fpm";
    EXPECT_EQ(arrival.after.crashCause, c.wreckedBy) << CrashCauseName(arrival.after.crashCause);
    // When bank or a raised gear is meant to wreck it, the sink must stay under kCrashSinkFpm, so
    // the expected cause is the only one present.
    if (std::abs(arrival.before.bankDeg) > FlightModel::kCrashBankDeg || !arrival.before.gearDown) {
      EXPECT_LT(arrival.after.touchdownSinkFpm, FlightModel::kCrashSinkFpm) << "the sink alone would wreck it";
    }
    if (wrecks) {
      // A wreck moves no more.
      Fly(model, controls, 5.0);
      EXPECT_EQ(model.Snapshot().groundSpeedKt, 0.0);
      EXPECT_EQ(DistanceFt(arrival.after, model.Snapshot()), 0.0);
    } else {
      // A good touchdown keeps over 80% of its ground speed and levels the wings exactly.
      EXPECT_GT(arrival.after.groundSpeedKt, 0.8 * arrival.before.groundSpeedKt);
      EXPECT_EQ(arrival.after.bankDeg, 0.0);
    }
  }

  // Wings level with the gear down, the sink rate alone decides, on either side of its limit.
  int wrecked = 0;
  int survived = 0;
  // The push runs -0.01, -0.04 … -0.19, seven runs in all, and both a wreck and a survivor must
  // occur among them.
  for (double push = -0.01; push > -0.2; push -= 0.03) {
    FlightModel model(AircraftType::SR22, LevelWorld());
    ControlState controls = model.PlaceInFlight(10.0, 20.0, 600.0, 90.0, 100.0);
    controls.stickY += push;
    controls.throttle = 0.0;
    const TruthSnapshot s = DescendToTheGround(model, controls).after;
    EXPECT_EQ(s.crashed, s.touchdownSinkFpm > FlightModel::kCrashSinkFpm) << s.touchdownSinkFpm << " fpm";
    EXPECT_EQ(s.crashCause, s.crashed ? CrashCause::SinkRate : CrashCause::None);
    (s.crashed ? wrecked : survived) += 1;
  }
  EXPECT_GT(wrecked, 0);
  EXPECT_GT(survived, 0);
}

TEST(FlightModelTest, TheGearTravelsInItsTransitTimeAndStaysDownOnTheWheels) {
  const double transit = ParametersOf(AircraftType::F16).gearTransitS;
  FlightModel model(AircraftType::F16, LevelWorld());
  ControlState controls = model.PlaceInFlight(10.0, 20.0, 10000.0, 90.0, 250.0);
  // In flight the F16 starts with its gear fully up, at position 0.
  ASSERT_EQ(model.Snapshot().gearPosition, 0.0);
  model.ToggleGear();
  EXPECT_TRUE(model.Snapshot().gearCommandedDown);
  Fly(model, controls, transit / 2);
  EXPECT_NEAR(model.Snapshot().gearPosition, 0.5, 0.01);
  EXPECT_FALSE(model.Snapshot().gearDown);
  // Halfway down it turns back, and is up again as long after.
  model.ToggleGear();
  // Reversed halfway, the gear travels back from where it is: half a transit plus one step brings
  // it to exactly 0.
  Fly(model, controls, transit / 2 + kDt);
  EXPECT_EQ(model.Snapshot().gearPosition, 0.0);
  model.ToggleGear();
  Fly(model, controls, transit + kDt);
  EXPECT_TRUE(model.Snapshot().gearDown);

  // Its drag: with the same controls the aircraft loses energy with the gear down.
  auto energyHeightFt = [](const TruthSnapshot& s) {
    const double speed = s.trueAirspeedKt * kFeetPerSecondPerKnot;
    return s.altitudeFt + speed * speed / (2.0 * kGravityFtPerS2);
  };
  FlightModel clean(AircraftType::F16, LevelWorld());
  controls = clean.PlaceInFlight(10.0, 20.0, 10000.0, 90.0, 250.0);
  FlightModel dirty(AircraftType::F16, LevelWorld());
  dirty.PlaceInFlight(10.0, 20.0, 10000.0, 90.0, 250.0);
  dirty.ToggleGear();
  Fly(clean, controls, 20.0);
  Fly(dirty, controls, 20.0);
  EXPECT_LT(energyHeightFt(dirty.Snapshot()), energyHeightFt(clean.Snapshot()) - 100.0);

  // On the wheels the gear stays locked down; a fixed gear never moves.
  FlightModel onRunway = RollingAt(AircraftType::F16, 20.0);
  // A toggle on the runway leaves the gear commanded and locked down; on the SR22 a toggle in
  // flight leaves it down.
  onRunway.ToggleGear();
  Fly(onRunway, Holding({}), transit);
  EXPECT_TRUE(onRunway.Snapshot().gearCommandedDown);
  EXPECT_TRUE(onRunway.Snapshot().gearDown);
  FlightModel fixed(AircraftType::SR22, LevelWorld());
  controls = fixed.PlaceInFlight(10.0, 20.0, 3000.0, 90.0, 120.0);
  fixed.ToggleGear();
  Fly(fixed, controls, 1.0);
  EXPECT_TRUE(fixed.Snapshot().gearDown);
}

// A bounce is the same landing: its sink is the hardest contact, not the
// gentle one the aircraft settles with.
TEST(FlightModelTest, ALandingsSinkKeepsTheHardestContactThroughABounce) {
  FlightModel model(AircraftType::SR22, LevelWorld());
  ControlState controls = model.PlaceInFlight(10.0, 20.0, 560.0, 90.0, 100.0);
  const ControlState trimmed = controls;
  controls.stickY -= 0.05;
  controls.throttle = 0.0;
  const TruthSnapshot first = DescendToTheGround(model, controls).after;
  ASSERT_TRUE(first.onGround);
  ASSERT_FALSE(first.crashed);
  EXPECT_EQ(first.landingSinkFpm, first.touchdownSinkFpm);

  // Pulled off again, then back down gently within the bounce time.
  controls = trimmed;
  controls.stickY += 0.3;
  // Counts only the time from lift-off to the second contact, which must be under kBounceSeconds
  // for the contact to count as the same landing.
  double airborne = 0.0;
  for (int i = 0; i < 2000 && model.Snapshot().onGround; ++i) model.Step(controls, kDt);
  ASSERT_FALSE(model.Snapshot().onGround) << "no lift-off";
  controls = trimmed;
  controls.stickY -= 0.01;
  controls.throttle = 0.0;
  for (; !model.Snapshot().onGround && airborne < 30.0; airborne += kDt) model.Step(controls, kDt);
  const TruthSnapshot second = model.Snapshot();
  ASSERT_TRUE(second.onGround);
  ASSERT_LT(airborne, FlightModel::kBounceSeconds);
  ASSERT_LT(second.touchdownSinkFpm, first.touchdownSinkFpm);
  EXPECT_EQ(second.landingSinkFpm, first.touchdownSinkFpm);
  EXPECT_EQ(first.landings, 1u);
  EXPECT_EQ(second.landings, 1u) << "a bounce is no new landing";
}

}  // namespace
}  // namespace simulator
