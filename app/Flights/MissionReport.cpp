/*
 * Turns a mission's options and result into the console's text and the JSON summary. The text is a
 * heading with column titles, one line per row, landing and trial, and a closing summary. Every
 * text goes through Format, a printf into a fixed buffer, and every time through Clock as
 * hours:minutes:seconds.
 */
#include "app/Flights/MissionReport.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "ZAV_Simulator/Model/AircraftType.h"

namespace ornavel {

namespace {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Text longer than 511 characters is cut short, since vsnprintf writes at most the buffer's size
// including its terminating zero.
std::string Format(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

// Rounds to whole seconds first: 3725.6 s becomes 3726, printed as 1:02:06.
std::string Clock(double seconds) {
  const long whole = std::lround(seconds);
  return Format("%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
}

const char* MissionName(Mission mission) {
  switch (mission) {
    case Mission::Plan:
      return "plan";
    case Mission::Circuits:
      return "circuits";
    case Mission::Tune:
      return "tune";
  }
  // Reached only for a value outside the enum's three.
  return "";
}

}  // namespace

std::string FormatMissionHeading(const MissionOptions& o) {
  std::string text = "ornavel " + std::string(MissionName(o.mission)) + ": the " +
                     std::string(simulator::AircraftTypeName(o.aircraft)) + ", ";
  // An airborne start prints its altitude, speed and heading; otherwise the runway it stands on.
  text += o.air ? Format("flying at %.0f ft, %.0f kt, heading %.0f", o.air->altitudeFt, o.air->airspeedKt,
                         o.air->headingDeg)
                : "standing on " + o.runway;
  // Wind is named only when it blows, as from-direction/speed.
  if (o.wind.speedKt > 0.0) text += Format(", wind %.0f/%.0f", o.wind.fromDeg, o.wind.speedKt);
  if (o.mission == Mission::Plan) text += Format(", a plan of %zu records", o.plan.size());
  if (o.mission == Mission::Circuits) text += Format(", %d circuits", o.circuits);
  text += Format("; at most %.0f virtual minutes\n", o.maxMinutes);
  // The column widths match FormatMissionRow: the truth's altitude, speed and heading, then the
  // commanded ones.
  text += Format("%8s | %4s %6s | %7s %6s %5s | %6s %6s %5s | %s\n", "time", "wpt", "to go", "alt ft", "kt",
                 "hdg", "alt", "kt", "hdg", "(truth | commanded)");
  return text;
}

std::string FormatMissionRow(const MissionRow& r) {
  const simulator::TruthSnapshot& t = r.truth;
  // Waypoints are printed counting from 1, so record 0 shows as 1; a negative waypoint or time to
  // go prints a dash.
  const std::string waypoint = r.waypoint >= 0 ? Format("%d", r.waypoint + 1) : "-";
  const std::string toGo = r.secondsToGo >= 0 ? Format("%ds", r.secondsToGo) : "-";
  return Format("%8s | %4s %6s | %7.0f %6.1f %5.0f | %6.0f %6.0f %5.0f |%s%s\n", Clock(r.elapsedS).c_str(),
                waypoint.c_str(), toGo.c_str(), t.altitudeFt, t.airspeedKt, t.headingDeg, r.commandedAltitude,
                r.commandedSpeed, r.commandedHeading, t.onGround ? " on the ground" : "",
                t.crashed ? " CRASHED" : "");
}

std::string FormatLanding(const Landing& l) {
  std::string text = Format("Landing at %s: ", Clock(l.elapsedS).c_str());
  if (l.runway.empty()) {
    text += "touched down off any runway";
  } else {
    // The side comes from the sign: -12 ft prints as 12 ft left.
    text += Format("%s, %.0f ft past the threshold, %.0f ft %s of the centreline", l.runway.c_str(),
                   l.pastThresholdFt, std::abs(l.fromCentrelineFt), l.fromCentrelineFt >= 0 ? "right" : "left");
  }
  text += Format(", sinking %.0f fpm, bank %.1f deg, %.0f kt", l.sinkFpm, l.bankDeg, l.speedKt);
  // A crashed landing's line ends here, without its roll-out.
  if (l.crashed) return text + ": CRASHED\n";
  // A landing still rolling at the end has no roll-out, so no stop is reported.
  if (l.rollOutFt) {
    text += Format("; rolled %.0f ft to a stop %s", *l.rollOutFt, l.stoppedOnRunway ? "on the runway" : "off the runway");
  }
  return text + "\n";
}

std::string FormatTrial(const TuningTrial& t) {
  return Format("Trial at %s: test altitude %.0f ft, vertical speed integral gain %g\n", Clock(t.elapsedS).c_str(),
                t.testAltitudeFt, t.integralGain);
}

std::string FormatMissionSummary(const MissionOptions& o, const MissionResult& r) {
  std::string text =
      Format("%.1f virtual minutes flown in %.1f s of wall time (%.0f times real time); %d control steps.\n",
             r.virtualSeconds / 60.0, r.wallSeconds, r.wallSeconds > 0.0 ? r.virtualSeconds / r.wallSeconds : 0.0,
             r.statusRecords);
  if (o.mission == Mission::Plan) text += r.planDone ? "The plan was flown to its end.\n" : "The plan was not finished.\n";
  // Departure headings are printed only for circuits, and only when there are any.
  if (o.mission == Mission::Circuits && !r.departureHeadings.empty()) {
    text += "Departure headings:";
    for (double heading : r.departureHeadings) text += Format(" %.0f", heading);
    text += "\n";
  }
  if (o.mission == Mission::Tune) text += Format("%zu trials.\n", r.trials.size());
  text += Format("%zu landings.\n", r.landings.size());
  if (r.crashed) text += "The aircraft crashed.\n";
  if (r.disengaged) text += "The autopilot disengaged: an error reached the main window.\n";
  if (r.timedOut) text += "Time ran out.\n";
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
    // A landing still rolling at the end has no roll-out, and NaN is passed in its place.
    item.Number("rollOutFt", l.rollOutFt ? *l.rollOutFt : std::nan(""));
    item.Flag("stoppedOnRunway", l.stoppedOnRunway).Flag("crashed", l.crashed);
    landings.push_back(std::move(item));
  }
  summary.List("landings", std::move(landings));
  std::vector<JsonObject> trials;
  for (const TuningTrial& t : r.trials) {
    JsonObject item;
    item.Number("elapsedS", t.elapsedS).Number("testAltitudeFt", t.testAltitudeFt).Number("integralGain", t.integralGain);
    trials.push_back(std::move(item));
  }
  // Trials and departure headings are built for every mission but listed only under the mission
  // they belong to.
  if (o.mission == Mission::Tune) summary.List("trials", std::move(trials));
  std::vector<JsonObject> headings;
  for (double heading : r.departureHeadings) {
    JsonObject item;
    // Number returns the item itself, so the filled item is what is moved into the list.
    headings.push_back(std::move(item.Number("headingDeg", heading)));
  }
  if (o.mission == Mission::Circuits) summary.List("departureHeadings", std::move(headings));
  // completed repeats Completed's verdict, which builds a mission kind again to judge the result.
  summary.Flag("planDone", r.planDone).Flag("completed", r.Completed(o)).Flag("crashed", r.crashed);
  summary.Flag("disengaged", r.disengaged).Flag("timedOut", r.timedOut);
  summary.Number("controlSteps", r.statusRecords);
  summary.Number("virtualSeconds", r.virtualSeconds).Number("wallSeconds", r.wallSeconds);
}

}  // namespace ornavel
