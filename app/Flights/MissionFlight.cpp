#include "app/Flights/MissionFlight.h"

#include <chrono>
#include <cstdint>
#include <cmath>
#include <utility>

#include "ZAV_AutoPilot/FlightPlan/ZAV_NewFlightPlanMessage.h"
#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointsInfo.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Simulator/Host/HudPicture.h"
#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Terrain.h"
#include "app/Flights/FlightSampler.h"

namespace ornavel {

namespace {

// A touch-down counts on a runway within this much of its ends and sides.
constexpr double kRunwaySlackFt = 1000.0;
constexpr double kStoppedKt = 1.0;

// The runway a point lies on, taken along the aircraft's track: the one it
// is nearest the centreline of, among those it is beside or on.
const simulator::Runway* RunwayUnder(const simulator::Terrain& terrain, const simulator::TruthSnapshot& truth,
                                     simulator::Runway::Offset& offset) {
  const simulator::Runway* best = nullptr;
  const simulator::Vec3 at = simulator::UnitVector(truth.latitude, truth.longitude);
  for (const simulator::Runway& runway : terrain.Runways()) {
    if (std::abs(simulator::WrapDegrees180(runway.headingDeg - truth.headingDeg)) > 90.0) {
      continue;
    }
    const simulator::Runway::Offset o = runway.OffsetOf(at);
    if (o.alongFt < -kRunwaySlackFt || o.alongFt > runway.lengthFt + kRunwaySlackFt ||
        std::abs(o.acrossFt) > kRunwaySlackFt) {
      continue;
    }
    if (best == nullptr || std::abs(o.acrossFt) < std::abs(offset.acrossFt)) {
      best = &runway;
      offset = o;
    }
  }
  return best;
}

// Watches the truth for touch-downs and the roll-outs after them.
class LandingWatch {
 public:
  explicit LandingWatch(std::vector<Landing>& landings) : landings_(landings) {}

  // Gives the landing that has just been completed (stopped), if any.
  const Landing* Sample(double elapsed, const simulator::TruthSnapshot& truth) {
    const simulator::Terrain& terrain = simulator::Terrain::Earth();
    if (!truth.onGround) {
      return nullptr;
    }
    if (truth.landings != landingsSeen_) {
      landingsSeen_ = truth.landings;
      rolling_ = true;
      Landing landing;
      landing.elapsedS = elapsed;
      landing.sinkFpm = truth.landingSinkFpm;
      landing.bankDeg = truth.bankDeg;
      landing.speedKt = simulator::SpeedShownKt(truth);
      landing.crashed = truth.crashed;
      if ((runway_ = RunwayUnder(terrain, truth, touchdown_)) != nullptr) {
        landing.runway = runway_->name;
        landing.pastThresholdFt = touchdown_.alongFt;
        landing.fromCentrelineFt = touchdown_.acrossFt;
      }
      landings_.push_back(landing);
    } else if (rolling_) {
      // A bounce is the same landing, as hard as its hardest contact.
      landings_.back().sinkFpm = truth.landingSinkFpm;
      landings_.back().crashed = truth.crashed;
    }
    if (rolling_ && truth.groundSpeedKt < kStoppedKt) {
      rolling_ = false;
      Landing& landing = landings_.back();
      if (runway_ != nullptr) {
        const simulator::Runway::Offset stop =
            runway_->OffsetOf(simulator::UnitVector(truth.latitude, truth.longitude));
        landing.rollOutFt = stop.alongFt - touchdown_.alongFt;
        landing.stoppedOnRunway = stop.alongFt >= 0.0 && stop.alongFt <= runway_->lengthFt &&
                                  std::abs(stop.acrossFt) <= runway_->widthFt / 2.0;
      }
      return &landing;
    }
    return nullptr;
  }

