#include "ZAV_Simulator/Render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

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

// What the ground shows, as an index into the ground's colours: the fields
// first, then the runway's.
constexpr std::size_t kFieldCount = std::size(kFields);
constexpr std::size_t kAsphaltIndex = kFieldCount;
constexpr std::size_t kPaintIndex = kFieldCount + 1;
constexpr std::size_t kGroundCount = kFieldCount + 2;

std::uint32_t Hash(std::int64_t a, std::int64_t b) {
  auto h = static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return static_cast<std::uint32_t>(h);
}

// Runway surface at a point given along and across the runway, or nothing.
bool RunwayColour(const RunwayInView& runway, double along, double across, std::size_t* ground) {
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
  *ground = paint ? kPaintIndex : kAsphaltIndex;
  return true;
}

// The body of SceneSafe, here where the pixel loop can have it inline.
inline platform::COLORREF Safe(int r, int g, int b) {
  r = std::clamp(r, 0, 255);
  b = std::clamp(b, 0, 255);
  g = std::clamp(g, 0, std::min(255, r + b));
  return platform::RGB(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
}

// std::floor to a whole number without the library call; ground cells stay
// far inside the range of the integer.
inline std::int64_t FloorToInt(double v) {
  const auto truncated = static_cast<std::int64_t>(v);
  return static_cast<double>(truncated) > v ? truncated - 1 : truncated;
}

// The pixel of a colour faded the share t towards another.
platform::COLORREF Shaded(Colour from, Colour to, double t) {
  const Colour c = Mix(from, to, t);
  return Safe(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b));
}

// The sky's pixel, given the square of how far up the gradient it is
// (clamped to 1), so that the table below spares the square root.
platform::COLORREF SkyPixel(Colour, Colour, double squaredShare) {
  return Shaded(kSkyLow, kSkyHigh, std::min(1.0, std::sqrt(squaredShare)));
}

// A pixel that moves towards one colour as t grows from 0 to 1, looked up
// instead of worked out. Each channel moves one way only as t grows, so where
// the pixel at both ends of a slice of t is the same, it is the same all
// through; those slices hold their pixel, the few slices where a channel
// steps are worked out.
class ShadeTable {
 public:
  using PixelOf = platform::COLORREF (*)(Colour from, Colour to, double t);

  ShadeTable(Colour from, Colour to, PixelOf pixelOf = Shaded) : from_(from), to_(to), pixelOf_(pixelOf) {
    for (int k = 0; k < kSlices; ++k) {
      const double low = k / static_cast<double>(kSlices);
      const double high = std::nextafter((k + 1) / static_cast<double>(kSlices), 0.0);
      const platform::COLORREF first = pixelOf(from, to, low);
      pixels_[static_cast<std::size_t>(k)] = first == pixelOf(from, to, high) ? first : kStepping;
    }
    pixels_[kSlices] = pixelOf(from, to, 1.0);
  }

  platform::COLORREF At(double t) const {
    if (t >= 0.0 && t <= 1.0) {
      // Exact: the slices' width is a power of two.
      const platform::COLORREF pixel = pixels_[static_cast<std::size_t>(t * kSlices)];
      if (pixel != kStepping) return pixel;
    }
    return pixelOf_(from_, to_, t);
  }

 private:
  static constexpr int kSlices = 4096;
  // No scene pixel has its top byte set.
  static constexpr platform::COLORREF kStepping = 0xFFFFFFFFu;

  Colour from_;
  Colour to_;
  PixelOf pixelOf_;
  std::array<platform::COLORREF, kSlices + 1> pixels_{};
};

