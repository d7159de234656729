/*
 * Implements the sscanf-like reader. Each read moves ZAV_Position past what it consumes and leaves
 * it where it stopped, even on failure, for the next call. Numbers are located by hand, then
 * converted with from_chars, which ignores the locale, and the sign is applied afterwards.
 */
#include "ZAV_AutoPilot/FlightPlan/ZAV_ScanfReader.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

constexpr bool ZAV_IsDigit(char c) { return c >= '0' && c <= '9'; }

// from_chars refuses a leading '+'; a sign is taken off before it is called.
// Out of range means beyond what a double holds either way: the place of the
// first significant digit tells which.
double ZAV_DigitsToDouble(std::string_view unsignedNumber, std::int64_t decimalExponentOfFirstDigit) {
  double value = 0.0;
  const std::from_chars_result result =
      std::from_chars(unsignedNumber.data(), unsignedNumber.data() + unsignedNumber.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // The sign of the sum picks the direction: "1e400" gives 1 + 400 > 0, so infinity, while
    // "0.0001e-400" gives -3 - 400, so 0.
    return decimalExponentOfFirstDigit > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

}  // namespace

void ZAV_ScanfReader::ZAV_SkipSpace() {
  while (ZAV_Position < ZAV_Text.size() && ZAV_IsSpace(ZAV_Text[ZAV_Position])) {
    ++ZAV_Position;
  }
}

std::size_t ZAV_ScanfReader::ZAV_SkipDigits() {
  const std::size_t start = ZAV_Position;
  while (ZAV_Position < ZAV_Text.size() && ZAV_IsDigit(ZAV_Text[ZAV_Position])) {
    ++ZAV_Position;
  }
  return ZAV_Position - start;
}

bool ZAV_ScanfReader::ZAV_ReadReal(double& value) {
  ZAV_SkipSpace();
  bool negative = false;
  // A sign with no digits after it still fails, but the position stays past the sign.
  if (ZAV_Position < ZAV_Text.size() && (ZAV_Text[ZAV_Position] == '+' || ZAV_Text[ZAV_Position] == '-')) {
    negative = ZAV_Text[ZAV_Position] == '-';
    ++ZAV_Position;
  }
  const std::size_t numberStart = ZAV_Position;
  const std::size_t integerStart = ZAV_Position;
  const std::size_t NIntegerDigits = ZAV_SkipDigits();
  const std::size_t integerEnd = ZAV_Position;
  std::size_t NFractionDigits = 0;
  std::size_t fractionStart = ZAV_Position;
  if (ZAV_Position < ZAV_Text.size() && ZAV_Text[ZAV_Position] == '.') {
    ++ZAV_Position;
    fractionStart = ZAV_Position;
    NFractionDigits = ZAV_SkipDigits();
  }
  // Rejects an empty number and a lone ".", but accepts "5." and ".5".
  if (NIntegerDigits + NFractionDigits == 0) {
    return false;
  }
  // Ends before any exponent marker unless that marker is followed by digits.
  std::size_t numberEnd = ZAV_Position;
  std::int64_t exponent = 0;
  if (ZAV_Position < ZAV_Text.size() && (ZAV_Text[ZAV_Position] == 'e' || ZAV_Text[ZAV_Position] == 'E')) {
    ++ZAV_Position;
    bool negativeExponent = false;
    if (ZAV_Position < ZAV_Text.size() && (ZAV_Text[ZAV_Position] == '+' || ZAV_Text[ZAV_Position] == '-')) {
      negativeExponent = ZAV_Text[ZAV_Position] == '-';
      ++ZAV_Position;
    }
    const std::size_t exponentStart = ZAV_Position;
    if (ZAV_SkipDigits() > 0) {
      // The exponent only decides overflow against underflow here; from a
      // billion on its exact value makes no difference.
      for (std::size_t i = exponentStart; i < ZAV_Position && exponent < 1000000000; ++i) {
        exponent = exponent * 10 + (ZAV_Text[i] - '0');
      }
      exponent = negativeExponent ? -exponent : exponent;
      numberEnd = ZAV_Position;
    }
    // else: the marker and its sign are used up, and the number ends before them.
  }
  // Where the first significant digit stands: 10^k with k > 0 for 1 and up.
  std::int64_t firstDigitExponent = 0;
  std::size_t i = integerStart;
  // Leading zeros are skipped, so "0012.5" has its first significant digit at 10^2.
  while (i < integerEnd && ZAV_Text[i] == '0') {
    ++i;
  }
  if (i < integerEnd) {
    firstDigitExponent = static_cast<std::int64_t>(integerEnd - i);
  } else {
    std::size_t j = fractionStart;
    while (j < fractionStart + NFractionDigits && ZAV_Text[j] == '0') {
      ++j;
    }
    // For "0.0004" the three zeros give -3; an all-zero number such as "0.000" also gives -3, but
    // it converts to 0 without a range error.
    firstDigitExponent = -static_cast<std::int64_t>(j - fractionStart);
  }
  const double magnitude =
      ZAV_DigitsToDouble(ZAV_Text.substr(numberStart, numberEnd - numberStart), firstDigitExponent + exponent);
  value = negative ? -magnitude : magnitude;
  return true;
}

bool ZAV_ScanfReader::ZAV_ReadWhole(double& value) {
  ZAV_SkipSpace();
  bool negative = false;
  if (ZAV_Position < ZAV_Text.size() && (ZAV_Text[ZAV_Position] == '+' || ZAV_Text[ZAV_Position] == '-')) {
    negative = ZAV_Text[ZAV_Position] == '-';
    ++ZAV_Position;
  }
  const std::size_t digitsStart = ZAV_Position;
  if (ZAV_SkipDigits() == 0) {
    return false;
  }
  // Plain digits cannot underflow, so 1 makes an out-of-range value infinity; the result is a
  // double, so it never wraps.
  const double magnitude = ZAV_DigitsToDouble(ZAV_Text.substr(digitsStart, ZAV_Position - digitsStart), 1);
  value = negative ? -magnitude : magnitude;
  return true;
}

// Fails when only white space is left.
bool ZAV_ScanfReader::ZAV_ReadNonSpace(char& c) {
  ZAV_SkipSpace();
  return ZAV_ReadAnyChar(c);
}

bool ZAV_ScanfReader::ZAV_ReadAnyChar(char& c) {
  if (ZAV_Position >= ZAV_Text.size()) {
    return false;
  }
  c = ZAV_Text[ZAV_Position++];
  return true;
}
