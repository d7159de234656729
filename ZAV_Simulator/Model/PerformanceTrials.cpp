/*
 * Flies each aircraft type through scripted trials and turns each result into a PerformanceFigure,
 * checked against its target and laid out as a text table. Each trial builds its own Simulation,
 * either flying over level ground 6000 ft below sea level or standing on a level sea-level runway,
 * and hands it to a TestPilot. The pilot advances the simulation in 0.05 s ticks and calls the
 * trial's lambda each tick. The lambda reads the latest snapshot, sets the stick through the
 * pilot's path, speed or height holds, and returns false to end the trial early.
 * FlyPerformanceTrials gathers the figures for one type, or for every type in turn.
 */
#include "ZAV_Simulator/Model/PerformanceTrials.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "ZAV_Simulator/Model/Atmosphere.h"
#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Simulation.h"

namespace simulator {

namespace {

// The pilot's reaction interval. Each tick posts one stick input and then advances the simulation
// by this much, which is five of its 0.01 s physics steps.
constexpr double kPilotTickS = 0.05;

// Air trials fly over a level world far below, so that the ground never
// interferes; ground trials use a level runway at sea level.
std::shared_ptr<const World> LowWorld() {
  auto world = std::make_shared<World>();
  // Climb trials start as low as -5000 ft, so the ground sits at -6000 ft to stay below every air
  // trial.
  world->terrain = Terrain::Flat(-6000.0);
  return world;
}

// A 12000 ft, 150 ft wide runway at latitude and longitude 0, elevation 0, heading 270.
// TakeOffRoll starts at its threshold.
const Runway kTrialRunway{"TRIAL 27", 0.0, 0.0, 0.0, 270.0, 12000.0, 150.0};

std::shared_ptr<const World> SeaLevelWorld() {
  auto world = std::make_shared<World>();
  world->terrain = Terrain::Flat(0.0, {kTrialRunway});
  return world;
}

// A test pilot: knows the aircraft's lift curve and flies the flight path
// through it; holds speed or height with the flight path, and works the
// throttle keys.
class TestPilot {
 public:
  // The pilot's clock starts at the simulation's time and moves only inside Fly. Press schedules
  // its key-up relative to this clock.
  explicit TestPilot(Simulation simulation) : sim_(std::move(simulation)), time_(sim_.Time()) {}

  Simulation& Sim() { return sim_; }
  double Time() const { return time_; }
  TruthSnapshot Now() const { return sim_.Snapshot(); }
  const AircraftParameters& Aircraft() const { return ParametersOf(sim_.Snapshot().aircraft); }

  // Both inputs are only queued. They take effect as Fly advances the simulation past their times,
  // so a press made inside the hands lambda starts at this tick.
  void Press(ControlKey key, double seconds) {
    sim_.Post(ControlInput::KeyDown(time_, key));
    sim_.Post(ControlInput::KeyUp(time_ + seconds, key));
  }
  // Three seconds at 4000 units per second is far more than the 0 to 1000 range, so this ends at
  // the clamped full power (or idle for Idle).
  void FullPower() { Press(ControlKey::ThrottleUp, 3.0); }
  void Idle() { Press(ControlKey::ThrottleDown, 3.0); }

  // Flies for a time; each tick the pilot's hands decide the stick. Stops
  // early when the hands say so.
  void Fly(double seconds, const std::function<bool(const TruthSnapshot&)>& hands) {
    const double end = time_ + seconds;
    // The 1e-9 allowance stops rounding drift from repeatedly adding 0.05 from producing one extra
    // tick at the end.
    while (time_ < end - 1e-9) {
      // The hands run before the stick is posted, so a SetStick, SetAlpha or FlyPath they call
      // goes out in this same tick's input.
      if (!hands(sim_.Snapshot())) {
        return;
      }
      sim_.Post(ControlInput::Stick(time_, stickX_, stickY_));
      time_ += kPilotTickS;
      sim_.AdvanceTo(time_);
    }
  }

