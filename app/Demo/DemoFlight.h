#pragma once
// The headless demonstration of the autopilot's eyes on the built-in
// simulator, on the simulated clock:
//   - a SimulatorHost, standing on a runway;
//   - the stand-in pilot (DemoPilot) flying on the simulator's truth, posting
//     to the render window what the autopilot posts: double clicks at points
//     off the HUD centre for the stick, Page Up / Page Down held for the
//     throttle, G for the gear;
//   - the real ZAV_Thread_HUD, measuring (mode word 1, from a command
//     record), reading the render window every 500 ms;
//   - a main-window stand-in on the calling thread that copies each
//     published ZAV_Thread_HUD_Stuff with the two-counter read and sets it
//     beside the truth at the same moment;
//   - every 10 s, the automation interface (CoCreateInstance, camera,
//     ZAV_EstimatePosition) beside the truth.
// Run() installs its own simulated clock: call it from a thread with no
// clock installed and no platform threads running.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"
#include "ZAV_Simulator/Model/AircraftType.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "app/Flights/Defaults.h"

namespace ornavel {

struct DemoOptions {
  simulator::AircraftType aircraft = Defaults::kAircraft;
  std::string runway{Defaults::kRunway};
  double minutes = Defaults::kMinutes;  // of virtual flight, more than 0, at most kMaxMinutes
  int width = Defaults::kWidth;         // the render window's client area
  int height = Defaults::kHeight;

  static constexpr double kMaxMinutes = Defaults::kMaxMinutes;
  // Where the render window sits on the 2560 x 1440 screen.
  static constexpr int kLeft = Defaults::kWindowLeft;
  static constexpr int kTop = Defaults::kWindowTop;
};

// An empty text when the options can be flown, else what is wrong with them.
std::string DemoOptionsProblem(const DemoOptions& options);

// One published HUD record and the simulator's truth when it was copied.
struct DemoHudSample {
  ZAV_Thread_HUD_Stuff record;
  simulator::TruthSnapshot truth;
  double drawnVerticalSpeedFpm = 0.0;  // the number the HUD shows for the truth
  double copiedAfterS = 0.0;           // from the record's measurement to its copy
};

// One reading of the automation interface and the truth at the same moment.
struct DemoPositionSample {
  bool answered = false;  // the camera was read
  double latitude = 0.0;
  double longitude = 0.0;
  double altitudeFt = 0.0;
  double offByFt = 0.0;          // from the truth, along the surface
  double altitudeOffByFt = 0.0;  // estimate - truth
  simulator::TruthSnapshot truth;
};

// What the table shows every 10 virtual seconds.
struct DemoRow {
  double elapsedS = 0.0;  // since the start
  std::string phase;      // of the stand-in pilot
  simulator::TruthSnapshot truth;
  std::optional<DemoHudSample> latest;  // the last HUD record copied so far
  DemoPositionSample position;
};

// Per quantity: the worst HUD reading error and the readings that had no value.
struct DemoWorst {
  double altitudeFt = 0.0;
  double speedKt = 0.0;
  double headingDeg = 0.0;
  double bankDeg = 0.0;
  double verticalSpeedFpm = 0.0;  // against the number the HUD shows
  double throttle = 0.0;
  int missingAltitude = 0;
  int missingSpeed = 0;
  int missingHeading = 0;
  int missingBank = 0;
  int missingVerticalSpeed = 0;
  int missingThrottle = 0;
  double positionFt = 0.0;          // automation estimate, along the surface
  double positionAltitudeFt = 0.0;  // automation estimate
};

struct DemoResult {
  std::vector<DemoHudSample> samples;  // every HUD record, in order
  std::vector<DemoRow> rows;
  std::vector<int> hudErrors;  // ZAV_ErrorType values the HUD thread posted
  int tornCopies = 0;          // copies that overlapped a write
  bool automationConnected = false;
  double virtualSeconds = 0.0;
  double wallSeconds = 0.0;
  simulator::TruthSnapshot last;

  DemoWorst Worst() const;
};

class DemoFlight {
 public:
  // Options that can't be flown: std::invalid_argument with DemoOptionsProblem's text.
  explicit DemoFlight(DemoOptions options);

  // Flies the whole time; each row goes to onRow (if any) as it is made.
  DemoResult Run(const std::function<void(const DemoRow&)>& onRow = {});

  static constexpr unsigned kPilotMilliseconds = 250;

 private:
  DemoOptions options_;
};

}  // namespace ornavel
