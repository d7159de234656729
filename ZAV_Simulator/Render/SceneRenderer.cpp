#include "ZAV_Simulator/Render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ZAV_Platform/Units/Units.h"

namespace simulator {

namespace {

using platform::kRadiansPerDegreeTwelvePlaces;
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
  auto h =
      static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4Full;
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
  bool paint = std::abs(across) > halfWidth - 3.0;                                                  // edge lines
  paint = paint || (std::abs(across) < 1.5 && std::fmod(along, 200.0) < 120.0 && fromEnd > 180.0);  // centreline
  if (fromEnd > 20.0 && fromEnd < 170.0 && std::abs(across) < halfWidth - 8.0) {                    // threshold bars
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
// instead of worked out. Each channel moves one way only as t grows, so the
// pixel changes at a few steps of t and never comes back: the steps are found
// once, exactly, by halving between neighbouring doubles, and a pixel is the
// one after the last step not above t. Most slices of t have no step inside
// and hold their pixel; in the others counting starts at the slice's first
// step, so only a step or two is compared.
class ShadeTable {
 public:
  using PixelOf = platform::COLORREF (*)(Colour from, Colour to, double t);

  ShadeTable(Colour from, Colour to, PixelOf pixelOf = Shaded) : from_(from), to_(to), pixelOf_(pixelOf) {
    double t = 0.0;
    platform::COLORREF pixel = pixelOf(from, to, t);
    pixels_.push_back(pixel);
    const platform::COLORREF last = pixelOf(from, to, 1.0);
    while (pixel != last) {
      // Non-negative doubles are ordered as their bit patterns.
      std::uint64_t same = std::bit_cast<std::uint64_t>(t);
      std::uint64_t changed = std::bit_cast<std::uint64_t>(1.0);
      while (changed - same > 1) {
        const std::uint64_t middle = same + (changed - same) / 2;
        if (pixelOf(from, to, std::bit_cast<double>(middle)) == pixel) {
          same = middle;
        } else {
          changed = middle;
        }
      }
      t = std::bit_cast<double>(changed);
      pixel = pixelOf(from, to, t);
      steps_.push_back(t);
      pixels_.push_back(pixel);
    }
    steps_.push_back(2.0);  // above every t looked up, so the count needs no end check
    std::size_t step = 0;
    for (int k = 0; k <= kSlices; ++k) {
      const double low = k / static_cast<double>(kSlices);
      while (steps_[step] <= low) ++step;
      const auto slice = static_cast<std::size_t>(k);
      firstStep_[slice] = static_cast<std::uint16_t>(step);
      const bool stepsInside = k < kSlices && steps_[step] < (k + 1) / static_cast<double>(kSlices);
      slices_[slice] = stepsInside ? kStepping : pixels_[step];
    }
  }

  platform::COLORREF At(double t) const {
    if (t >= 0.0 && t <= 1.0) {
      // Exact: the slices' width is a power of two. Through int, which
      // the processor converts to in one instruction.
      const auto slice = static_cast<std::size_t>(static_cast<int>(t * kSlices));
      const platform::COLORREF pixel = slices_[slice];
      if (pixel != kStepping) return pixel;
      std::size_t step = firstStep_[slice];
      while (t >= steps_[step]) ++step;
      return pixels_[step];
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
  std::vector<double> steps_;                             // t where the pixel changes, rising
  std::vector<platform::COLORREF> pixels_;                // the pixel up to each step
  std::array<platform::COLORREF, kSlices + 1> slices_{};  // the slice's one pixel, or kStepping
  std::array<std::uint16_t, kSlices + 1> firstStep_{};
};

struct ShadeTables {
  ShadeTable sky{kSkyLow, kSkyHigh, SkyPixel};
  std::array<ShadeTable, kGroundCount> ground{ShadeTable{kFields[0], kHaze}, ShadeTable{kFields[1], kHaze},
                                              ShadeTable{kFields[2], kHaze}, ShadeTable{kFields[3], kHaze},
                                              ShadeTable{kFields[4], kHaze}, ShadeTable{kFields[5], kHaze},
                                              ShadeTable{kAsphalt, kHaze},   ShadeTable{kPaint, kHaze}};
};
static_assert(kFieldCount == 6, "one shade table per field colour");

const ShadeTables& Tables() {
  static const ShadeTables tables;
  return tables;
}

#if defined(__SSE2__)
// Each lane from a where the mask is set, else from b.
inline __m128d Pick(__m128d mask, __m128d a, __m128d b) {
  return _mm_or_pd(_mm_and_pd(mask, a), _mm_andnot_pd(mask, b));
}
#endif

}  // namespace

platform::COLORREF SceneRenderer::SceneSafe(int r, int g, int b) { return Safe(r, g, b); }

void SceneRenderer::Render(const HudValues& values, double focalLength, platform::Bitmap& bitmap) const {
  Render(values, focalLength, bitmap, platform::RECT{0, 0, bitmap.Width(), bitmap.Height()});
}

void SceneRenderer::Render(const HudValues& given, double focalLength, platform::Bitmap& bitmap,
                           const platform::RECT& area) const {
  const HudValues values = given.Sanitised();
  const ShadeTables& tables = Tables();
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  const double cx = width / 2;
  const double cy = height / 2;
  const double sinBank = std::sin(values.bankDeg * kRadiansPerDegreeTwelvePlaces);
  const double cosBank = std::cos(values.bankDeg * kRadiansPerDegreeTwelvePlaces);
  const double sinPitch = std::sin(values.pitchDeg * kRadiansPerDegreeTwelvePlaces);
  const double cosPitch = std::cos(values.pitchDeg * kRadiansPerDegreeTwelvePlaces);
  const double sinHeading = std::sin(values.headingDeg * kRadiansPerDegreeTwelvePlaces);
  const double cosHeading = std::cos(values.headingDeg * kRadiansPerDegreeTwelvePlaces);
  const double eye = values.heightAboveGroundFt;
  double runwaySin = 0;
  double runwayCos = 1;
  if (values.runway) {
    runwaySin = std::sin(values.runway->headingDeg * kRadiansPerDegreeTwelvePlaces);
    runwayCos = std::cos(values.runway->headingDeg * kRadiansPerDegreeTwelvePlaces);
  }
  // Every pixel's colour comes from its own ray alone (the field cache
  // below only spares recomputing the same cell), so a part of the picture
  // is painted exactly as the whole has it.
  const int x0 = std::max(area.left, 0);
  const int x1 = std::min(area.right, width);
  const int y0 = std::max(area.top, 0);
  const int y1 = std::min(area.bottom, height);
  auto& pixels = bitmap.Pixels();
  // Per pixel of a row of the area: sky or ground, the gradient's or the
  // haze's share, and for the ground the ray's scale down to it.
  // Kept by the thread: a picture is painted in many small parts.
  const auto areaWidth = static_cast<std::size_t>(std::max(x1 - x0, 0));
  thread_local std::vector<std::uint8_t> skies;
  thread_local std::vector<double> shades;
  thread_local std::vector<double> groundScales;
  skies.resize(std::max(skies.size(), areaWidth));
  shades.resize(std::max(shades.size(), areaWidth));
  groundScales.resize(std::max(groundScales.size(), areaWidth));

  for (int y = y0; y < y1; ++y) {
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

    // First the square roots and divisions of the whole row, free of
    // dependences between pixels, two at a time where the processor can;
    // then the colours. The sky is where the ray is not below the horizon;
    // its shade is the square of how far up the gradient (past 1 the
    // gradient ends, so it is held there), the ground's is the haze.
    int x = x0;
#if defined(__SSE2__)
    {
      const __m128d f0s = _mm_set1_pd(f0), r0s = _mm_set1_pd(r0), u0s = _mm_set1_pd(u0);
      const __m128d dfs = _mm_set1_pd(df), drs = _mm_set1_pd(dr), dus = _mm_set1_pd(du);
      const __m128d zero = _mm_setzero_pd();
      const __m128d one = _mm_set1_pd(1.0);
      const __m128d signBit = _mm_set1_pd(-0.0);
      const __m128d eyes = _mm_set1_pd(eye);
      const __m128d haze = _mm_set1_pd(kHazeDistanceFt);
      for (; x + 1 < x1; x += 2) {
        // The same operations in the same order as the single pixel below,
        // so each lane's result is the same to the bit.
        const __m128d xs = _mm_set_pd(x + 1, x);
        const __m128d f = _mm_add_pd(f0s, _mm_mul_pd(dfs, xs));
        const __m128d r = _mm_add_pd(r0s, _mm_mul_pd(drs, xs));
        const __m128d u = _mm_add_pd(u0s, _mm_mul_pd(dus, xs));
        const __m128d length =
            _mm_sqrt_pd(_mm_add_pd(_mm_add_pd(_mm_mul_pd(f, f), _mm_mul_pd(r, r)), _mm_mul_pd(u, u)));
        const __m128d sky = _mm_cmpge_pd(u, _mm_mul_pd(_mm_set1_pd(-1e-9), length));
        // One division serves both: the elevation u / length for the sky,
        // the scale eye / -u for the ground.
        const __m128d quotient = _mm_div_pd(Pick(sky, u, eyes), Pick(sky, length, _mm_xor_pd(u, signBit)));
        const __m128d skyShade = _mm_min_pd(_mm_mul_pd(_mm_max_pd(quotient, zero), _mm_set1_pd(2.2)), one);
        const int skyLanes = _mm_movemask_pd(sky);
        __m128d shade = skyShade;
        if (skyLanes != 3) {
          const __m128d distance = _mm_mul_pd(quotient, length);
          shade = Pick(sky, skyShade, _mm_div_pd(distance, _mm_add_pd(distance, haze)));
        }
        const auto i = static_cast<std::size_t>(x - x0);
        _mm_storeu_pd(&shades[i], shade);
        _mm_storeu_pd(&groundScales[i], quotient);
        skies[i] = static_cast<std::uint8_t>(skyLanes & 1);
        skies[i + 1] = static_cast<std::uint8_t>(skyLanes >> 1);
      }
    }
#endif
    for (; x < x1; ++x) {
      const auto i = static_cast<std::size_t>(x - x0);
      const double f = f0 + df * x;
      const double r = r0 + dr * x;
      const double u = u0 + du * x;
      const double length = std::sqrt(f * f + r * r + u * u);
      skies[i] = u >= -1e-9 * length;
      if (skies[i]) {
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
    for (x = x0; x < x1; ++x) {
      const auto i = static_cast<std::size_t>(x - x0);
      if (skies[i]) {
        row[x] = tables.sky.At(shades[i]);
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
      row[x] = tables.ground[ground].At(shades[i]);
    }
  }
}

}  // namespace simulator
