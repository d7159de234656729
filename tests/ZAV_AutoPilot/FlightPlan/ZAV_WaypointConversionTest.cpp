#include "ZAV_AutoPilot/FlightPlan/ZAV_WaypointConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

namespace {

struct AngleCase {
  const char* text;
  const char* hemispheres;
  std::optional<double> value;  // none: the conversion fails
};

TEST(ZAV_ReadAngle, TheThreeFormsAndTheHemisphereLetters) {
  const AngleCase cases[] = {
      {"51.4775N", "NS", 51.4775},
      {"51 28.65 N", "NS", 51.4775},
      {"51 28 39N", "NS", 51.4775},
      {"0 27.7W", "EW", -27.7 / 60.0},
      {"51.4775", "NS", std::nullopt},   // no letter
      {"51.4775n", "NS", std::nullopt},  // letters are case-sensitive
      {"12.5 E", "EW", 12.5},
      {"12.5E", "EW", std::nullopt},  // E starts an exponent: no letter left
      {"0E", "EW", std::nullopt},
      {"12.5e", "EW", std::nullopt},
      {"12.5EW", "EW", -12.5},  // E is the exponent, W the letter
      {"1.5e1N", "NS", 15.0},
      {"51.4775S", "NS", -51.4775},
      {"-51.5S", "NS", 51.5},   // the sign stays with the degrees
      {"-1 30 N", "NS", -0.5},  // ... also on whole degrees
      {"+51 28.65N", "NS", 51.4775},
      {"1 90 N", "NS", 2.5},              // minutes are not range-checked
      {"0 0 3600 N", "NS", 1.0},          // nor seconds
      {"51.4775 W", "NS", std::nullopt},  // the other pair's letter
      {"10 E", "NS", std::nullopt},
      {"51.4775 N x", "NS", std::nullopt},  // something after the letter
      {"51.4775 N ", "NS", std::nullopt},   // even white space
      {"51.4775NN", "NS", std::nullopt},
      {"51 28.65 39 N", "NS", std::nullopt},
      {"51' 28.65 N", "NS", std::nullopt},
      {"N", "NS", std::nullopt},
      {"", "NS", std::nullopt},
      {"inf N", "NS", std::nullopt},  // decimal only, and finite
      {"nan N", "NS", std::nullopt},
      {"0x1p3 N", "NS", std::nullopt},
      {"1e400 N", "NS", std::nullopt},
      {"1e-400 N", "NS", 0.0},
      {"51,4775 N", "NS", std::nullopt},  // the decimal point is a point
  };
  for (const AngleCase& c : cases) {
    double value = 1234.5;
    const bool converted = ZAV_ReadAngle(c.text, c.hemispheres, value);
    EXPECT_EQ(converted, c.value.has_value()) << c.text;
    if (c.value.has_value()) {
      EXPECT_NEAR(value, *c.value, 1e-12) << c.text;
    } else {
      EXPECT_EQ(value, 1234.5) << c.text;
    }
  }
}

TEST(ZAV_ReadPlainNumber, TheWholeTextIsOneDecimalNumber) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"83", 83.0}, {"-1.5e3", -1500.0}, {"+.5", 0.5},  {"5.", 5.0}, {" 270", 270.0}, {"1E2", 100.0}, {"1e", 1.0},
      {"1e+", 1.0}, {"12.5 ft", {}},     {"12.5 ", {}}, {"", {}},    {".", {}},       {"-", {}},      {"1..5", {}},
      {"- 1", {}},  {"1,5", {}},         {"inf", {}},   {"nan", {}}, {"0x10", {}},    {"1e999", {}},  {"1e-999", 0.0},
  };
  for (const auto& [text, expected] : cases) {
    double value = 1234.5;
    EXPECT_EQ(ZAV_ReadPlainNumber(text, value), expected.has_value()) << text;
    EXPECT_EQ(value, expected.value_or(1234.5)) << text;
  }
  double value = 0.0;
  EXPECT_FALSE(ZAV_ReadPlainNumber(std::string(400, '9'), value));  // beyond a double
  EXPECT_FALSE(ZAV_ReadPlainNumber(std::string("12\0"
                                               "5",
                                               4),
                                   value));
}

// The notations are sscanf's. The reference below is the documented
// algorithm written with sscanf itself (the tests run in the C locale), but
// with %d where the documentation says %u: a sign on whole degrees is kept
// rather than wrapped round 2^32, and a result beyond a double fails instead
// of giving infinity. Every short text over an alphabet of
// digits, points, exponent letters, signs, spaces and hemisphere letters
// must convert the same way.
std::optional<double> ReferenceAngle(const std::string& text, const char* hemispheres) {
  double degrees = 0.0;
  double real = 0.0;
  int whole = 0;
  int minutes = 0;
  char letter[2] = {};
  char after = 0;
  if (std::sscanf(text.c_str(), "%lf%1s%1c", &real, letter, &after) == 2) {
    degrees = real;
  } else if (std::sscanf(text.c_str(), "%d%lf%1s%1c", &whole, &real, letter, &after) == 3) {
    degrees = whole + real / 60.0;
  } else if (std::sscanf(text.c_str(), "%d%d%lf%1s%1c", &whole, &minutes, &real, letter, &after) == 4) {
    degrees = whole + (minutes + real / 60.0) / 60.0;
  } else {
    return std::nullopt;
  }
  if (!std::isfinite(degrees)) {
    return std::nullopt;
  }
  if (letter[0] == hemispheres[0]) {
    return degrees;
  }
  if (letter[0] == hemispheres[1]) {
    return -degrees;
  }
  return std::nullopt;
}