struct ShadeTables {
  ShadeTable sky{kSkyLow, kSkyHigh, SkyPixel};
  std::array<ShadeTable, kGroundCount> ground{
      ShadeTable{kFields[0], kHaze}, ShadeTable{kFields[1], kHaze}, ShadeTable{kFields[2], kHaze},
      ShadeTable{kFields[3], kHaze}, ShadeTable{kFields[4], kHaze}, ShadeTable{kFields[5], kHaze},
      ShadeTable{kAsphalt, kHaze},   ShadeTable{kPaint, kHaze}};
};
static_assert(kFieldCount == 6, "one shade table per field colour");

const ShadeTables& Tables() {
  static const ShadeTables tables;
  return tables;
}

}  // namespace

platform::COLORREF SceneRenderer::SceneSafe(int r, int g, int b) { return Safe(r, g, b); }

void SceneRenderer::Render(const HudValues& given, double focalLength, platform::Bitmap& bitmap) const {
  const HudValues values = given.Sanitised();
  const ShadeTables& tables = Tables();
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
  // Per pixel of a row: the ray's length, the gradient's or the haze's
  // share, and for the ground the ray's scale down to it.
  std::vector<double> lengths(static_cast<std::size_t>(std::max(width, 0)));
  std::vector<double> shades(lengths.size());
  std::vector<double> groundScales(lengths.size());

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
    platform::COLORREF* const row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);

    // First the square roots and divisions of the whole row, in loops short
    // and free of dependences between pixels so that many are under way at
    // once; then the colours. The sky is where the ray is not below the
    // horizon; its shade is the square of how far up the gradient (past 1
    // the gradient ends, so it is held there), the ground's is the haze.
    for (int x = 0; x < width; ++x) {
      const double f = f0 + df * x;
      const double r = r0 + dr * x;
      const double u = u0 + du * x;
      lengths[static_cast<std::size_t>(x)] = std::sqrt(f * f + r * r + u * u);
    }
    for (int x = 0; x < width; ++x) {
      const auto i = static_cast<std::size_t>(x);
      const double u = u0 + du * x;
      const double length = lengths[i];
      if (u >= -1e-9 * length) {
        const double elevation = u / length;
        shades[i] = std::min(1.0, std::max(0.0, elevation) * 2.2);
      } else {
        const double t = eye / -u;
        const double distance = t * length;
        groundScales[i] = t;
        shades[i] = distance / (distance + kHazeDistanceFt);
      }
    }
    std::int64_t lastCellNorth = 0;
    std::int64_t lastCellEast = 0;
    std::size_t lastField = Hash(0, 0) % kFieldCount;
    for (int x = 0; x < width; ++x) {
      const auto i = static_cast<std::size_t>(x);
      const double u = u0 + du * x;
      if (u >= -1e-9 * lengths[i]) {
        row[i] = tables.sky.At(shades[i]);
        continue;
      }
      const double t = groundScales[i];
      const double forward = (f0 + df * x) * t;
      const double right = (r0 + dr * x) * t;
      const double north = forward * cosHeading - right * sinHeading;
      const double east = forward * sinHeading + right * cosHeading;
      std::size_t ground = 0;
      bool onRunway = false;
      if (values.runway) {
        const double along = values.runway->alongFt + north * runwayCos + east * runwaySin;
        const double across = values.runway->acrossFt - north * runwaySin + east * runwayCos;
        onRunway = RunwayColour(*values.runway, along, across, &ground);
      }
      if (!onRunway) {
        const double worldNorth = values.northFt + north;
        const double worldEast = values.eastFt + east;
        const std::int64_t cellNorth = FloorToInt(worldNorth * (1.0 / kFieldSizeFt));
        const std::int64_t cellEast = FloorToInt(worldEast * (1.0 / kFieldSizeFt));
        if (cellNorth != lastCellNorth || cellEast != lastCellEast) {  // neighbours mostly share a field
          lastCellNorth = cellNorth;
          lastCellEast = cellEast;
          lastField = Hash(cellNorth, cellEast) % kFieldCount;
        }
        ground = lastField;
      }
      row[i] = tables.ground[ground].At(shades[i]);
    }
  }
}

}  // namespace simulator