  void SetStick(double x, double y) {
    stickX_ = x;
    stickY_ = y;
  }
  void SetAlpha(double alphaDeg, double x = 0.0) {
    const AircraftParameters& p = Aircraft();
    // Treats the asked angle of attack as neutralAlphaDeg + stickY * alphaPerStick and solves for
    // stickY. With neutral 2 and 10 per stick, 7 degrees asks for stick 0.5. The simulation clamps
    // the result to -1..1.
    SetStick(x, (alphaDeg - p.neutralAlphaDeg) / p.alphaPerStick);
  }

  // Holds a flight path angle (radians) through the angle of attack.
  void FlyPath(const TruthSnapshot& s, double wantedGamma) {
    const AircraftParameters& p = Aircraft();
    const AtmosphereSample air = StandardAtmosphere(s.altitudeFt);
    // Flooring the speed at 30 ft/s keeps the divisions below from blowing up near a standstill.
    const double speed = std::max(s.trueAirspeedKt * kFeetPerSecondPerKnot, 30.0);
    // The flight path angle comes from climb rate over true airspeed. For example, 600 fpm at
    // 168.8 ft/s is 10 / 168.8, about 0.059 rad.
    const double gamma = std::asin(std::clamp(s.verticalSpeedFpm / 60.0 / speed, -1.0, 1.0));
    const double error = wantedGamma - gamma;
    // Clamping the integral at ±0.5 rad·s limits windup to at most 0.15 rad (about 8.6 degrees) of
    // added alpha through the 0.3 gain below.
    pathIntegral_ = std::clamp(pathIntegral_ + error * kPilotTickS, -0.5, 0.5);
    // The first term is the g a banked, climbing path needs, with the bank cosine floored at 0.3
    // so steep banks cannot make it huge. The second turns path error into extra g: at 169 ft/s,
    // 0.05 rad of error adds 169 / 32.17 * 0.8 * 0.05, about 0.21 g.
    const double loadFactor =
        std::cos(gamma) / std::max(std::cos(Radians(s.bankDeg)), 0.3) + speed / kGravityFtPerS2 * 0.8 * error;
    const double dynamicPressure = 0.5 * air.densitySlugPerFt3 * speed * speed;
    // The lift coefficient is the needed lift (load factor times weight) over dynamic pressure
    // times wing area. The aircraft's AlphaForLift turns it back into an angle.
    const double lift = loadFactor * p.weightLb / (dynamicPressure * p.wingAreaFt2);
    const double alpha = p.AlphaForLift(lift) + Degrees(0.3 * pathIntegral_);
    // Never asks for more than 2 degrees past the stall angle. The current roll stick is kept.
    SetAlpha(std::min(alpha, p.stallAlphaDeg + 2.0), stickX_);
  }

  // Holds an indicated airspeed by climbing or descending.
  void HoldSpeedWithPath(const TruthSnapshot& s, double speedKt) {
    // The error is positive when too fast, which makes the pilot climb to trade the excess speed
    // for height.
    const double error = (s.airspeedKt - speedKt) * kFeetPerSecondPerKnot;
    speedIntegral_ += error * kPilotTickS;
    // For example, 10 kt too fast is 16.9 ft/s, and 16.9 / 128.7 gives about 0.13 rad of climb
    // before the integral term. The path is limited to -0.6..1.2 rad.
    const double gamma =
        std::clamp(error / (kGravityFtPerS2 * 4.0) + speedIntegral_ / (kGravityFtPerS2 * 30.0), -0.6, 1.2);
    FlyPath(s, gamma);
  }

  void HoldAltitude(const TruthSnapshot& s, double altitudeFt) {
    const double speed = std::max(s.trueAirspeedKt * kFeetPerSecondPerKnot, 30.0);
    // For example, 100 ft low at 300 ft/s asks 0.2 * 100 / 300, about 0.067 rad of climb. Any
    // answer is capped at ±0.1 rad.
    FlyPath(s, std::clamp(0.2 * (altitudeFt - s.altitudeFt) / speed, -0.1, 0.1));
  }

