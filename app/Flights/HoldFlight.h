#pragma once
// A whole program flying headless on the simulated clock (FlightLoop),
// holding what the pilot engaged on the normal-view panel. The autopilot
// sees the aircraft only through the HUD and the automation interface; the
// simulator's truth is sampled beside it to judge the flight.
// Run() installs its own simulated clock: call it from a thread with no
// clock installed and no platform threads running.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ZAV_AutoPilot/Records/ZAV_FlightStatus.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "app/Flights/FlightOutcome.h"
#include "app/Flights/ProgramSetup.h"

namespace ornavel {

struct HoldOptions : ProgramSetup {
  // The holds engaged, each with its target (feet, degrees, knots, feet per minute).
  std::optional<double> altitude;
  std::optional<double> heading;
  std::optional<double> speed;
  std::optional<double> verticalSpeed;
  std::optional<double> bank;
  double minutes = Defaults::kMinutes;
  // The folder the flight's charts go into; empty: none are drawn.
  std::string plotsDir;
};

// What a pilot sees every 10 s: the targets, the truth, what the HUD read, the stick.
struct HoldRow {
  double elapsedS = 0.0;
  simulator::TruthSnapshot truth;
  ZAV_Thread_HUD_Stuff hud;
  ZAV_FlightStatus status;
};

// What a held quantity is judged by: once settled it stays within the first
// three; a change it makes overshoots by no more than the last three.
struct HoldTolerances {
  static constexpr double kAltitudeFt = 20.0;
  static constexpr double kHeadingDeg = 2.0;
  static constexpr double kSpeedKt = 3.0;
  static constexpr double kAltitudeOvershootFt = 50.0;
  static constexpr double kHeadingOvershootDeg = 5.0;
  static constexpr double kSpeedOvershootKt = 5.0;
};

// One held quantity judged against the truth: reached when the truth first
// comes within the tolerance or crosses the target, settled from 60 s later.
struct HoldJudgement {
  bool held = false;
  double target = 0.0;
  double start = 0.0;              // the truth when the hold was engaged
  std::optional<double> reachedS;  // when the truth first reached the target (within tolerance)
  bool judged = false;             // flown for 60 s after reaching it
  double settledError = 0.0;       // largest |truth - target| from 60 s after reaching it
  double overshoot = 0.0;          // largest excursion beyond the target, away from the start
  double startError = 0.0;         // truth - target when engaged, and at the last sample
  double endError = 0.0;
  bool settled() const { return judged; }
};

// disengaged: also when the autopilot was no longer flying at the end.
struct HoldResult : FlightOutcome {
  std::vector<HoldRow> rows;
  HoldJudgement altitude;  // feet
  HoldJudgement heading;   // degrees
  HoldJudgement speed;     // knots
};

class HoldFlight {
 public:
  // After reaching a target, the truth is judged from this long on.
  static constexpr double kSettleSeconds = 60.0;

  explicit HoldFlight(HoldOptions options);

  // Flies the whole time; each row goes to onRow (if any) as it is made.
  HoldResult Run(const std::function<void(const HoldRow&)>& onRow = {});

 private:
  HoldOptions options_;
};

}  // namespace ornavel
