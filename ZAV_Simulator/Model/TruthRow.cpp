/*
 * Turns a TruthSnapshot into one comma-separated text row and back. A single table pairing column
 * names with member pointers drives Header, Format and Parse, so all three keep the same order:
 * fifteen numbers, then the two flags as 0 or 1. Parse keeps only fields in that table; the
 * snapshot's other members keep their defaults.
 */
#include "ZAV_Simulator/Model/TruthRow.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace simulator {

namespace {

// The columns, in order: a name and where the value lives.
struct Column {
  const char* name;
  // A member pointer, so one loop can read or write any column through truth.*value.
  double TruthSnapshot::*value;
};

constexpr Column kColumns[] = {
    {"time_s", &TruthSnapshot::time},
    {"latitude", &TruthSnapshot::latitude},
    {"longitude", &TruthSnapshot::longitude},
    {"altitude_ft", &TruthSnapshot::altitudeFt},
    {"ground_elevation_ft", &TruthSnapshot::groundElevationFt},
    {"height_above_ground_ft", &TruthSnapshot::heightAboveGroundFt},
    {"heading_deg", &TruthSnapshot::headingDeg},
    {"pitch_deg", &TruthSnapshot::pitchDeg},
    {"bank_deg", &TruthSnapshot::bankDeg},
    {"airspeed_kt", &TruthSnapshot::airspeedKt},
    {"true_airspeed_kt", &TruthSnapshot::trueAirspeedKt},
    {"ground_speed_kt", &TruthSnapshot::groundSpeedKt},
    {"track_deg", &TruthSnapshot::trackDeg},
    {"vertical_speed_fpm", &TruthSnapshot::verticalSpeedFpm},
    {"throttle", &TruthSnapshot::throttle},
};
constexpr const char* kFlags[] = {"on_ground", "crashed"};

}  // namespace

std::string TruthRow::Header() {
  std::string header;
  for (const Column& column : kColumns) {
    header += column.name;
    header += ',';
  }
  header += kFlags[0];
  header += ',';
  header += kFlags[1];
  return header;
}

std::string TruthRow::Format(const TruthSnapshot& truth) {
  std::string line;
  char number[32];
  for (const Column& column : kColumns) {
    // Seven decimals, each followed by a comma, so the flags that follow need no leading
    // separator.
    std::snprintf(number, sizeof number, "%.7f,", truth.*column.value);
    line += number;
  }
  line += truth.onGround ? "1," : "0,";
  line += truth.crashed ? "1" : "0";
  return line;
}

std::optional<TruthSnapshot> TruthRow::Parse(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    // With no comma left the field runs to the line's end, so a trailing comma yields an extra
    // empty field and the count check fails.
    fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  constexpr std::size_t kDoubles = std::size(kColumns);
  // The header also has 17 fields, but "time_s" fails the number check below; a row cut short has
  // too few fields.
  if (fields.size() != kDoubles + 2) {
    return std::nullopt;
  }
  TruthSnapshot truth;
  for (std::size_t i = 0; i < kDoubles; ++i) {
    const std::string_view field = fields[i];
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be a number: "12.5x", an empty field, or leading spaces or '+' are
    // refused.
    if (error != std::errc() || end != field.data() + field.size() || field.empty()) {
      return std::nullopt;
    }
    truth.*kColumns[i].value = value;
  }
  for (std::size_t i = 0; i < 2; ++i) {
    // Flags must be exactly "0" or "1", so a row cut inside "1" or with "true" is refused.
    if (fields[kDoubles + i] != "0" && fields[kDoubles + i] != "1") {
      return std::nullopt;
    }
  }
  truth.onGround = fields[kDoubles] == "1";
  truth.crashed = fields[kDoubles + 1] == "1";
  return truth;
}

}  // namespace simulator