  // Moves the throttle towards a setting with short presses.
  void WorkThrottle(const TruthSnapshot& s, double wanted) {
    // A deadband of 4 units stops the pilot chasing tiny throttle differences every tick.
    const double difference = std::clamp(wanted, 0.0, 1000.0) - s.throttle;
    if (std::abs(difference) < 4.0) {
      return;
    }
    // Each press lasts long enough to cover the difference at 4000 units per second, but at most
    // 0.04 s, so it ends before the next tick's press. For example, a difference of 100 asks for
    // 0.025 s of key.
    const double seconds = std::min(std::abs(difference) / Simulation::kThrottleRatePerSecond, kPilotTickS * 0.8);
    Press(difference > 0 ? ControlKey::ThrottleUp : ControlKey::ThrottleDown, seconds);
  }

 private:
  Simulation sim_;
  double time_ = 0.0;
  double stickX_ = 0.0;
  double stickY_ = 0.0;
  double pathIntegral_ = 0.0;
  double speedIntegral_ = 0.0;
};

// Starts level at latitude and longitude 0, heading 270, at time 0, over the low world.
TestPilot FlyingPilot(AircraftType type, double altitudeFt, double speedKt) {
  return TestPilot(Simulation::InFlight(type, LowWorld(), 0.0, 0.0, altitudeFt, 270.0, speedKt, 0.0));
}

// Full power, level, until the speed stops growing.
double TopSpeed(AircraftType type, double startKt) {
  // Every 10 s of simulated time, the speed is compared with the last check. The first check
  // compares against 0, so it never counts as settled. The trial stops after a change under 0.05
  // kt, or after 900 s, and returns the last speed seen.
  TestPilot pilot = FlyingPilot(type, 0.0, startKt);
  pilot.FullPower();
  double last = 0.0;
  double lastCheck = pilot.Time();
  double speed = 0.0;
  pilot.Fly(900.0, [&](const TruthSnapshot& s) {
    pilot.HoldAltitude(s, 0.0);
    speed = s.airspeedKt;
    if (s.time - lastCheck >= 10.0) {
      const bool settled = std::abs(speed - last) < 0.05;
      last = speed;
      lastCheck = s.time;
      return !settled;
    }
    return true;
  });
  return speed;
}

// Power off, level, slowing down until the wing stalls: the speed then.
double StallSpeed(AircraftType type, double startKt) {
  // Returns the speed on the first stalled snapshot, or 0 if the wing does not stall within 180 s.
  // The stalled tick leaves the stick as it was.
  TestPilot pilot = FlyingPilot(type, 0.0, startKt);
  pilot.Idle();
  double speed = 0.0;
  pilot.Fly(180.0, [&](const TruthSnapshot& s) {
    if (s.stalled) {
      speed = s.airspeedKt;
      return false;
    }
    pilot.HoldAltitude(s, 0.0);
    return true;
  });
  return speed;
}

// Full power, holding a speed: the rate of climb as it passes sea level,
// with any change of speed counted as height (specific excess power).
double ClimbRate(AircraftType type, double speedKt, double startAltitudeFt) {
  // The aircraft starts below sea level at full power. before keeps the last snapshot that is
  // still under -300 ft or within the first 20 s of settling. after keeps the last snapshot under
  // +300 ft, and the trial stops at the first one above that. The measured window therefore
  // straddles sea level.
  TestPilot pilot = FlyingPilot(type, startAltitudeFt, speedKt);
  pilot.FullPower();
  std::optional<TruthSnapshot> before;
  std::optional<TruthSnapshot> after;
  pilot.Fly(240.0, [&](const TruthSnapshot& s) {
    pilot.HoldSpeedWithPath(s, speedKt);
    if (s.altitudeFt < -300.0 || s.time < 20.0) {
      before = s;
      return true;
    }
    if (s.altitudeFt < 300.0 || !after) {
      after = s;
      return s.altitudeFt < 300.0;
    }
    return false;
  });
  // Gives 0 when the climb never reached the window or no time passed across it.
  if (!before || !after || after->time <= before->time) {
    return 0.0;
  }
  const double dt = after->time - before->time;
  const double climb = (after->altitudeFt - before->altitudeFt) / dt;
  const double meanSpeed = 0.5 * (after->trueAirspeedKt + before->trueAirspeedKt) * kFeetPerSecondPerKnot;
  const double speedChange = (after->trueAirspeedKt - before->trueAirspeedKt) * kFeetPerSecondPerKnot / dt;
  // The specific excess power is dh/dt + V/g * dV/dt, converted to feet per minute. For example,
  // climbing 20 ft/s while gaining 1 ft/s² at 250 ft/s gives (20 + 7.77) * 60, about 1666 fpm.
  return (climb + meanSpeed * speedChange / kGravityFtPerS2) * 60.0;
}

struct BestClimb {
  double rateFpm = 0.0;
  double speedKt = 0.0;
};

// Sweeps from fromKt to toKt inclusive, so 75 to 135 in steps of 5 is 13 climbs. The first speed
// with the highest rate is kept. If no rate is above 0, the result stays at 0 fpm and 0 kt.
BestClimb BestClimbRate(AircraftType type, double fromKt, double toKt, double stepKt, double startAltitudeFt) {
  BestClimb best;
  for (double speed = fromKt; speed <= toKt + 1e-9; speed += stepKt) {
    const double rate = ClimbRate(type, speed, startAltitudeFt);
    if (rate > best.rateFpm) {
      best = {rate, speed};
    }
  }
  return best;
}

// Full power from a standstill, rotating at a speed: the distance rolled.
double TakeOffRoll(AircraftType type, double rotateKt, double rotateAlphaDeg) {
  TestPilot pilot(Simulation::OnRunway(type, SeaLevelWorld(), kTrialRunway, 0.0, 0.0));
  // The start position is taken before any input, so the roll is measured from the threshold to
  // the first snapshot off the ground.
  const Vec3 start = UnitVector(pilot.Now().latitude, pilot.Now().longitude);
  pilot.FullPower();
  double distance = 0.0;
  pilot.Fly(180.0, [&](const TruthSnapshot& s) {
    // Returns 0 if the aircraft is still on the ground after 180 s.
    if (!s.onGround) {
      distance = SurfaceDistanceFt(start, UnitVector(s.latitude, s.longitude));
      return false;
    }
    // The stick stays neutral until the rotation speed, then asks for the rotation angle of
    // attack.
    if (s.airspeedKt >= rotateKt) {
      pilot.SetAlpha(rotateAlphaDeg);
    } else {
      pilot.SetStick(0.0, 0.0);
    }
    return true;
  });
  return distance;
}

// Full stick to the right from level flight: the steady roll rate.
double RollRate(AircraftType type, double speedKt) {
  TestPilot pilot = FlyingPilot(type, 0.0, speedKt);
  // Keeps the pitch stick the simulation starts with and only adds full right stick.
  const double stickY = pilot.Sim().Controls().stickY;
  double previousBank = pilot.Now().bankDeg;
  double fastest = 0.0;
  pilot.SetStick(1.0, stickY);
  pilot.Fly(3.0, [&](const TruthSnapshot& s) {
    // Wrapping to ±180 stops a pass through the bank's wrap point from reading as a huge roll. The
    // figure is the fastest single-tick rate over the 3 s.
    const double change = WrapDegrees180(s.bankDeg - previousBank);
    previousBank = s.bankDeg;
    fastest = std::max(fastest, change / kPilotTickS);
    return true;
  });
  return fastest;
}

// Gear down, down a 3 degree path, the throttle holding the approach angle
// of attack: the speed it settles at, if it settles.
double ApproachSpeed(AircraftType type, double approachAlphaDeg, double startKt) {
  constexpr double kSettleS = 150.0;
  constexpr double kWatchS = 40.0;
  TestPilot pilot = FlyingPilot(type, 0.0, startKt);
  // One short tap of the gear key. The steadiness check below requires the gear to have ended
  // down.
  pilot.Press(ControlKey::Gear, 0.1);
  double throttleIntegral = pilot.Now().throttle;
  std::vector<TruthSnapshot> watched;
  pilot.Fly(kSettleS + kWatchS, [&](const TruthSnapshot& s) {
    pilot.FlyPath(s, Radians(-3.0));
    const double error = s.angleOfAttackDeg - approachAlphaDeg;
    // A PI throttle loop on angle of attack. Too much alpha means too slow, so power rises: 1
    // degree high adds 60 units at once and 8 more per second through the integral, which is kept
    // within 0..1000.
    throttleIntegral = std::clamp(throttleIntegral + 8.0 * error * kPilotTickS, 0.0, 1000.0);
    pilot.WorkThrottle(s, throttleIntegral + 60.0 * error);
    // Snapshot time starts at 0 here, so only the last 40 s, after 150 s of settling, are
    // averaged.
    if (s.time >= kSettleS) {
      watched.push_back(s);
    }
    return true;
  });
  if (watched.empty()) {
    return 0.0;
  }
  double low = watched.front().airspeedKt;
  double high = low;
  double speedSum = 0.0;
  double pathSum = 0.0;
  for (const TruthSnapshot& s : watched) {
    low = std::min(low, s.airspeedKt);
    high = std::max(high, s.airspeedKt);
    speedSum += s.airspeedKt;
    pathSum += Degrees(
        std::asin(std::clamp(s.verticalSpeedFpm / 60.0 / (s.trueAirspeedKt * kFeetPerSecondPerKnot), -1.0, 1.0)));
  }
  const double n = static_cast<double>(watched.size());
  // The approach counts as steady only if the speed varied under 3 kt, the mean path is within 0.5
  // degrees of -3, the gear is down, and the final alpha is within 1 degree of the target.
  // Otherwise the result is 0.
  const bool steady = high - low < 3.0 && std::abs(pathSum / n + 3.0) < 0.5 && watched.back().gearDown &&
                      std::abs(watched.back().angleOfAttackDeg - approachAlphaDeg) < 1.0;
  return steady ? speedSum / n : 0.0;
}

PerformanceFigure Figure(AircraftType type, const char* figure, const char* unit, double target,
                         PerformanceFigure::Kind kind, double measured) {
  PerformanceFigure f;
  f.aircraft = type;
  f.figure = figure;
  f.unit = unit;
  f.target = target;
  f.kind = kind;
  f.measured = measured;
  return f;
}

}  // namespace

// About falls through to a ±15% band: a 180 kt target accepts 153 to 207 kt.
bool PerformanceFigure::Met() const {
  switch (kind) {
    case Kind::AtLeast:
      return measured >= target;
    case Kind::Between:
      return measured >= target && measured <= targetHigh;
    case Kind::About:
      break;
  }
  return std::abs(measured - target) <= target * kAboutTolerance;
}

std::string PerformanceFigure::TargetText() const {
  char text[80];
  switch (kind) {
    case Kind::AtLeast:
      std::snprintf(text, sizeof text, "at least %.0f %s", target, unit.c_str());
      break;
    case Kind::Between:
      std::snprintf(text, sizeof text, "between %.0f and %.0f %s", target, targetHigh, unit.c_str());
      break;
    case Kind::About:
      // The ± sign is written as two UTF-8 bytes, which the table's padding allows for.
      std::snprintf(text, sizeof text, "about %.0f %s \u00b1%.0f%%", target, unit.c_str(), kAboutTolerance * 100.0);
      break;
  }
  return text;
}

// Each type has its own list of trials and targets. Figures appear in the order pushed, and each
// trial flies a fresh simulation.
std::vector<PerformanceFigure> FlyPerformanceTrials(AircraftType type) {
  using K = PerformanceFigure::Kind;
  std::vector<PerformanceFigure> figures;
  switch (type) {
    case AircraftType::SR22: {
      figures.push_back(Figure(type, "top speed, full power", "kt", 180, K::About, TopSpeed(type, 150)));
      figures.push_back(Figure(type, "stall speed, clean, power off", "kt", 70, K::About, StallSpeed(type, 100)));
      // One sweep from -1500 ft supplies both the best rate and the speed it came at.
      const BestClimb best = BestClimbRate(type, 75, 135, 5, -1500);
      figures.push_back(Figure(type, "best rate of climb", "fpm", 1300, K::About, best.rateFpm));
      figures.push_back(Figure(type, "speed for best rate of climb", "kt", 100, K::About, best.speedKt));
      figures.push_back(Figure(type, "rate of climb at 150 kt", "fpm", 1000, K::AtLeast, ClimbRate(type, 150, -1500)));
      figures.push_back(
          Figure(type, "take-off ground roll, full power", "ft", 1000, K::About, TakeOffRoll(type, 62, 11.5)));
      figures.push_back(Figure(type, "roll rate, full stick at 150 kt", "deg/s", 60, K::About, RollRate(type, 150)));
      break;
    }
    case AircraftType::F16:
      figures.push_back(Figure(type, "rate of climb at 400 kt", "fpm", 25000, K::AtLeast, ClimbRate(type, 400, -5000)));
      figures.push_back(Figure(type, "stable approach speed, gear down, 13 deg AoA", "kt", 175, K::About,
                               ApproachSpeed(type, 13, 190)));
      figures.push_back(
          Figure(type, "take-off ground roll, full power", "ft", 2500, K::About, TakeOffRoll(type, 155, 11)));
      figures.push_back(Figure(type, "roll rate, full stick at 350 kt", "deg/s", 240, K::About, RollRate(type, 350)));
      break;
    case AircraftType::Other:
      figures.push_back(Figure(type, "top speed, full power", "kt", 540, K::About, TopSpeed(type, 350)));
      figures.push_back(Figure(type, "stall speed, clean, power off", "kt", 120, K::About, StallSpeed(type, 170)));
      figures.push_back(Figure(type, "rate of climb at 300 kt", "fpm", 9000, K::AtLeast, ClimbRate(type, 300, -3000)));
      figures.push_back(Figure(type, "stable approach speed, gear down, 10 deg AoA", "kt", 150, K::About,
                               ApproachSpeed(type, 10, 170)));
      figures.push_back(
          Figure(type, "take-off ground roll, full power", "ft", 2000, K::About, TakeOffRoll(type, 120, 10)));
      figures.push_back(Figure(type, "roll rate, full stick at 300 kt", "deg/s", 200, K::About, RollRate(type, 300)));
      break;
  }
  return figures;
}

// Concatenates per-type results in the order of kAllAircraftTypes.
std::vector<PerformanceFigure> FlyPerformanceTrials() {
  std::vector<PerformanceFigure> all;
  for (AircraftType type : kAllAircraftTypes) {
    const std::vector<PerformanceFigure> figures = FlyPerformanceTrials(type);
    all.insert(all.end(), figures.begin(), figures.end());
  }
  return all;
}

std::string FormatPerformanceTable(const std::vector<PerformanceFigure>& figures) {
  // printf pads by bytes; "±" takes two.
  const auto padded = [](const std::string& text, std::size_t width) {
    const auto characters = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    return text + std::string(width > characters ? width - characters : 0, ' ');
  };
  std::string table;
  char line[200];
  // The header widths match the row formats below, except that the target column is padded by
  // hand.
  std::snprintf(line, sizeof line, "%-8s %-46s %-24s %-16s %s\n", "aircraft", "figure", "target", "measured", "met");
  table += line;
  for (const PerformanceFigure& f : figures) {
    char measured[40];
    std::snprintf(measured, sizeof measured, "%.0f %s", f.measured, f.unit.c_str());
    // The row is built in three pieces so that only the target text goes through the
    // character-counting padding.
    std::snprintf(line, sizeof line, "%-8s %-46s ", std::string(AircraftTypeName(f.aircraft)).c_str(),
                  f.figure.c_str());
    table += line + padded(f.TargetText(), 24);
    std::snprintf(line, sizeof line, " %-16s %s\n", measured, f.Met() ? "yes" : "no");
    table += line;
  }
  return table;
}

}  // namespace simulator
