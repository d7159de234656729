#include "ZAV_Simulator/Model/Terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "ZAV_Simulator/Model/Earth.h"

namespace simulator {

namespace {

// A fixed generator, so that the world is the same on every machine and run.
class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  double Unit() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
  }

 private:
  std::uint64_t state_;
};

constexpr double kBaseElevationFt = 900.0;
constexpr double kLowestBeforeSeaFt = 50.0;

constexpr double kClearSlope = 0.035;
// Beyond this the funnel rises steeply; it has left all ground behind well
// before the airfield's reach.
constexpr double kFunnelFt = 15.0 * kFeetPerNauticalMile;
constexpr double kFunnelReachFt = 20.0 * kFeetPerNauticalMile;

// The smaller of two values, rounded over a band of k so the ground stays smooth.
double SmoothMin(double a, double b, double k) {
  const double h = std::max(k - std::abs(a - b), 0.0) / k;
  return std::min(a, b) - h * h * k / 4.0;
}

double Smoothstep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}


}  // namespace

Terrain Terrain::Earth() {
  Terrain terrain;
  SplitMix random(20902231);
  auto makeWaves = [&random](std::vector<Wave>& waves, double wavelengthNm, double amplitudeFt, int count) {
    for (int i = 0; i < count; ++i) {
      const double z = 2.0 * random.Unit() - 1.0;
      const double angle = 2.0 * kPi * random.Unit();
      const double horizontal = std::sqrt(1.0 - z * z);
      const Vec3 direction{horizontal * std::cos(angle), horizontal * std::sin(angle), z};
      const double frequency = 2.0 * kPi * kEarthRadiusFt / (wavelengthNm * kFeetPerNauticalMile);
      waves.push_back({direction, frequency, 2.0 * kPi * random.Unit(), amplitudeFt});
    }
  };
  // Rolling country: long gentle swells down to small hills.
  const std::pair<double, double> octaves[] = {{900, 450}, {300, 250}, {100, 140}, {35, 70}, {12, 30}, {4, 12}, {1.5, 5}};
  double countryTop = kBaseElevationFt;
  for (const auto& [wavelength, amplitude] : octaves) {
    makeWaves(terrain.country_, wavelength, amplitude, 3);
    countryTop += 3 * amplitude;
  }
  makeWaves(terrain.ranges_, 1500, 1.0 / 3.0, 3);
  makeWaves(terrain.ridges_, 60, 0.5, 2);
  makeWaves(terrain.ridges_, 22, 0.5, 2);
  constexpr double kMountainBaseFt = 2500.0;
  constexpr double kRidgeFt = 3000.0;
  terrain.highestFt_ = countryTop + kMountainBaseFt + 4 * kRidgeFt * 0.5;

  terrain.AddAirfield({"EGLL 27", 51.4775, -0.4617, 83.0, 270.0, 12000.0, 150.0}, 3000.0, 30000.0);
  terrain.AddAirfield({"KDEN 35", 39.8500, -104.6700, 5330.0, 355.0, 12000.0, 150.0}, 4000.0, 150000.0);
  terrain.AddAirfield({"KSFO 28", 37.6115, -122.3580, 13.0, 298.0, 11800.0, 200.0}, 3000.0, 25000.0);
  terrain.AddAirfield({"ENSB 28", 78.2461, 15.4656, 88.0, 280.0, 7600.0, 150.0}, 3000.0, 25000.0);
  terrain.AddAirfield({"NFFN 20", -17.7550, 177.4430, 59.0, 200.0, 10700.0, 150.0}, 3000.0, 25000.0);
  for (const Airfield& field : terrain.airfields_) {
    terrain.highestFt_ = std::max(terrain.highestFt_, field.runway.elevationFt);
  }
  return terrain;
}

Terrain Terrain::Flat(double elevationFt, std::vector<Runway> runways) {
  Terrain terrain;
  terrain.flat_ = true;
  terrain.flatElevationFt_ = elevationFt;
  terrain.highestFt_ = elevationFt;
  terrain.runways_ = std::move(runways);
  return terrain;
}

void Terrain::AddAirfield(const Runway& runway, double flatAroundFt, double blendFt) {
  const double reachFt = runway.lengthFt + flatAroundFt + std::max(blendFt, kFunnelReachFt) + 1000.0;
  airfields_.push_back({runway, flatAroundFt, blendFt, std::cos(std::min(reachFt / kEarthRadiusFt, kPi))});
  runways_.push_back(runway);
}

double Terrain::NaturalFt(Vec3 unit) const {
  double country = kBaseElevationFt;
  for (const Wave& wave : country_) {
    country += wave.amplitudeFt * std::sin(wave.frequency * Dot(unit, wave.direction) + wave.phase);
  }
  double range = 0.0;
  for (const Wave& wave : ranges_) {
    range += wave.amplitudeFt * std::sin(wave.frequency * Dot(unit, wave.direction) + wave.phase);
  }
  const double mountains = Smoothstep(0.3, 0.7, range);
  if (mountains > 0.0) {
    double ridges = 0.0;
    for (const Wave& wave : ridges_) {
      const double s = 0.5 + 0.5 * std::sin(wave.frequency * Dot(unit, wave.direction) + wave.phase);
      ridges += wave.amplitudeFt * s * s;
    }
    country += mountains * (2500.0 + 3000.0 * ridges);
  }
  // Low ground runs smoothly down towards the sea but never below it.
  if (country < kLowestBeforeSeaFt) {
    country = kLowestBeforeSeaFt * std::exp((country - kLowestBeforeSeaFt) / kLowestBeforeSeaFt);
  }
  return country;
}

double Terrain::ElevationFt(Vec3 unit) const {
  if (flat_) {
    return flatElevationFt_;
  }
  double elevation = NaturalFt(unit);
  for (const Airfield& field : airfields_) {
    const Vec3 threshold = field.runway.Threshold();
    if (Dot(unit, threshold) < field.reachCos) {
      continue;
    }
    const Runway::Offset offset = field.runway.OffsetOf(unit);
    const double beyondEnds =
        std::max({0.0, -offset.alongFt - field.flatAroundFt, offset.alongFt - field.runway.lengthFt - field.flatAroundFt});
    const double beside = std::max(0.0, std::abs(offset.acrossFt) - field.flatAroundFt);
    const double distance = std::hypot(beyondEnds, beside);
    const double level = 1.0 - Smoothstep(0.0, field.blendFt, distance);
    elevation = level * field.runway.elevationFt + (1.0 - level) * elevation;
    // Approaches and departures: under a 2 degree slope from the level
    // ground along the extended centreline (the glide path is 3 degrees),
    // rising steeply to the sides of a widening funnel.
    if (beyondEnds > 0.0) {
      const double funnel = 3000.0 + 0.15 * beyondEnds;
      const double ceiling = field.runway.elevationFt + kClearSlope * beyondEnds +
                             0.5 * std::max(0.0, std::abs(offset.acrossFt) - funnel) +
                             0.5 * std::max(0.0, beyondEnds - kFunnelFt);
      elevation = SmoothMin(elevation, ceiling, 200.0);
    }
  }
  return elevation;
}

double Terrain::ElevationFt(double latitudeDeg, double longitudeDeg) const {
  return ElevationFt(UnitVector(latitudeDeg, longitudeDeg));
}

const Runway* Terrain::FindRunway(std::string_view name) const {
  for (const Runway& runway : runways_) {
    if (runway.name == name) {
      return &runway;
    }
  }
  return nullptr;
}

}  // namespace simulator
