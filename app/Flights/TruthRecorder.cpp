/*
 * Writes and reads back the truth CSV. The constructor emits the header, Due picks the looks that
 * get a row, and Write formats that row with Row and flushes it. Parse turns a line back into a
 * snapshot.
 */
#include "app/Flights/TruthRecorder.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ornavel {

TruthRecorder::TruthRecorder(std::ostream& out) : out_(out) { out_ << Header() << '\n' << std::flush; }

std::string TruthRecorder::Header() {
  return "unix_time_s,time_s,latitude_deg,longitude_deg,altitude_ft,height_above_ground_ft,heading_deg,track_deg,"
         "airspeed_kt,true_airspeed_kt,ground_speed_kt,vertical_speed_fpm,bank_deg,pitch_deg,throttle,gear_down,on_"
         "ground,crashed,"
         "crash_cause";
}

std::string TruthRecorder::Row(const simulator::TruthSnapshot& t, double elapsedS, double unixTimeS) {
  char row[512];
  // Fixed precisions per column; flags are written as 0 or 1, and the crash cause is written by
  // name as the last field.
  std::snprintf(row, sizeof row,
                "%.3f,%.3f,%.7f,%.7f,%.1f,%.1f,%.2f,%.2f,%.2f,%.2f,%.2f,%.0f,%.2f,%.2f,%.0f,%d,%d,%d,%s", unixTimeS,
                elapsedS, t.latitude, t.longitude, t.altitudeFt, t.heightAboveGroundFt, t.headingDeg, t.trackDeg,
                t.airspeedKt, t.trueAirspeedKt, t.groundSpeedKt, t.verticalSpeedFpm, t.bankDeg, t.pitchDeg, t.throttle,
                t.gearDown ? 1 : 0, t.onGround ? 1 : 0, t.crashed ? 1 : 0, simulator::CrashCauseName(t.crashCause));
  return row;
}

std::optional<simulator::TruthSnapshot> TruthRecorder::Parse(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  std::vector<std::string_view> fields;
  // Splits on every comma: an empty line yields one empty field, and a trailing comma yields an
  // empty last field.
  for (std::size_t start = 0;;) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  constexpr std::size_t kNumbers = 18;  // all but the crash's cause
  // Exactly 19 fields are required. The header also has 19, but its names fail the number parse
  // below.
  if (fields.size() != kNumbers + 1) {
    return std::nullopt;
  }
  double numbers[kNumbers];
  for (std::size_t i = 0; i < kNumbers; ++i) {
    const std::string_view field = fields[i];
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), numbers[i]);
    // An empty field, or one with trailing text such as "12.5x", is rejected.
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
      return std::nullopt;
    }
  }
  simulator::TruthSnapshot t;
  // Field 0, the wall-clock time, and field 18, the crash cause, are not read back.
  t.time = numbers[1];
  t.latitude = numbers[2];
  t.longitude = numbers[3];
  t.altitudeFt = numbers[4];
  t.heightAboveGroundFt = numbers[5];
  t.headingDeg = numbers[6];
  t.trackDeg = numbers[7];
  t.airspeedKt = numbers[8];
  t.trueAirspeedKt = numbers[9];  // what the HUD shows
  t.groundSpeedKt = numbers[10];
  t.verticalSpeedFpm = numbers[11];
  t.bankDeg = numbers[12];
  t.pitchDeg = numbers[13];
  t.throttle = numbers[14];
  t.gearDown = numbers[15] != 0.0;
  t.onGround = numbers[16] != 0.0;
  t.crashed = numbers[17] != 0.0;
  return t;
}

bool TruthRecorder::Due(double elapsedS) {
  // Looks land on the second give or take the clock's rounding.
  if (elapsedS < nextS_ - 1e-6) {
    return false;
  }
  // nextS_ starts at -1, so the first look is always due. A look at 2.9999999 s gives
  // floor(3.0000009) + 1 = 4, so the next row comes at the first look at 4 s or later.
  nextS_ = std::floor(elapsedS + 1e-6) + 1.0;
  return true;
}

void TruthRecorder::Write(const simulator::TruthSnapshot& truth, double elapsedS, double unixTimeS) {
  out_ << Row(truth, elapsedS, unixTimeS) << '\n' << std::flush;
}

}  // namespace ornavel
