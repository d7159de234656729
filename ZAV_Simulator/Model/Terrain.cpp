#include "ZAV_Simulator/Model/Terrain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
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

// Approaches and departures: the ground is no higher than the field for
// kLevelPastEndFt beyond either end, then stays under a 2 degree slope, so a
// 3 degree glide path over the threshold at 50 ft is 300 ft clear of it from
// where it is 300 ft up.
constexpr double kLevelPastEndFt = 5000.0;
constexpr double kClearSlope = 0.035;
// Beyond this the funnel rises steeply; it has left all ground behind well
// before the airfield's reach.
constexpr double kFunnelFt = 15.0 * kFeetPerNauticalMile;
constexpr double kFunnelReachFt = 20.0 * kFeetPerNauticalMile;
// Ceilings meet the ground over this band, narrower near the level ground so
// that the ground leaves it without a step.
constexpr double kCeilingBandFt = 200.0;
constexpr double kCeilingBandPerFt = 0.1;

// The airfields: one end of each runway (its reciprocal is added too), with
// approximately real thresholds, elevations, true headings and lengths; the
// level ground about it and how far the country takes to come back. Around
// Denver the country comes back slowly: the airfields stand on a high plain.
struct AirfieldRow {
  const char* name;
  double latitude;   // threshold, degrees
  double longitude;  // threshold, degrees
  double elevationFt;
  double headingDeg;  // true
  double lengthFt;
  double widthFt;
  double flatAroundFt;
  double blendFt;
};
constexpr AirfieldRow kAirfields[] = {
    {"EGLL 27", 51.4775, -0.4617, 83.0, 270.0, 12000.0, 150.0, 3000.0, 30000.0},
    {"KDEN 35", 39.8500, -104.6700, 5330.0, 355.0, 12000.0, 150.0, 4000.0, 150000.0},
    {"KSFO 28", 37.6115, -122.3580, 13.0, 298.0, 11800.0, 200.0, 3000.0, 25000.0},
    {"ENSB 28", 78.2461, 15.4656, 88.0, 280.0, 7600.0, 150.0, 3000.0, 25000.0},
    {"NFFN 20", -17.7550, 177.4430, 59.0, 200.0, 10700.0, 150.0, 3000.0, 25000.0},
    // Around London.
    {"EGKK 08", 51.1448, -0.2110, 202.0, 77.6, 10879.0, 150.0, 3000.0, 25000.0},
    {"EGLF 06", 51.2706, -0.7920, 238.0, 63.0, 8005.0, 150.0, 3000.0, 25000.0},
    {"EGWU 07", 51.5508, -0.4300, 124.0, 73.0, 5535.0, 150.0, 3000.0, 25000.0},
    {"EGTF 06", 51.3464, -0.5641, 80.0, 63.0, 2667.0, 60.0, 3000.0, 25000.0},
    {"EGLC 09", 51.5057, 0.0444, 19.0, 93.0, 4948.0, 100.0, 3000.0, 25000.0},
    // Around Denver.
    {"KAPA 35", 39.5565, -104.8455, 5885.0, 356.0, 10000.0, 100.0, 3000.0, 150000.0},
    {"KBJC 30", 39.9026, -105.1033, 5673.0, 300.0, 9000.0, 100.0, 3000.0, 150000.0},
    {"KCFO 35", 39.7743, -104.5380, 5512.0, 358.0, 8000.0, 100.0, 3000.0, 150000.0},
};
// Room for the funnels of every airfield at one point.
constexpr std::size_t kAirfieldCount = std::size(kAirfields);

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

const Terrain& Terrain::Earth() {
  static const Terrain earth = MakeEarth();
  return earth;
}

Terrain Terrain::MakeEarth() {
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
  const std::pair<double, double> octaves[] = {{900, 450}, {300, 250}, {100, 140}, {35, 70},
                                               {12, 30},   {4, 12},    {1.5, 5}};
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

  for (const AirfieldRow& row : kAirfields) {
    const Runway runway{row.name,       row.latitude, row.longitude, row.elevationFt,
                        row.headingDeg, row.lengthFt, row.widthFt};
    terrain.AddAirfield(runway, row.flatAroundFt, row.blendFt);
  }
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
  airfields_.push_back(
      {runway, runway.CentrelineFrame(), flatAroundFt, blendFt, std::cos(std::min(reachFt / kEarthRadiusFt, kPi))});
  runways_.push_back(runway);
  runways_.push_back(runway.Reciprocal());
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
  // Each airfield in reach pulls the ground towards its elevation, the more
  // the nearer: weights level / (1 - level), so that one alone makes
  // level * field + (1 - level) * country, and on its level ground it alone counts.
  struct Funnel {
    const Airfield* field;
    Runway::Offset offset;
    double pastEndFt;
    double beyondFlatFt;
  };
  std::array<Funnel, kAirfieldCount> funnels;
  std::size_t funnelCount = 0;
  const Airfield* levelledBy = nullptr;
  double weights = 0.0;
  double weightedFt = 0.0;
  for (const Airfield& field : airfields_) {
    if (Dot(unit, field.centreline.threshold) < field.reachCos) {
      continue;
    }
    const Runway::Offset offset = field.centreline.OffsetOf(unit);
    const double pastEnd = std::max(-offset.alongFt, offset.alongFt - field.runway.lengthFt);
    const double beyondEnds = std::max(0.0, pastEnd - field.flatAroundFt);
    const double beside = std::max(0.0, std::abs(offset.acrossFt) - field.flatAroundFt);
    const double level = 1.0 - Smoothstep(0.0, field.blendFt, std::hypot(beyondEnds, beside));
    if (level >= 1.0) {
      if (levelledBy == nullptr) {
        levelledBy = &field;
      }
    } else if (level > 0.0) {
      const double weight = level / (1.0 - level);
      weights += weight;
      weightedFt += weight * field.runway.elevationFt;
    }
    if (beyondEnds > 0.0 && funnelCount < funnels.size()) {
      funnels[funnelCount++] = {&field, offset, pastEnd, beyondEnds};
    }
  }
  double elevation =
      levelledBy != nullptr ? levelledBy->runway.elevationFt : (NaturalFt(unit) + weightedFt) / (1.0 + weights);
  // Approaches and departures: a ceiling along the extended centreline,
  // rising steeply to the sides of a widening funnel.
  for (std::size_t n = 0; n < funnelCount; ++n) {
    const Funnel& f = funnels[n];
    const double width = 3000.0 + 0.15 * f.beyondFlatFt;
    const double ceiling = f.field->runway.elevationFt + kClearSlope * std::max(0.0, f.pastEndFt - kLevelPastEndFt) +
                           0.5 * std::max(0.0, std::abs(f.offset.acrossFt) - width) +
                           0.5 * std::max(0.0, f.beyondFlatFt - kFunnelFt);
    elevation = SmoothMin(elevation, ceiling, std::min(kCeilingBandFt, kCeilingBandPerFt * f.beyondFlatFt));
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
