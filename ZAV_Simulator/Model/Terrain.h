#pragma once
// Terrain elevation everywhere on the sphere: gentle rolling country, some
// high ground, and airports levelled flat around their runways, with the
// approaches and departures at both ends kept clear. Smooth and
// deterministic: the same point always has the same elevation.

#include <string_view>
#include <vector>

#include "ZAV_Simulator/Model/Runway.h"
#include "ZAV_Simulator/Model/Vec3.h"

namespace simulator {

class Terrain {
 public:
  // The world the simulator flies in, with its airports: made once, so that
  // what it hands out (runways) lives as long as the program.
  static const Terrain& Earth();
  // A level world (for trials): the same elevation everywhere.
  static Terrain Flat(double elevationFt, std::vector<Runway> runways = {});

  double ElevationFt(Vec3 unit) const;
  double ElevationFt(double latitudeDeg, double longitudeDeg) const;
  // No point is higher than this.
  double HighestElevationFt() const { return highestFt_; }

  // Every runway, each followed by its reciprocal: both ends are usable.
  const std::vector<Runway>& Runways() const { return runways_; }
  // Null when there is no runway of that name (as written: "EGLL 27").
  const Runway* FindRunway(std::string_view name) const;

 private:
  static Terrain MakeEarth();
  struct Wave {
    Vec3 direction;        // unit
    double frequency = 0;  // radians of phase per radian of arc
    double phase = 0;
    double amplitudeFt = 0;
  };
  struct Airfield {
    Runway runway;
    Runway::Centreline centreline;
    double flatAroundFt = 0;  // level ground this far from the runway
    double blendFt = 0;       // then back to the country over this distance
    double reachCos = 0;      // points farther than this (as a cosine) are untouched
  };

  Terrain() = default;
  double NaturalFt(Vec3 unit) const;
  void AddAirfield(const Runway& runway, double flatAroundFt, double blendFt);

  bool flat_ = false;
  double flatElevationFt_ = 0.0;
  std::vector<Wave> country_;
  std::vector<Wave> ranges_;  // where the high ground lies
  std::vector<Wave> ridges_;
  std::vector<Airfield> airfields_;
  std::vector<Runway> runways_;
  double highestFt_ = 0.0;
};

}  // namespace simulator