std::optional<double> ReferencePlain(const std::string& text) {
  double value = 0.0;
  char after = 0;
  const bool read = std::sscanf(text.c_str(), "%lf%1c", &value, &after) == 1;
  return read && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Calls check(text) for every text of 1 ... maxLength characters of the alphabet.
template <class Check>
void ForEveryText(std::string_view alphabet, std::size_t maxLength, Check check) {
  std::string text;
  std::vector<std::size_t> digits;
  for (std::size_t length = 1; length <= maxLength; ++length) {
    digits.assign(length, 0);
    text.assign(length, alphabet[0]);
    while (true) {
      check(text);
      std::size_t i = 0;
      while (i < length && ++digits[i] == alphabet.size()) {
        digits[i] = 0;
        text[i] = alphabet[0];
        ++i;
      }
      if (i == length) {
        break;
      }
      text[i] = alphabet[digits[i]];
    }
  }
}

TEST(ZAV_ReadAngle, AgreesWithSscanfOnEveryShortText) {
  int differences = 0;
  ForEveryText("05.eE+- W", 6, [&](const std::string& text) {
    double value = 0.0;
    const bool converted = ZAV_ReadAngle(text, "EW", value);
    const std::optional<double> expected = ReferenceAngle(text, "EW");
    if (converted != expected.has_value() || (converted && value != *expected)) {
      if (++differences <= 10) {
        ADD_FAILURE() << '"' << text << "\" gives " << (converted ? std::to_string(value) : "failure") << ", sscanf "
                      << (expected ? std::to_string(*expected) : "failure");
      }
    }
  });
  EXPECT_EQ(differences, 0);
}

TEST(ZAV_ReadPlainNumber, AgreesWithSscanfOnEveryShortTextAndLongNumbers) {
  int differences = 0;
  auto compare = [&](const std::string& text) {
    double value = 0.0;
    const bool converted = ZAV_ReadPlainNumber(text, value);
    const std::optional<double> expected = ReferencePlain(text);
    if (converted != expected.has_value() || (converted && value != *expected)) {
      if (++differences <= 10) {
        ADD_FAILURE() << '"' << text << "\" gives " << (converted ? std::to_string(value) : "failure") << ", sscanf "
                      << (expected ? std::to_string(*expected) : "failure");
      }
    }
  };
  ForEveryText("019.eE+- ", 6, compare);
  // Correct rounding far from the short texts: many digits, the ends of the
  // double range, halfway cases.
  const std::vector<std::string> longNumbers = {"0.1000000000000000055511151231257827",
                                                "9007199254740993",
                                                "2.2250738585072011e-308",
                                                "4.9e-324",
                                                "1.7976931348623157e308",
                                                "123456789012345678901234567890e-30",
                                                "0." + std::string(300, '0') + "17",
                                                std::string(300, '3') + "e-300",
                                                "1e-400",
                                                "-0"};
  for (const std::string& text : longNumbers) {
    compare(text);
  }
  EXPECT_EQ(differences, 0);
}

TEST(ZAV_ConvertWaypoint, ABadArgumentOrActionFailsButEveryArgumentIsStillConverted) {
  ZAV_Waypoint waypoint;
  EXPECT_FALSE(ZAV_ConvertWaypoint("Land", {"1N", "x", "83", "270"}, "BCDE", waypoint));
  EXPECT_EQ(waypoint.ZAV_Flags, ZAV_WPF_LAND | ZAV_WPF_POSITION | ZAV_WPF_HEADING);
  EXPECT_EQ(waypoint.ZAV_Latitude, 1.0);
  EXPECT_EQ(waypoint.ZAV_Longitude, 0.0);
  EXPECT_EQ(waypoint.ZAV_Altitude, 83.0);
  EXPECT_EQ(waypoint.ZAV_Heading, 270.0);

  ZAV_Waypoint unknown;
  EXPECT_FALSE(ZAV_ConvertWaypoint("Hold", {"80", "1500", "500", ""}, "FGH", unknown));
  EXPECT_EQ(unknown.ZAV_Flags, ZAV_WPF_SPEED | ZAV_WPF_VERTICALSPEED | ZAV_WPF_HEIGHT);
  EXPECT_EQ(unknown.ZAV_Speed, 80.0);
  EXPECT_EQ(unknown.ZAV_Height, 500.0);

  ZAV_Waypoint gear;
  EXPECT_TRUE(ZAV_ConvertWaypoint("GEAR", {"junk", "", "", ""}, "", gear));
  EXPECT_EQ(gear.ZAV_Flags, ZAV_WPF_GEAR);
}

TEST(ZAV_ConvertWaypointDeathTest, AKindLetterOutsideBToHIsABrokenInvariant) {
  ZAV_Waypoint waypoint;
  EXPECT_DEATH(ZAV_ConvertWaypoint("Speed", {"1", "", "", ""}, "A", waypoint), "kinds\\[n\\] >= 'B'");
}

}  // namespace
