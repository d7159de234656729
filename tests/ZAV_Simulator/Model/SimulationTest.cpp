/*
 * Drives the simulation only through its public calls. A Simulation is started on a runway or in
 * flight over a world: the level test world, the test Earth, or a windy flat world built here.
 * Inputs are queued with Post, the clock is moved with AdvanceTo, and the state is read back with
 * Snapshot and Controls. The tests cover bit-exact repeatability however often the caller
 * advances, when queued inputs take effect, throttle, gear, brakes, stick, coordinated turns,
 * take-off and landing, crashes, the pole and antimeridian, and wind. Flying, Script and RollThen
 * build the shared starting states and input sequences; SameBits compares the results.
 */
#include "ZAV_Simulator/Model/Simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "ZAV_Simulator/Model/Earth.h"
#include "tests/Support/Earth.h"
#include "tests/Support/LevelWorld.h"

namespace simulator {
namespace {

using test_support::Earth;
using test_support::LevelWorld;
// The level world's runway, used by every OnRunway start in these tests.
const Runway& kRunway = test_support::kLevelWorldRunway;

// Starts airborne at latitude 10, longitude 20, heading 90, with the clock at 100 s. That is why
// the tests that use it post their inputs from 100.0 on.
Simulation Flying(AircraftType type, double speedKt, double altitudeFt = 3000.0) {
  return Simulation::InFlight(type, LevelWorld(), 10.0, 20.0, altitudeFt, 90.0, speedKt, 100.0);
}

bool SameBits(const TruthSnapshot& a, const TruthSnapshot& b) {
  const double av[] = {a.latitude,   a.longitude,     a.altitudeFt,       a.headingDeg, a.pitchDeg,    a.bankDeg,
                       a.airspeedKt, a.groundSpeedKt, a.verticalSpeedFpm, a.throttle,   a.gearPosition};
  const double bv[] = {b.latitude,   b.longitude,     b.altitudeFt,       b.headingDeg, b.pitchDeg,    b.bankDeg,
                       b.airspeedKt, b.groundSpeedKt, b.verticalSpeedFpm, b.throttle,   b.gearPosition};
  return std::memcmp(av, bv, sizeof av) == 0 && a.steps == b.steps && a.onGround == b.onGround;
}

// A busy flight: take-off roll, rotation, turns, gear, throttle work.
std::vector<ControlInput> Script() {
  std::vector<ControlInput> inputs;
  inputs.push_back(ControlInput::KeyDown(0.013, ControlKey::ThrottleUp));
  inputs.push_back(ControlInput::KeyUp(3.0, ControlKey::ThrottleUp));
  inputs.push_back(ControlInput::KeyDown(5.0, ControlKey::LeftBrake));
  inputs.push_back(ControlInput::KeyUp(5.3, ControlKey::LeftBrake));
  inputs.push_back(ControlInput::Stick(12.0, 0.0, 0.5));
  inputs.push_back(ControlInput::Stick(28.0, 0.0, 0.1));
  inputs.push_back(ControlInput::KeyDown(40.0, ControlKey::Gear));
  inputs.push_back(ControlInput::KeyUp(40.1, ControlKey::Gear));
  // 200 stick inputs every 0.37 s from 45.0 s to 118.63 s, rolling alternately left and right
  // while pitch wobbles around 0.1.
  for (int i = 0; i < 200; ++i) {
    inputs.push_back(ControlInput::Stick(45.0 + i * 0.37, i % 2 == 0 ? 0.1 : -0.1, 0.1 + 0.03 * std::cos(i * 0.2)));
  }
  inputs.push_back(ControlInput::KeyDown(80.0, ControlKey::ThrottleDown));
  inputs.push_back(ControlInput::KeyUp(80.777, ControlKey::ThrottleDown));
  // The stick inputs overlap the throttle-down inputs at 80 s, so the list is sorted by time.
  // Because the sort is stable, inputs with equal times keep the order in which they were pushed.
  std::stable_sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return inputs;
}

TEST(SimulationTest, SameInputsAtSameTimesGiveBitIdenticalFlights) {
  // Replays the script shifted by 100 s. At each observation time t it posts every input due
  // before the next observation, then advances to t. Inputs therefore reach Post up to one
  // interval early and must wait in the queue until their own time.
  auto run = [](double observeEvery) {
    Simulation sim = Simulation::OnRunway(AircraftType::F16, LevelWorld(), kRunway, 100.0);
    const std::vector<ControlInput> script = Script();
    size_t next = 0;
    for (double t = 100.0; t <= 220.0; t += observeEvery) {
      while (next < script.size() && script[next].time + 100.0 <= t + observeEvery) {
        ControlInput input = script[next++];
        input.time += 100.0;
        sim.Post(input);
      }
      sim.AdvanceTo(t);
    }
    // The loop can stop short of 220 s when the interval does not divide 120 evenly (0.013 s does
    // not, and it also accumulates rounding), so the final call lands exactly on 220.
    sim.AdvanceTo(220.0);
    return sim.Snapshot();
  };
  const TruthSnapshot once = run(0.5);
  const TruthSnapshot again = run(0.5);
  // Observing every 0.013 s changes both the posting pattern and every AdvanceTo target, yet the
  // flight must still match the one observed every 0.5 s bit for bit.
  const TruthSnapshot observedOften = run(0.013);
  EXPECT_TRUE(SameBits(once, again));
  EXPECT_TRUE(SameBits(once, observedOften));
  EXPECT_FALSE(once.onGround) << once.heightAboveGroundFt;
  EXPECT_FALSE(once.crashed);
  // 12000 steps in 120 s means a fixed 0.01 s step, whatever the caller's observation interval.
  EXPECT_EQ(once.steps, 12000u);
}

TEST(SimulationTest, InputsTakeEffectAtTheFirstStepOnOrAfterTheirTime) {
  Simulation sim = Flying(AircraftType::SR22, 120);
  sim.Post(ControlInput::Stick(100.005, 0.25, -0.5));
  // The input at 100.005 falls inside the step that begins at 100.00. It takes effect only at the
  // step beginning at 100.01, the first on or after its time.
  sim.AdvanceTo(100.0099);
  EXPECT_EQ(sim.Controls().stickX, 0.0);  // one step, begun at 100.00, before the input
  sim.AdvanceTo(100.02);
  EXPECT_EQ(sim.Controls().stickX, 0.25);
  EXPECT_EQ(sim.Controls().stickY, -0.5);
  // An input that arrives late is taken at the next step, not lost.
  sim.AdvanceTo(101.0);
  // Posted after the clock has already reached 101.0 but stamped 100.5: it is applied at the next
  // step rather than discarded.
  sim.Post(ControlInput::Stick(100.5, 1.0, 1.0));
  sim.AdvanceTo(101.01);
  EXPECT_EQ(sim.Controls().stickX, 1.0);
  // Out-of-range sticks are held at full deflection; sticks that are no number are dropped.
  sim.Post(ControlInput::Stick(101.01, -3.0, 7.0));
  // The NaN input is dropped entirely: stickY stays at 1.0 from the clamped input and does not
  // take this input's 0.0.
  sim.Post(ControlInput::Stick(101.01, std::nan(""), 0.0));
  sim.AdvanceTo(101.02);
  EXPECT_EQ(sim.Controls().stickX, -1.0);
  EXPECT_EQ(sim.Controls().stickY, 1.0);
  // An input at no proper time does not hold up those after it.
  sim.Post(ControlInput::KeyDown(std::nan(""), ControlKey::ThrottleUp));
  sim.Post(ControlInput::Stick(101.03, 0.0, 0.0));
  sim.AdvanceTo(101.05);
  EXPECT_TRUE(sim.Controls().Held(ControlKey::ThrottleUp));
  EXPECT_EQ(sim.Controls().stickX, 0.0);
  // Nothing from the NaN inputs leaks into the aircraft's state.
  EXPECT_TRUE(std::isfinite(sim.Snapshot().altitudeFt));
}

TEST(SimulationTest, ThrottleMovesWhileAKeyIsHeldAndStaysInRange) {
  Simulation sim = Simulation::OnRunway(AircraftType::SR22, LevelWorld(), kRunway, 0.0);
  sim.Post(ControlInput::KeyDown(0.0, ControlKey::ThrottleUp));
  sim.Post(ControlInput::KeyUp(0.05, ControlKey::ThrottleUp));
  sim.AdvanceTo(1.0);
  // Throttle starts at 0 on the runway and moves only while the key is held, here 0.05 s, even
  // though the clock then runs on to 1.0 s.
  EXPECT_NEAR(sim.Snapshot().throttle, 0.05 * Simulation::kThrottleRatePerSecond, 1e-9);
  sim.Post(ControlInput::KeyDown(1.0, ControlKey::ThrottleUp));
  sim.Post(ControlInput::KeyUp(5.0, ControlKey::ThrottleUp));
  sim.AdvanceTo(6.0);
  // Four seconds of holding take the throttle to its upper limit of 1000, where it stays.
  EXPECT_EQ(sim.Snapshot().throttle, 1000.0);
  sim.Post(ControlInput::KeyDown(6.0, ControlKey::ThrottleDown));
  sim.AdvanceTo(6.1);
  EXPECT_NEAR(sim.Snapshot().throttle, 1000.0 - 0.1 * Simulation::kThrottleRatePerSecond, 1e-9);
  // ThrottleDown is never released, so by 10 s the throttle has run down to 0 and stops there.
  sim.AdvanceTo(10.0);
  EXPECT_EQ(sim.Snapshot().throttle, 0.0);
}

TEST(SimulationTest, GearKeyMovesRetractableGearInFlightOnly) {
  Simulation jet = Flying(AircraftType::F16, 250);
  ASSERT_FALSE(jet.Snapshot().gearDown);
  jet.Post(ControlInput::KeyDown(100.0, ControlKey::Gear));
  // A second KeyDown without a KeyUp in between counts as the key still being held, so the gear
  // toggles only once.
  jet.Post(ControlInput::KeyDown(100.5, ControlKey::Gear));  // held: no second toggle
  jet.Post(ControlInput::KeyUp(101.0, ControlKey::Gear));
  jet.AdvanceTo(102.5);
  // The gear travels over time: well past 0.4 at 102.5 s, yet gearDown becomes true only once it
  // is fully down, by 106 s.
  EXPECT_GT(jet.Snapshot().gearPosition, 0.4);
  EXPECT_FALSE(jet.Snapshot().gearDown);
  jet.AdvanceTo(106.0);
  EXPECT_TRUE(jet.Snapshot().gearDown);

  // On the ground the gear key leaves the gear down.
  Simulation onGround = Simulation::OnRunway(AircraftType::F16, LevelWorld(), kRunway, 0.0);
  onGround.Post(ControlInput::KeyDown(0.0, ControlKey::Gear));
  onGround.AdvanceTo(10.0);
  EXPECT_TRUE(onGround.Snapshot().gearDown);

  // SR22 has fixed gear, so the key does nothing in flight either.
  Simulation fixedGear = Flying(AircraftType::SR22, 120);
  fixedGear.Post(ControlInput::KeyDown(100.0, ControlKey::Gear));
  fixedGear.AdvanceTo(110.0);
  EXPECT_TRUE(fixedGear.Snapshot().gearDown);
}

// Rolls to a speed on the runway, then does something and reports after a time.
TruthSnapshot RollThen(double speedKt, std::vector<ControlKey> keys, double seconds) {
  // Holds ThrottleUp, checking every 0.01 s, until airspeed reaches speedKt. At that same instant
  // t it releases the key, starts pulling the throttle down and presses the given keys.
  Simulation sim = Simulation::OnRunway(AircraftType::SR22, LevelWorld(), kRunway, 0.0);
  sim.Post(ControlInput::KeyDown(0.0, ControlKey::ThrottleUp));
  double t = 0.0;
  while (sim.Snapshot().airspeedKt < speedKt) {
    t += 0.01;
    sim.AdvanceTo(t);
  }
  sim.Post(ControlInput::KeyUp(t, ControlKey::ThrottleUp));
  sim.Post(ControlInput::KeyDown(t, ControlKey::ThrottleDown));
  for (ControlKey key : keys) {
    sim.Post(ControlInput::KeyDown(t, key));
  }
  sim.AdvanceTo(t + seconds);
  return sim.Snapshot();
}

TEST(SimulationTest, BothBrakesStopTheRollAndOneAloneSteersToItsSide) {
  const TruthSnapshot coasting = RollThen(30, {}, 8.0);
  const TruthSnapshot braking = RollThen(30, {ControlKey::LeftBrake, ControlKey::RightBrake}, 8.0);
  EXPECT_GT(coasting.groundSpeedKt, 15);
  EXPECT_LT(braking.groundSpeedKt, 0.01);
  EXPECT_TRUE(braking.braking);
  // With both brakes the heading stays at 90 within 0.01 degrees, so even braking does not yaw the
  // aircraft.
  EXPECT_NEAR(braking.headingDeg, 90.0, 0.01);

  const TruthSnapshot left = RollThen(15, {ControlKey::LeftBrake}, 1.0);
  const TruthSnapshot right = RollThen(15, {ControlKey::RightBrake}, 1.0);
  // A single brake turns the aircraft toward its own side by more than 5 degrees in one second,
  // and the left and right turns mirror each other to 1e-3.
  EXPECT_LT(WrapDegrees180(left.headingDeg - 90.0), -5.0);
  EXPECT_GT(WrapDegrees180(right.headingDeg - 90.0), 5.0);
  EXPECT_NEAR(WrapDegrees180(left.headingDeg - 90.0), -WrapDegrees180(right.headingDeg - 90.0), 1e-3);
}

TEST(SimulationTest, StickRollsAndPitchesTheRightWay) {
  struct Case {
    double x, y;
    int bankSign, pitchSign;
  };
  const Case cases[] = {{0.5, 0, 1, 0}, {-0.5, 0, -1, 0}, {0, 0.2, 0, 1}, {0, -0.2, 0, -1}};
  for (const Case& c : cases) {
    Simulation sim = Flying(AircraftType::SR22, 120);
    // The stick Y that InFlight set up at the start. The pitch cases move relative to it, so only
    // the change from that stick position is measured.
    const double trim = sim.Controls().stickY;
    const TruthSnapshot before = sim.Snapshot();
    sim.Post(ControlInput::Stick(100.0, c.x, trim + c.y));
    sim.AdvanceTo(101.0);
    const TruthSnapshot after = sim.Snapshot();
    if (c.bankSign != 0) {
      // A bank counts only beyond 5 degrees either way and a pitch change only beyond 1 degree.
      // Each case checks just the axis it moves.
      EXPECT_EQ(after.bankDeg > 5 ? 1 : after.bankDeg < -5 ? -1 : 0, c.bankSign);
    }
    if (c.pitchSign != 0) {
      EXPECT_EQ(after.pitchDeg > before.pitchDeg + 1 ? 1 : after.pitchDeg < before.pitchDeg - 1 ? -1 : 0, c.pitchSign);
    }
  }
}

TEST(SimulationTest, TurnsCoordinatedAtTheRateItsBankAndPullGive) {
  Simulation sim = Flying(AircraftType::F16, 300);
  const double trim = sim.Controls().stickY;
  // Rolls in with 0.3 for 0.8 s, then centres the stick while pulling 0.1 beyond trim, so the bank
  // is held while the aircraft pulls.
  sim.Post(ControlInput::Stick(100.0, 0.3, trim));
  sim.Post(ControlInput::Stick(100.8, 0.0, trim + 0.1));
  // Without sideslip the turn follows from bank, speed and the pull:
  // turn rate = tan(bank) (g cos(path) + v d(path)/dt) / (v cos(path)).
  auto pathOf = [](const TruthSnapshot& s) {
    // Flight path angle: vertical speed in feet per minute divided by 60 gives ft/s, which is
    // divided by the true airspeed in ft/s, and asin of that ratio gives the climb angle.
    return std::asin(s.verticalSpeedFpm / 60.0 / (s.trueAirspeedKt * kFeetPerSecondPerKnot));
  };
  // Samples every 3 s from 102 s to 117 s. Turn rate and path rate are each taken as finite
  // differences over a 0.1 s window.
  for (double t = 102.0; t < 120.0; t += 3.0) {
    sim.AdvanceTo(t);
    const TruthSnapshot a = sim.Snapshot();
    sim.AdvanceTo(t + 0.1);
    const TruthSnapshot b = sim.Snapshot();
    const double speed = a.trueAirspeedKt * kFeetPerSecondPerKnot;
    const double path = pathOf(a);
    const double pathRate = (pathOf(b) - path) / 0.1;
    const double expected = Degrees(std::tan(Radians(a.bankDeg)) *
                                    (kGravityFtPerS2 * std::cos(path) + speed * pathRate) / (speed * std::cos(path)));
    const double measured = WrapDegrees180(b.headingDeg - a.headingDeg) / 0.1;
    EXPECT_GT(a.bankDeg, 20.0);
    // The measured turn rate must be within 3% of the rate the formula gives. Track must equal
    // heading within 0.01 degrees, which means no sideslip.
    EXPECT_NEAR(measured, expected, 0.03 * std::abs(expected)) << t;
    EXPECT_NEAR(b.trackDeg, b.headingDeg, 0.01);
  }
}

TEST(SimulationTest, TakesOffAndLandsBackOnTheGround) {
  Simulation sim = Simulation::OnRunway(AircraftType::SR22, LevelWorld(), kRunway, 0.0);
  sim.Post(ControlInput::KeyDown(0.0, ControlKey::ThrottleUp));
  // Full throttle from the start, a pull of 0.6 at 12 s eased to 0.45 at 25 s.
  sim.Post(ControlInput::Stick(12.0, 0.0, 0.6));
  sim.Post(ControlInput::Stick(25.0, 0.0, 0.45));
  sim.AdvanceTo(90.0);
  ASSERT_FALSE(sim.Snapshot().onGround);
  EXPECT_GT(sim.Snapshot().heightAboveGroundFt, 500.0);
  // Power off and a steady glide: it comes down onto the level ground and stops.
  sim.Post(ControlInput::KeyUp(90.0, ControlKey::ThrottleUp));
  sim.Post(ControlInput::KeyDown(90.0, ControlKey::ThrottleDown));
  sim.AdvanceTo(300.0);
  ASSERT_TRUE(sim.Snapshot().onGround);
  sim.Post(ControlInput::KeyDown(300.0, ControlKey::LeftBrake));
  sim.Post(ControlInput::KeyDown(300.0, ControlKey::RightBrake));
  sim.AdvanceTo(360.0);
  const TruthSnapshot s = sim.Snapshot();
  EXPECT_TRUE(s.onGround);
  EXPECT_FALSE(s.crashed);
  EXPECT_GT(s.touchdownSinkFpm, 0.0);
  // At rest the altitude matches a fixed value to 1e-9, so the aircraft settles at one height on
  // the level ground without drifting.
  EXPECT_NEAR(s.altitudeFt, 504.0, 1e-9);
  EXPECT_LT(s.groundSpeedKt, 0.01);
}

TEST(SimulationTest, ArrivingTooSteeplyOrWithTheGearUpWrecksTheAircraft) {
  struct Case {
    AircraftType type;
    double stickY;  // from trim
    bool lowerGear;
    bool idle;
    bool crashes;
  };
  const Case cases[] = {{AircraftType::SR22, -0.3, false, true, true},  // a dive into the ground
                        {AircraftType::F16, 0.0, false, true, true},    // gear up
                        {AircraftType::F16, 0.0, true, false, false}};  // gear down, a gentle descent
  for (const Case& c : cases) {
    // Every case starts at 600 ft, the SR22 at 100 kt and the F16 at 180 kt, with the stick set
    // relative to that start's trim.
    Simulation sim = Flying(c.type, c.type == AircraftType::SR22 ? 100 : 180, 600.0);
    if (c.lowerGear) {
      sim.Post(ControlInput::KeyDown(100.0, ControlKey::Gear));
    }
    sim.Post(ControlInput::Stick(100.0, 0.0, sim.Controls().stickY + c.stickY));
    if (c.idle) {
      sim.Post(ControlInput::KeyDown(100.0, ControlKey::ThrottleDown));
    }
    sim.AdvanceTo(400.0);
    const TruthSnapshot s = sim.Snapshot();
    ASSERT_TRUE(s.onGround);
    EXPECT_EQ(s.crashed, c.crashes) << s.touchdownSinkFpm;
    if (c.crashes) {
      // A wreck comes to a dead stop, with ground speed exactly 0.
      EXPECT_EQ(s.groundSpeedKt, 0.0);
    }
  }
}

TEST(SimulationTest, CrossesThePoleAndTheAntimeridianSmoothly) {
  // Heading north from 89.9 degrees: 300 kt for two minutes is 10 nm at that speed, more than the
  // 6 nm from 89.9 degrees to the pole. So the aircraft passes over the pole and comes down the
  // other side, where longitude is near 180 and heading near 180.
  Simulation polar = Simulation::InFlight(AircraftType::F16, Earth(), 89.9, 0.0, 30000.0, 0.0, 300.0, 0.0);
  polar.AdvanceTo(120.0);
  const TruthSnapshot over = polar.Snapshot();
  EXPECT_GT(over.latitude, 89.6);
  EXPECT_NEAR(std::abs(over.longitude), 180.0, 1.0);  // now flying down the other side
  EXPECT_NEAR(over.headingDeg, 180.0, 1.0);

  // At latitude 17 a hundredth of a degree of longitude is a little under 0.6 nm, while 150 kt for
  // 20 s covers more than 0.8 nm. So the aircraft crosses the antimeridian and its longitude wraps
  // to about -179.995.
  Simulation dateline = Simulation::InFlight(AircraftType::SR22, Earth(), -17.0, 179.99, 5000.0, 90.0, 150.0, 0.0);
  dateline.AdvanceTo(20.0);
  EXPECT_LT(dateline.Snapshot().longitude, -179.9);
  EXPECT_NEAR(dateline.Snapshot().headingDeg, 90.0, 0.5);
}

TEST(SimulationTest, WindCarriesTheAircraftButNotItsAirspeed) {
  auto windy = std::make_shared<World>();
  windy->terrain = Terrain::Flat(0.0);
  // 270 is the direction the wind comes from, so it blows toward the east.
  windy->wind = {270.0, 30.0};  // from the west
  Simulation sim = Simulation::InFlight(AircraftType::SR22, windy, 0.0, 0.0, 3000.0, 0.0, 120.0, 0.0);
  sim.AdvanceTo(10.0);
  const TruthSnapshot s = sim.Snapshot();
  // Heading north with a 30 kt push eastward, the track should lie atan2(30, true airspeed) east
  // of north, about 14 degrees at 120 kt. Ground speed should exceed airspeed, and longitude
  // should grow from 0.
  EXPECT_NEAR(s.trackDeg, Degrees(std::atan2(30.0, s.trueAirspeedKt)), 0.5);
  EXPECT_GT(s.groundSpeedKt, s.trueAirspeedKt);
  EXPECT_GT(s.longitude, 0.0);
}

}  // namespace
}  // namespace simulator
