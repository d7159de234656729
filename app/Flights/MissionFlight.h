#pragma once
// A whole mission flown headless on the simulated clock (FlightLoop): a
// flight plan started as the flight plan dialog starts one, circuits started
// with the "Circuit" button, or the PID tuning with "Tune PID Controllers"
// (each a MissionKind).
// Every touch-down is judged against the simulator's runways from the truth.
// Run() installs its own simulated clock: call it from a thread with no
// clock installed and no platform threads running.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointInfoCStrings.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "app/Flights/FlightOutcome.h"
#include "app/Flights/Landing.h"
#include "app/Flights/ProgramSetup.h"

namespace ornavel {

enum class Mission { Plan, Circuits, Tune };

struct MissionOptions : ProgramSetup {
  Mission mission = Mission::Plan;
  // The plan's rows, as the dialog's plan list holds them (Plan).
  std::vector<ZAV_WaypointInfoCStrings> plan;
  // Circuits to fly (Circuits).
  int circuits = 1;
  // The flight ends after this long whatever happens.
  double maxMinutes = Defaults::kMissionMinutes;
  // The folder the flight's charts go into; empty: none are drawn.
  std::string plotsDir;
};

// What a pilot sees every 10 s.
struct MissionRow {
  double elapsedS = 0.0;
  simulator::TruthSnapshot truth;
  int waypoint = -1;     // the plan's record now flown, -1: none
  int secondsToGo = -1;  // to it, -1: none
  double commandedHeading = 0.0;
  double commandedAltitude = 0.0;
  double commandedSpeed = 0.0;
};

// One trial of the tuning: the test altitude and the gain tried.
struct TuningTrial {
  double elapsedS = 0.0;
  double testAltitudeFt = 0.0;
  double integralGain = 0.0;
};

// What a mission keeps grows with its landings and trials, not with its
// length: rows go to the caller as they come, the samples only for charts.
// The samples for charts only when a folder for them is given.
struct MissionResult : FlightOutcome {
  std::vector<Landing> landings;
  std::vector<double> departureHeadings;  // circuits: the heading flown away on
  std::vector<TuningTrial> trials;
  bool planDone = false;
  bool stopped = false;  // on the ground and still at the end
  bool timedOut = false;

  // The plan flown to its end (or every circuit landed) without a crash,
  // standing still at the end.
  bool Completed(const MissionOptions& options) const;
};

class MissionFlight {
 public:
  explicit MissionFlight(MissionOptions options);

  MissionResult Run(const std::function<void(const MissionRow&)>& onRow = {},
                    const std::function<void(const Landing&)>& onLanding = {});

 private:
  MissionOptions options_;
};

}  // namespace ornavel
