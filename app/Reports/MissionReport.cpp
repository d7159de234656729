/*
 * Turns a mission's options, its periodic status rows, its landings, its tuning trials and its
 * final result into printed lines and into JSON fields. FormatMissionHeading prints a title and a
 * column header. FormatMissionRow prints one line under those columns. FormatLanding and
 * FormatTrial print one line per event. FormatMissionSummary and AddMissionSummary report the end
 * of the run as text and as JSON, and they hand fault details to FormatFaultOutcome and
 * AddFaultSummary. The mission kind in the options decides which of the optional sections appear
 * in both the heading and the summaries.
 */
#include "app/Reports/MissionReport.h"

#include <cmath>
#include <vector>

#include "ZAVLIB/ZAV_FormatText.h"
#include "ZAV_Simulator/Host/HudPicture.h"
#include "ZAV_Simulator/Model/AircraftType.h"
#include "app/Reports/FaultReport.h"
#include "app/Reports/ReportText.h"

namespace ornavel {

namespace {

// Gives the lowercase word that the heading uses for each mission kind.
const char* MissionName(Mission mission) {
  switch (mission) {
    case Mission::Plan:
      return "plan";
    case Mission::Circuits:
      return "circuits";
    case Mission::Tune:
      return "tune";
  }
  // Reached only for a value outside the listed kinds, so the heading still builds, with an empty
  // word.
  return "";
}

}  // namespace

// Joins, in this order: the mission word, the aircraft name, the start phrase, the optional wind,
// the plan size or circuit count, the time limit, and then the column header.
std::string FormatMissionHeading(const MissionOptions& o) {
  std::string text = "ornavel " + std::string(MissionName(o.mission)) + ": the " +
                     std::string(simulator::AircraftTypeName(o.aircraft)) + ", ";
  text += StartText(o);
  // Wind appears only when its speed is above zero; for example, from 270 at 15 kt prints ", wind
  // 270/15".
  if (o.wind.speedKt > 0.0) text += ZAV_FormatText(", wind %.0f/%.0f", o.wind.fromDeg, o.wind.speedKt);
  if (o.mission == Mission::Plan) text += ZAV_FormatText(", a plan of %zu records", o.plan.size());
  if (o.mission == Mission::Circuits) text += ZAV_FormatText(", %d circuits", o.circuits);
  text += ZAV_FormatText("; at most %.0f virtual minutes\n", o.maxMinutes);
  // These widths (8, 4, 6, 7, 6, 5, 6, 6, 5) match the widths in FormatMissionRow's format so that
  // each value sits under its label; change both together.
  text += ZAV_FormatText("%8s | %4s %6s | %7s %6s %5s | %6s %6s %5s | %s\n", "time", "wpt", "to go", "alt ft", "kt",
                         "hdg", "alt", "kt", "hdg", "(truth | commanded)");
  return text;
}

std::string FormatMissionRow(const MissionRow& r) {
  const simulator::TruthSnapshot& t = r.truth;
  // The row's waypoint index is zero-based and is printed one-based, so index 0 prints "1"; a
  // negative index means no waypoint and prints "-".
  const std::string waypoint = r.waypoint >= 0 ? ZAV_FormatText("%d", r.waypoint + 1) : "-";
  // A negative countdown means there is none and prints "-"; otherwise it prints whole seconds,
  // such as "42s".
  const std::string toGo = r.secondsToGo >= 0 ? ZAV_FormatText("%ds", r.secondsToGo) : "-";
  // The truth columns come before the second bar and the commanded columns after it; the ground
  // and crash flags are appended at the end of the line.
  return ZAV_FormatText("%8s | %4s %6s | %7.0f %6.1f %5.0f | %6.0f %6.0f %5.0f |%s%s\n",
                        ClockTextWithHours(r.elapsedS).c_str(), waypoint.c_str(), toGo.c_str(), t.altitudeFt,
                        simulator::SpeedShownKt(t), t.headingDeg, r.commandedAltitude, r.commandedSpeed,
                        r.commandedHeading, t.onGround ? " on the ground" : "", t.crashed ? " CRASHED" : "");
}

std::string FormatLanding(const Landing& l) {
  std::string text = ZAV_FormatText("Landing at %s: ", ClockTextWithHours(l.elapsedS).c_str());
  // An empty runway name marks a touchdown off any runway, so the threshold and centreline figures
  // are left out.
  if (l.runway.empty()) {
    text += "touched down off any runway";
  } else {
    // The sign picks the side: zero or more prints "right", and a negative value prints its
    // magnitude with "left", so -12 gives "12 ft left".
    text += ZAV_FormatText("%s, %.0f ft past the threshold, %.0f ft %s of the centreline", l.runway.c_str(),
                           l.pastThresholdFt, std::abs(l.fromCentrelineFt), l.fromCentrelineFt >= 0 ? "right" : "left");
  }
  text += ZAV_FormatText(", sinking %.0f fpm, bank %.1f deg, %.0f kt", l.sinkFpm, l.bankDeg, l.speedKt);
  // A crashed landing line ends with its cause, and no roll-out is printed for it.
  if (l.crashed) return text + ": CRASHED (" + l.crashCause + ")\n";
  // The roll-out is optional and is printed only when it holds a value, together with whether the
  // stop was on the runway.
  if (l.rollOutFt) {
    text += ZAV_FormatText("; rolled %.0f ft to a stop %s", *l.rollOutFt,
                           l.stoppedOnRunway ? "on the runway" : "off the runway");
  }
  return text + "\n";
}

std::string FormatTrial(const TuningTrial& t) {
  return ZAV_FormatText("Trial at %s: test altitude %.0f ft, vertical speed integral gain %g\n",
                        ClockTextWithHours(t.elapsedS).c_str(), t.testAltitudeFt, t.integralGain);
}

std::string FormatMissionSummary(const MissionOptions& o, const MissionResult& r) {
  // The speed-up is virtual seconds divided by wall seconds, with zero wall time giving 0 rather
  // than a division by zero; for example, 600 virtual s over 2 wall s prints 10.0 minutes and 300
  // times real time.
  std::string text =
      ZAV_FormatText("%.1f virtual minutes flown in %.1f s of wall time (%.0f times real time); %d control steps.\n",
                     r.virtualSeconds / 60.0, r.wallSeconds,
                     r.wallSeconds > 0.0 ? r.virtualSeconds / r.wallSeconds : 0.0, r.statusRecords);
  if (o.mission == Mission::Plan)
    text += r.planDone ? "The plan was flown to its end.\n" : "The plan was not finished.\n";
  // Departure headings are listed only for circuit missions that recorded at least one.
  if (o.mission == Mission::Circuits && !r.departureHeadings.empty()) {
    text += "Departure headings:";
    for (double heading : r.departureHeadings) text += ZAV_FormatText(" %.0f", heading);
    text += "\n";
  }
  if (o.mission == Mission::Tune) text += ZAV_FormatText("%zu trials.\n", r.trials.size());
  text += ZAV_FormatText("%zu landings.\n", r.landings.size());
  if (r.crashed) text += "The aircraft crashed (" + r.crashCause + ").\n";
  if (r.disengaged) text += "The autopilot disengaged: an error reached the main window.\n";
  if (r.timedOut) text += "Time ran out.\n";
  text += FormatFaultOutcome(r.faults);
  // MissionResult::Completed judges the result against the options; the JSON flag below uses the
  // same call.
  text += r.Completed(o) ? "Completed.\n" : "Not completed.\n";
  return text;
}

void AddMissionSummary(JsonObject& summary, const MissionOptions& o, const MissionResult& r) {
  summary.Text("aircraft", simulator::AircraftTypeName(o.aircraft)).Text("runway", o.runway);
  summary.Flag("airborneStart", o.air.has_value());
  summary.Number("windFromDeg", o.wind.fromDeg).Number("windKt", o.wind.speedKt);
  std::vector<JsonObject> landings;
  for (const Landing& l : r.landings) {
    JsonObject item;
    item.Number("elapsedS", l.elapsedS).Text("runway", l.runway).Flag("onARunway", !l.runway.empty());
    item.Number("touchdownPastThresholdFt", l.pastThresholdFt).Number("fromCentrelineFt", l.fromCentrelineFt);
    item.Number("sinkRateFpm", l.sinkFpm).Number("bankDeg", l.bankDeg).Number("speedKt", l.speedKt);
    // A NaN number stands for a landing that has no roll-out figure.
    item.Number("rollOutFt", l.rollOutFt ? *l.rollOutFt : std::nan(""));
    item.Flag("stoppedOnRunway", l.stoppedOnRunway).Flag("crashed", l.crashed);
    if (l.crashed) item.Text("crashCause", l.crashCause);
    landings.push_back(std::move(item));
  }
  summary.List("landings", std::move(landings));
  std::vector<JsonObject> trials;
  for (const TuningTrial& t : r.trials) {
    JsonObject item;
    item.Number("elapsedS", t.elapsedS)
        .Number("testAltitudeFt", t.testAltitudeFt)
        .Number("integralGain", t.integralGain);
    trials.push_back(std::move(item));
  }
  // The trials list is built for every mission but attached only to tuning missions; departure
  // headings likewise go only to circuit missions, while landings are always attached.
  if (o.mission == Mission::Tune) summary.List("trials", std::move(trials));
  std::vector<JsonObject> headings;
  for (double heading : r.departureHeadings) {
    JsonObject item;
    // The object returned by the chained Number call is the one moved into the list.
    headings.push_back(std::move(item.Number("headingDeg", heading)));
  }
  if (o.mission == Mission::Circuits) summary.List("departureHeadings", std::move(headings));
  summary.Flag("planDone", r.planDone).Flag("completed", r.Completed(o)).Flag("crashed", r.crashed);
  if (r.crashed) summary.Text("crashCause", r.crashCause);
  summary.Flag("disengaged", r.disengaged).Flag("timedOut", r.timedOut);
  summary.Number("controlSteps", r.statusRecords);
  summary.Number("virtualSeconds", r.virtualSeconds).Number("wallSeconds", r.wallSeconds);
  // Fault figures are added only when the options asked for faults.
  if (!o.faults.empty()) AddFaultSummary(summary, r.faults);
}

}  // namespace ornavel
