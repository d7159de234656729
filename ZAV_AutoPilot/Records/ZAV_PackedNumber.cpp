/*
 * Packs doubles into two-significant-digit 32-bit words and unpacks them again.
 */
#include "ZAV_AutoPilot/Records/ZAV_PackedNumber.h"

#include <cmath>

std::int32_t ZAV_MakePackedNumber(int mantissa, int places) {
  // The int16 cast keeps a negative mantissa's two's-complement low half; the places fill the high
  // half.
  const auto low = static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(mantissa)));
  const auto high = static_cast<std::uint32_t>(static_cast<std::uint16_t>(places)) << 16;
  return static_cast<std::int32_t>(high | low);
}

std::int32_t ZAV_PackNumber(double value) {
  double magnitude = std::fabs(value);
  // Written so that a NaN packs as 0 too.
  if (!(magnitude >= 0.000001)) {
    return 0;
  }
  int places = 0;
  // Scales up until two digits are left of the point: 0.25 becomes 25 with 2 places. Values of 10
  // and above keep 0 places and clamp to 99.
  while (magnitude < 10.0) {
    magnitude *= 10.0;
    ++places;
  }
  if (magnitude > 99.0) {
    magnitude = 99.0;
  }
  const int mantissa = static_cast<int>(std::trunc(magnitude + 0.5));
  return ZAV_MakePackedNumber(value < 0.0 ? -mantissa : mantissa, places);
}

int ZAV_GetPackedMantissa(std::int32_t packed) {
  // Casting back to int16 restores the mantissa's sign.
  return static_cast<std::int16_t>(static_cast<std::uint32_t>(packed) & 0xFFFFu);
}

int ZAV_GetPackedPlaces(std::int32_t packed) { return static_cast<int>(static_cast<std::uint32_t>(packed) >> 16); }

double ZAV_UnpackNumber(std::int32_t packed) {
  return ZAV_GetPackedMantissa(packed) / std::pow(10.0, ZAV_GetPackedPlaces(packed));
}
