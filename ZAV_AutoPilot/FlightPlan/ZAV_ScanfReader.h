#pragma once
// Reads a text the way sscanf reads it with the four conversions the flight
// plan notations use, one conversion per call, each going on where the last
// one stopped. A call that fails is where sscanf would stop and count no
// more. Unlike sscanf the reader
// - always takes '.' as the decimal point, whatever locale the program (or
//   its window library) has set;
// - reads no "inf", "nan" or hexadecimal numbers: the notations are decimal;
// - keeps the sign of a whole number instead of wrapping it round 2^32.
// As sscanf, a real number takes an 'e' or 'E' after its digits, and a sign
// after that, as the start of an exponent even when no digit follows:
// "12.5E" reads as 12.5 and leaves nothing. A number too large for a double
// reads as +-infinity, one too small as 0.

#include <cstddef>
#include <string_view>

class ZAV_ScanfReader {
 public:
  explicit ZAV_ScanfReader(std::string_view text) : ZAV_Text(text) {}

  // White space as the C locale's isspace() has it, without the locale.
  static constexpr bool ZAV_IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  }

  // "%lf": white space, then [sign] digits [. digits] [e|E [sign] digits],
  // with at least one digit before the exponent.
  bool ZAV_ReadReal(double& value);
  // "%u": white space, then [sign] digits.
  bool ZAV_ReadWhole(double& value);
  // "%1s": white space, then one character that is not white space.
  bool ZAV_ReadNonSpace(char& c);
  // "%1c": the next character, whatever it is.
  bool ZAV_ReadAnyChar(char& c);

 private:
  void ZAV_SkipSpace();
  // Moves past a run of decimal digits; gives how many.
  std::size_t ZAV_SkipDigits();

  std::string_view ZAV_Text;
  std::size_t ZAV_Position = 0;
};
