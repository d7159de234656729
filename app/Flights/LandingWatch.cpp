#include "app/Flights/LandingWatch.h"

#include <cmath>

#include "ZAV_Simulator/Host/HudPicture.h"
#include "ZAV_Simulator/Model/Earth.h"

namespace ornavel {

namespace {

// The simulator's wreck is the cause, whatever the place.
void Wrecked(Landing& landing, const simulator::TruthSnapshot& truth) {
  if (truth.crashed) {
    landing.crashed = true;
    landing.crashCause = simulator::CrashCauseName(truth.crashCause);
  }
}

// A touch-down counts on a runway within this much of its ends and sides.
constexpr double kRunwaySlackFt = 1000.0;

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

}  // namespace

const Landing* LandingWatch::Sample(double elapsed, const simulator::TruthSnapshot& truth) {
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
    if ((runway_ = RunwayUnder(terrain, truth, touchdown_)) != nullptr) {
      landing.runway = runway_->name;
      landing.pastThresholdFt = touchdown_.alongFt;
      landing.fromCentrelineFt = touchdown_.acrossFt;
    } else {
      landing.crashed = true;
      landing.crashCause = Landing::kOffTheRunway;
    }
    Wrecked(landing, truth);
    landings_.push_back(landing);
  } else if (rolling_) {
    // A bounce is the same landing, as hard as its hardest contact.
    landings_.back().sinkFpm = truth.landingSinkFpm;
    Wrecked(landings_.back(), truth);
  }
  if (rolling_ && truth.groundSpeedKt < kStoppedKt) {
    rolling_ = false;
    Landing& landing = landings_.back();
    if (runway_ != nullptr) {
      const simulator::Runway::Offset stop = runway_->OffsetOf(simulator::UnitVector(truth.latitude, truth.longitude));
      landing.rollOutFt = stop.alongFt - touchdown_.alongFt;
      landing.stoppedOnRunway =
          stop.alongFt >= 0.0 && stop.alongFt <= runway_->lengthFt && std::abs(stop.acrossFt) <= runway_->widthFt / 2.0;
    }
    return &landing;
  }
  return nullptr;
}

}  // namespace ornavel
