#pragma once
// Two-significant-digit numbers in one 32-bit word, as the gains of the
// command record and the number sliders keep them: the low 16 bits are a
// signed mantissa, the high 16 bits the number of decimal places, and the
// value is mantissa / 10^places. 0.25 is (25, 2); 150 is (99, 0).

#include <cstdint>

std::int32_t ZAV_MakePackedNumber(int mantissa, int places);
std::int32_t ZAV_PackNumber(double value);
double ZAV_UnpackNumber(std::int32_t packed);
int ZAV_GetPackedMantissa(std::int32_t packed);
int ZAV_GetPackedPlaces(std::int32_t packed);
