/*
 * Judges and prints an autopilot hold flight. FormatHoldHeading and FormatHoldRow lay out a table
 * of targets, truth, HUD readings and the stick, and FormatHoldSummary closes with the flight's
 * figures and each check's verdict. HoldChecks builds a HoldCheck for each of altitude, heading
 * and speed whose judgement was held, pairing it with its HoldTolerances limits. HoldPassed, the
 * summary text and AddHoldSummary all go through HoldChecks, so they judge the same quantities.
 * Bank and vertical speed appear in the rows as targets and figures only, never in the checks.
 */
#include "app/Reports/HoldReport.h"

#include <cmath>

#include "ZAVLIB/ZAV_FormatText.h"
#include "ZAV_Simulator/Host/HudPicture.h"
#include "ZAV_Simulator/Model/AircraftType.h"
#include "app/Reports/FaultReport.h"
#include "app/Reports/ReportText.h"

namespace ornavel {

namespace {

using T = HoldTolerances;

// No "-0": a value that rounds to zero shows as zero.
double Tidy(double value, int decimals) { return std::abs(value) < std::pow(10.0, -decimals) / 2.0 ? 0.0 : value; }

// The value is tidied before formatting, so -0.3 at 0 decimals prints "0", not "-0". No reading
// prints a dash of the same width.
std::string Value(bool has, double value, int width, int decimals) {
  return has ? ZAV_FormatText("%*.*f", width, decimals, Tidy(value, decimals)) : ZAV_FormatText("%*s", width, "-");
}

std::string Target(const std::optional<double>& target, int width) {
  // Targets print without decimals, and an unset target prints a dash.
  return target ? ZAV_FormatText("%*.0f", width, *target) : ZAV_FormatText("%*s", width, "-");
}

JsonObject Judgement(const HoldCheck& check) {
  const HoldJudgement& j = check.judgement;
  JsonObject item;
  item.Text("unit", check.unit).Number("target", j.target).Number("start", j.start);
  // An unreached target gets NaN here, which JsonObject::Number writes as null.
  item.Number("reachedAfterS", j.reachedS ? *j.reachedS : std::nan(""));
  item.Number("endError", j.endError).Flag("reachMet", check.ReachMet());
  item.Flag("judged", j.settled()).Number("largestSettledError", j.settledError);
  item.Number("settledTolerance", check.settledTolerance).Flag("settledMet", check.SettledMet());
  item.Flag("change", check.change).Number("overshoot", j.overshoot);
  item.Number("overshootTolerance", check.overshootTolerance).Flag("overshootMet", check.OvershootMet());
  return item;
}

}  // namespace

std::vector<HoldCheck> HoldChecks(const HoldResult& r) {
  std::vector<HoldCheck> checks;
  const auto add = [&checks](const char* quantity, const char* unit, const HoldJudgement& j, double settled,
                             double overshoot) {
    if (j.held) {
      // change is set when the start was further off than the settled tolerance, for example a
      // start error of -12 against a tolerance of 5. Only then is overshoot judged.
      checks.push_back({quantity, unit, j, settled, overshoot, std::abs(j.startError) > settled});
    }
  };
  add("altitude", "ft", r.altitude, T::kAltitudeFt, T::kAltitudeOvershootFt);
  add("heading", "deg", r.heading, T::kHeadingDeg, T::kHeadingOvershootDeg);
  add("speed", "kt", r.speed, T::kSpeedKt, T::kSpeedOvershootKt);
  return checks;
}

bool HoldPassed(const HoldResult& result) {
  // A crash, a disengagement or no control steps at all fails the hold before any check is looked
  // at.
  if (result.crashed || result.disengaged || result.statusRecords == 0) {
    return false;
  }
  for (const HoldCheck& check : HoldChecks(result)) {
    // Any one of ReachMet, SettledMet or OvershootMet failing fails the hold. A clean flight with
    // no held checks passes.
    if (!check.ReachMet() || !check.SettledMet() || !check.OvershootMet()) {
      return false;
    }
  }
  return true;
}

std::string FormatHoldHeading(const HoldOptions& o) {
  std::string text = "ornavel hold: the " + std::string(simulator::AircraftTypeName(o.aircraft)) + ", ";
  text += StartText(o);
  if (o.wind.speedKt > 0.0) {
    text += ZAV_FormatText(", wind %.0f/%.0f", o.wind.fromDeg, o.wind.speedKt);
  }
  // With googleEarth set, the render window size is left out and the minutes are not called
  // virtual.
  text += o.googleEarth
              ? ZAV_FormatText("; %.1f minutes\n", o.minutes)
              : ZAV_FormatText("; %.1f virtual minutes, render window %d x %d\n", o.minutes, o.width, o.height);
  text +=
      "Every 10 virtual seconds: the target, the simulator's truth, what the autopilot read from the HUD "
      "(- for no reading), and the stick (-999 .. 999).\n";
  text += ZAV_FormatText("%6s | %-20s | %-16s | %-16s | %-16s | %-20s | %-9s\n", "", "altitude, ft", "heading, deg",
                         "speed, kt", "bank, deg", "v/s, ft/min", "stick");
  text += ZAV_FormatText("%6s | %6s %6s %6s | %4s %6s %4s | %4s %6s %4s | %4s %6s %4s | %6s %6s %6s | %4s %4s\n",
                         "time", "target", "truth", "HUD", "tgt", "truth", "HUD", "tgt", "truth", "HUD", "tgt", "truth",
                         "HUD", "target", "truth", "HUD", "x", "y");
  return text;
}

std::string FormatHoldRow(const HoldRow& row, const HoldOptions& o) {
  const simulator::TruthSnapshot& t = row.truth;
  const ZAV_Thread_HUD_Stuff& h = row.hud;
  // The stick's two axes print as integers, and a crashed truth appends CRASHED to the row.
  return ZAV_FormatText(
      "%6s | %6s %6.0f %6s | %4s %6.1f %4s | %4s %6.1f %4s | %4s %6.1f %4s | %6s %6.0f %6s | %4d %4d%s\n",
      ClockText(row.elapsedS).c_str(), Target(o.altitude, 6).c_str(), t.altitudeFt,
      Value(h.ZAV_HasAltitude, h.ZAV_Measured_HUD_Altitude, 6, 0).c_str(), Target(o.heading, 4).c_str(),
      Tidy(t.headingDeg, 1), Value(h.ZAV_HasHeading, h.ZAV_Measured_HUD_Heading, 4, 0).c_str(),
      Target(o.speed, 4).c_str(), Tidy(simulator::SpeedShownKt(t), 1),
      Value(h.ZAV_HasSpeed, h.ZAV_Measured_HUD_Speed, 4, 0).c_str(), Target(o.bank, 4).c_str(), Tidy(t.bankDeg, 1),
      Value(h.ZAV_HasBank, h.ZAV_Measured_HUD_Bank, 4, 0).c_str(), Target(o.verticalSpeed, 6).c_str(),
      Tidy(t.verticalSpeedFpm, 0), Value(h.ZAV_HasVerticalSpeed, h.ZAV_Measured_HUD_VerticalSpeed, 6, 0).c_str(),
      row.status.ZAV_StickX, row.status.ZAV_StickY, t.crashed ? "  CRASHED" : "");
}

std::string FormatHoldSummary(const HoldResult& r) {
  // The times-real-time ratio is 0 when no wall time passed, avoiding a division by zero. For
  // example, 300 virtual s in 30 s gives 10.
  std::string text =
      ZAV_FormatText("%.1f virtual minutes flown in %.1f s of wall time (%.0f times real time); %d control steps.\n",
                     r.virtualSeconds / 60.0, r.wallSeconds,
                     r.wallSeconds > 0.0 ? r.virtualSeconds / r.wallSeconds : 0.0, r.statusRecords);
  if (r.crashed) text += "The aircraft crashed (" + r.crashCause + ").\n";
  if (r.disengaged) text += "The autopilot disengaged: an error reached the main window.\n";
  // With faults injected, this line is skipped and the fault outcome below accounts for the
  // missing steps.
  if (r.statusRecords == 0 && r.faults.injected.empty()) {
    text += "The autopilot never stepped: no position from the automation interface.\n";
  }
  text += FormatFaultOutcome(r.faults);
  for (const HoldCheck& c : HoldChecks(r)) {
    const HoldJudgement& j = c.judgement;
    text += ZAV_FormatText("%-8s target %.0f %s: ", c.quantity, j.target, c.unit);
    // An unreached target ends its line early. MISSED is added only when ReachMet fails, that is,
    // when the end error exceeds the start error plus the settled tolerance.
    if (!j.reachedS) {
      text += "not reached in the time flown";
      if (!c.ReachMet()) {
        text += ZAV_FormatText("; %.1f %s from it at the end, %.1f at the start MISSED", std::abs(j.endError), c.unit,
                               std::abs(j.startError));
      }
      text += "\n";
      continue;
    }
    // A target reached too late to settle gets neither settled nor overshoot figures, and
    // SettledMet passes it.
    if (!j.settled()) {
      text += ZAV_FormatText("reached after %.0f s, too late to judge it settled\n", *j.reachedS);
      continue;
    }
    text += ZAV_FormatText("reached after %.0f s; largest error once settled %.1f %s (tolerance %.0f)%s", *j.reachedS,
                           j.settledError, c.unit, c.settledTolerance, c.SettledMet() ? "" : " MISSED");
    // Overshoot is printed only for a check that had a change to make, which matches OvershootMet
    // passing every other check.
    if (c.change) {
      text += ZAV_FormatText("; overshoot %.1f %s (tolerance %.0f)%s", j.overshoot, c.unit, c.overshootTolerance,
                             c.OvershootMet() ? "" : " MISSED");
    }
    text += "\n";
  }
  text += HoldPassed(r) ? "Held within every tolerance.\n" : "Not held within the tolerances.\n";
  return text;
}

void AddHoldSummary(JsonObject& summary, const HoldOptions& o, const HoldResult& r) {
  summary.Text("aircraft", simulator::AircraftTypeName(o.aircraft)).Text("runway", o.runway);
  summary.Flag("airborneStart", o.air.has_value());
  summary.Number("windFromDeg", o.wind.fromDeg).Number("windKt", o.wind.speedKt);
  summary.Number("width", o.width).Number("height", o.height);
  for (const HoldCheck& check : HoldChecks(r)) {
    summary.Object(check.quantity, Judgement(check));
  }
  summary.Flag("crashed", r.crashed).Flag("disengaged", r.disengaged);
  if (r.crashed) summary.Text("crashCause", r.crashCause);
  summary.Number("controlSteps", r.statusRecords);
  summary.Number("virtualSeconds", r.virtualSeconds).Number("wallSeconds", r.wallSeconds);
  // The fault members are added only when the options asked for faults.
  if (!o.faults.empty()) AddFaultSummary(summary, r.faults);
}

}  // namespace ornavel
