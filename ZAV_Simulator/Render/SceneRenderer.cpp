#include "ZAV_Simulator/Render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace simulator {

namespace {

constexpr double kDegrees = 3.141592653589 / 180.0;
constexpr double kFieldSizeFt = 2600.0;
constexpr double kHazeDistanceFt = 40000.0;

struct Colour {
  double r, g, b;
};

Colour Mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Earth tones: each has its green at most red plus blue.
constexpr Colour kFields[] = {
    {92, 108, 52}, {104, 112, 60}, {120, 106, 70}, {84, 100, 48}, {128, 118, 80}, {98, 116, 58},
};
constexpr Colour kHaze{176, 186, 200};
constexpr Colour kSkyHigh{40, 84, 168};
constexpr Colour kSkyLow{150, 178, 214};
constexpr Colour kAsphalt{64, 64, 70};
constexpr Colour kPaint{226, 226, 222};

std::uint32_t Hash(std::int64_t a, std::int64_t b) {
  auto h = static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return static_cast<std::uint32_t>(h);
}

// Runway surface at a point given along and across the runway, or nothing.
bool RunwayColour(const RunwayInView& runway, double along, double across, Colour* colour) {
  const double halfWidth = runway.widthFt / 2;
  if (along < 0 || along > runway.lengthFt || std::abs(across) > halfWidth) {
    return false;
  }
  const double fromEnd = std::min(along, runway.lengthFt - along);
  bool paint = std::abs(across) > halfWidth - 3.0;                           // edge lines
  paint = paint || (std::abs(across) < 1.5 && std::fmod(along, 200.0) < 120.0 && fromEnd > 180.0);  // centreline
  if (fromEnd > 20.0 && fromEnd < 170.0 && std::abs(across) < halfWidth - 8.0) {  // threshold bars
    paint = paint || std::fmod(std::abs(across) + 200.0, 12.0) < 6.0;
  }
  *colour = paint ? kPaint : kAsphalt;
  return true;
}

}  // namespace

platform::COLORREF SceneRenderer::SceneSafe(int r, int g, int b) {
  r = std::clamp(r, 0, 255);
  b = std::clamp(b, 0, 255);
  g = std::clamp(g, 0, std::min(255, r + b));
  return platform::RGB(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
}

void SceneRenderer::Render(const HudValues& given, double focalLength, platform::Bitmap& bitmap) const {
  const HudValues values = given.Sanitised();
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  const double cx = width / 2;
  const double cy = height / 2;
  const double sinBank = std::sin(values.bankDeg * kDegrees);
  const double cosBank = std::cos(values.bankDeg * kDegrees);
  const double sinPitch = std::sin(values.pitchDeg * kDegrees);
  const double cosPitch = std::cos(values.pitchDeg * kDegrees);
  const double sinHeading = std::sin(values.headingDeg * kDegrees);
  const double cosHeading = std::cos(values.headingDeg * kDegrees);
  const double eye = values.heightAboveGroundFt;
  double runwaySin = 0;
  double runwayCos = 1;
  if (values.runway) {
    runwaySin = std::sin(values.runway->headingDeg * kDegrees);
    runwayCos = std::cos(values.runway->headingDeg * kDegrees);
  }
  auto& pixels = bitmap.Pixels();

  for (int y = 0; y < height; ++y) {
    // The ray through a pixel, in the aircraft's frame, is linear in x:
    // forward = focal, right = x - cx, up = cy - y; turned back by the bank
    // and the pitch into the level frame of the heading.
    const double up0 = cy - y;
    auto levelRay = [&](double right, double* f, double* r, double* u) {
      const double rightLevel = right * cosBank + up0 * sinBank;
      const double upBody = -right * sinBank + up0 * cosBank;
      *f = focalLength * cosPitch - upBody * sinPitch;
      *u = focalLength * sinPitch + upBody * cosPitch;
      *r = rightLevel;
    };
    double f0, r0, u0, f1, r1, u1;
    levelRay(-cx, &f0, &r0, &u0);
    levelRay(1.0 - cx, &f1, &r1, &u1);
    const double df = f1 - f0;
    const double dr = r1 - r0;
    const double du = u1 - u0;
    for (int x = 0; x < width; ++x) {
      const double f = f0 + df * x;
      const double r = r0 + dr * x;
      const double u = u0 + du * x;
      const double length = std::sqrt(f * f + r * r + u * u);
      Colour colour;
      if (u >= -1e-9 * length) {
        const double elevation = u / length;
        colour = Mix(kSkyLow, kSkyHigh, std::min(1.0, std::sqrt(std::max(0.0, elevation) * 2.2)));
      } else {
        const double t = eye / -u;
        const double forward = f * t;
        const double right = r * t;
        const double north = forward * cosHeading - right * sinHeading;
        const double east = forward * sinHeading + right * cosHeading;
        const double distance = t * length;
        Colour ground;
        bool onRunway = false;
        if (values.runway) {
          const double along = values.runway->alongFt + north * runwayCos + east * runwaySin;
          const double across = values.runway->acrossFt - north * runwaySin + east * runwayCos;
          onRunway = RunwayColour(*values.runway, along, across, &ground);
        }
        if (!onRunway) {
          const double worldNorth = values.northFt + north;
          const double worldEast = values.eastFt + east;
          const auto cellNorth = static_cast<std::int64_t>(std::floor(worldNorth * (1.0 / kFieldSizeFt)));
          const auto cellEast = static_cast<std::int64_t>(std::floor(worldEast * (1.0 / kFieldSizeFt)));
          ground = kFields[Hash(cellNorth, cellEast) % std::size(kFields)];
        }
        const double haze = distance / (distance + kHazeDistanceFt);
        colour = Mix(ground, kHaze, haze);
      }
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          SceneSafe(static_cast<int>(colour.r), static_cast<int>(colour.g), static_cast<int>(colour.b));
    }
  }
}

}  // namespace simulator
