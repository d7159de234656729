/*
 * Checks the packed-number format: ZAV_PackNumber rounds a double to two significant digits and
 * stores a signed mantissa (-99..99) in the low 16 bits and a count of decimal places (0..7) in
 * the high 16 bits. ZAV_UnpackNumber returns mantissa / 10^places. Values too large to fit
 * saturate to 99 with no places, values too small become 0, and NaN packs as 0.
 */
#include "ZAV_AutoPilot/Records/ZAV_PackedNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct PackCase {
  double value;
  int mantissa;
  int places;
};

// Worked cases: -3.14159 becomes -31 with 1 place, 99.6 stays 99 rather than rounding up to 100,
// and 5.0 is normalized to 50 with 1 place.
TEST(ZAV_PackedNumber, PacksToTwoSignificantDigits) {
  const PackCase cases[] = {
      {0.25, 25, 2},     {150.0, 99, 0},   {-3.14159, -31, 1}, {0.0, 0, 0},   {0.0000009, 0, 0}, {-0.0000009, 0, 0},
      {0.000001, 10, 7}, {-1.183, -12, 1}, {99.6, 99, 0},      {9.96, 99, 1}, {-0.0001, -10, 5}, {-0.00001, -10, 6},
      {-0.003, -30, 4},  {99.0, 99, 0},    {10.0, 10, 0},      {5.0, 50, 1},  {1e300, 99, 0},
  };
  for (const PackCase& c : cases) {
    const std::int32_t packed = ZAV_PackNumber(c.value);
    EXPECT_EQ(ZAV_GetPackedMantissa(packed), c.mantissa) << c.value;
    EXPECT_EQ(ZAV_GetPackedPlaces(packed), c.places) << c.value;
  }
}

TEST(ZAV_PackedNumber, LowWordIsTheSignedMantissaHighWordThePlaces) {
  EXPECT_EQ(ZAV_PackNumber(0.25), (2 << 16) | 25);
  // -31 as a 16-bit two's-complement word is 0xFFE1.
  EXPECT_EQ(ZAV_PackNumber(-3.14159), (1 << 16) | 0xFFE1);
  EXPECT_EQ(ZAV_MakePackedNumber(-31, 1), ZAV_PackNumber(-3.14159));
}

TEST(ZAV_PackedNumber, EveryTwoDigitValueSurvivesARoundTrip) {
  for (int places = 0; places <= 7; ++places) {
    for (int mantissa = -99; mantissa <= 99; ++mantissa) {
      const std::int32_t packed = ZAV_MakePackedNumber(mantissa, places);
      const double value = ZAV_UnpackNumber(packed);
      EXPECT_DOUBLE_EQ(value, mantissa / std::pow(10.0, places));
      // Mantissas of one digit are not in normal form: 5 with 0 places repacks as 50 with 1 place,
      // so only two-digit mantissas come back bit for bit.
      if (std::abs(mantissa) >= 10) {
        EXPECT_EQ(ZAV_PackNumber(value), packed) << mantissa << "e-" << places;
      }
    }
  }
}

TEST(ZAV_PackedNumber, NotANumberPacksAsZero) {
  EXPECT_EQ(ZAV_PackNumber(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
