/*
 * Writes the simulator's truth as CSV: the header on construction, then one flushed row per Write,
 * with Due keeping rows a whole second apart.
 */
#include "app/SimulatorProgram/TruthRecorder.h"

#include <cmath>
#include <cstdio>

namespace ornavel {

TruthRecorder::TruthRecorder(std::ostream& out) : out_(out) { out_ << Header() << '\n' << std::flush; }

std::string TruthRecorder::Header() {
  return "unix_time_s,time_s,latitude_deg,longitude_deg,altitude_ft,height_above_ground_ft,heading_deg,track_deg,"
         "airspeed_kt,ground_speed_kt,vertical_speed_fpm,bank_deg,pitch_deg,throttle,gear_down,on_ground,crashed,"
         "crash_cause";
}

std::string TruthRecorder::Row(const simulator::TruthSnapshot& t, double elapsedS, double unixTimeS) {
  char row[512];
  // The columns follow Header's order; a row longer than the 512-byte buffer is cut short by
  // snprintf.
  std::snprintf(row, sizeof row, "%.3f,%.3f,%.7f,%.7f,%.1f,%.1f,%.2f,%.2f,%.2f,%.2f,%.0f,%.2f,%.2f,%.0f,%d,%d,%d,%s",
                unixTimeS, elapsedS, t.latitude, t.longitude, t.altitudeFt, t.heightAboveGroundFt, t.headingDeg,
                t.trackDeg, t.airspeedKt, t.groundSpeedKt, t.verticalSpeedFpm, t.bankDeg, t.pitchDeg, t.throttle,
                t.gearDown ? 1 : 0, t.onGround ? 1 : 0, t.crashed ? 1 : 0, simulator::CrashCauseName(t.crashCause));
  return row;
}

bool TruthRecorder::Due(double elapsedS) {
  // Looks land on the second give or take the clock's rounding.
  if (elapsedS < nextS_ - 1e-6) {
    return false;
  }
  // The next row falls on the following whole second. Example: 2.9999995 s counts as 3, so the
  // next row is due at 4.
  nextS_ = std::floor(elapsedS + 1e-6) + 1.0;
  return true;
}

void TruthRecorder::Write(const simulator::TruthSnapshot& truth, double elapsedS, double unixTimeS) {
  // Flushed after each row so the file is complete up to the last row written if the program ends.
  out_ << Row(truth, elapsedS, unixTimeS) << '\n' << std::flush;
}

}  // namespace ornavel