 private:
  std::vector<Landing>& landings_;
  std::uint32_t landingsSeen_ = 0;
  bool rolling_ = false;  // a landing not yet stopped
  const simulator::Runway* runway_ = nullptr;
  simulator::Runway::Offset touchdown_;
};

bool Stopped(const simulator::TruthSnapshot& truth) { return truth.onGround && truth.groundSpeedKt < kStoppedKt; }

}  // namespace

bool MissionResult::Completed(const MissionOptions& options) const {
  if (crashed || disengaged) {
    return false;
  }
  switch (options.mission) {
    case Mission::Plan:
      return planDone && stopped;
    case Mission::Circuits: {
      // In a row, without incident: every one stopped on the runway.
      int onRunway = 0;
      for (const Landing& landing : landings) onRunway += landing.stoppedOnRunway ? 1 : 0;
      return onRunway >= options.circuits && onRunway == static_cast<int>(landings.size());
    }
    case Mission::Tune:
      return !trials.empty() && landings.empty();  // flown in the air throughout
  }
  return false;
}

MissionFlight::MissionFlight(MissionOptions options) : options_(std::move(options)) {}

MissionResult MissionFlight::Run(const std::function<void(const MissionRow&)>& onRow,
                                 const std::function<void(const Landing&)>& onLanding) {
  const auto wallStart = std::chrono::steady_clock::now();
  MissionResult result;
  {
    platform::SimulatedClock clock;
    platform::ScopedClock scope(clock);
    HeadlessProgram program(options_);
    simulator::SimulatorHost& host = program.Host();
    ZAV_MainParent_Dialog& mainWindow = program.MainWindow();

    switch (options_.mission) {
      case Mission::Plan:
        // As the flight plan dialog starts a plan: the list, then the start.
        ZAV_PostNewFlightPlanToWindow(mainWindow.GetSafeHwnd(), ZAV_WaypointsInfo::ZAV_Build(options_.plan));
        mainWindow.PostMessage(ZAV_MSG_START_FLIGHTPLAN, 0, 0);
        break;
      case Mission::Circuits:
        // The autopilot engaged first: its sequences run only in its steps.
        program.Panel().ZAV_SetEngaged(true);
        program.Panel().ZAV_SetCircuit(true);
        break;
      case Mission::Tune:
        // The tuning holds speed and heading at whatever the panel has: as a
        // pilot would, set them to the start's first.
        if (options_.air) {
          ZAV_NormalView_Panel& panel = program.Panel();
          panel.ZAV_EnterSpeed(static_cast<int>(std::lround(options_.air->airspeedKt)));
          panel.ZAV_SetSpeedHeld(true);
          panel.ZAV_EnterHeading(static_cast<int>(std::lround(options_.air->headingDeg)) % 360);
          panel.ZAV_SetHeadingHeld(true);
        }
        program.Panel().ZAV_SetEngaged(true);
        mainWindow.PostMessage(ZAV_MSG_TOGGLE, ZAV_ID_TUNE_PID, 1);
        break;
    }

    LandingWatch landings(result.landings);
    const bool charted = !options_.plotsDir.empty();
    FlightSampler sampler(simulator::Terrain::Earth());
    if (options_.mission == Mission::Plan) {
      sampler.Plan(options_.plan);
    }
    bool wasOnGround = host.Observe().onGround;
    bool awaitingDeparture = false;
    double departureRunwayHeading = 0.0;
    double lastGain = 0.0;
    double lastTestAltitude = 0.0;
    double nextRowS = kRowSeconds;
    int circuitsLanded = 0;
    const double durationS = options_.maxMinutes * 60.0;
    program.FlyWhile(kSampleMilliseconds, [&](double elapsed) {
      const simulator::TruthSnapshot truth = host.Observe();
      const ZAV_AutopilotCommand& command = mainWindow.ZAV_GetCommand();
      result.crashed = result.crashed || truth.crashed;
      result.planDone = program.Watched().planDone;
      if (charted) {
        sampler.Sample(elapsed, truth,
                       FlightSampler::Held(command, mainWindow.ZAV_GetFlightStatus(), program.Watched().statusRecords > 0));
      }
      const std::size_t landingsBefore = result.landings.size();
      const Landing* landed = landings.Sample(elapsed, truth);
      if (charted && result.landings.size() > landingsBefore) {
        sampler.Landed(result.landings.back().runway);
      }
      if (landed != nullptr) {
        ++circuitsLanded;
        if (onLanding) onLanding(*landed);
      }
      const double commandedHeading = command.ZAV_HeadingCommanded().ZAV_GetTheValue();
      // A circuit's departure: the first heading commanded after a lift-off
      // other than the runway's, flown on from 500 ft.
      if (wasOnGround && !truth.onGround) {
        awaitingDeparture = true;
        departureRunwayHeading = commandedHeading;
      }
      wasOnGround = truth.onGround;
      if (awaitingDeparture && options_.mission == Mission::Circuits &&
          std::abs(simulator::WrapDegrees180(commandedHeading - departureRunwayHeading)) > 1.0) {
        result.departureHeadings.push_back(commandedHeading);
        awaitingDeparture = false;
      }
      // A trial: the vertical-speed controller's gains set with no first gain.
      const double gain = command.ZAV_GetGainValue(ZAV_CONTROLLER_VERTICALSPEED, 1);
      const double testAltitude = command.ZAV_AltitudeCommanded().ZAV_GetTheValue();
      if (options_.mission == Mission::Tune && command.ZAV_TuningFlag().ZAV_GetTheValue() &&
          command.ZAV_GetGainValue(ZAV_CONTROLLER_VERTICALSPEED, 0) == 0.0 &&
          (gain != lastGain || testAltitude != lastTestAltitude)) {
        result.trials.push_back({elapsed, testAltitude, gain});
        lastGain = gain;
        lastTestAltitude = testAltitude;
      }
      const bool timeUp = elapsed >= durationS - 1e-6;
      bool done = timeUp || (result.crashed && Stopped(truth));
      switch (options_.mission) {
        case Mission::Plan:
          done = done || (result.planDone && Stopped(truth));
          break;
        case Mission::Circuits:
          done = done || (circuitsLanded >= options_.circuits && Stopped(truth));
          break;
        case Mission::Tune:
          break;
      }
      if (elapsed >= nextRowS - 1e-6 || done) {
        if (onRow) {
          onRow({elapsed, truth, program.Watched().currentWaypoint, program.Watched().secondsToGo, commandedHeading,
                 command.ZAV_AltitudeCommanded().ZAV_GetTheValue(), command.ZAV_SpeedCommanded().ZAV_GetTheValue()});
        }
        nextRowS += kRowSeconds;
      }
      result.timedOut = timeUp && !done;
      result.stopped = Stopped(truth);
      result.virtualSeconds = elapsed;
      result.last = truth;
      return !done;
    });
    result.timedOut = result.virtualSeconds >= durationS - 1e-6 && !result.Completed(options_);
    result.handoffs = clock.Handoffs();
    result.statusRecords = program.Watched().statusRecords;
    result.disengaged = program.Watched().errors > 0;
    result.samples = sampler.Samples();
    result.faults = FaultOutcome::Of(program);
    if (options_.mission == Mission::Circuits) {
      program.Panel().ZAV_SetCircuit(false);
    }
  }
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return result;
}

}  // namespace ornavel
